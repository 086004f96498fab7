/*
 * Takes a single setting, the command line's if it has one, else the environment's, and returns it
 * as the url or, when it names no server, as a refusal that quotes it and says where it came from.
 */
#include "BackendChoice.h"

#include <string_view>

namespace {

bool NamesAServer(std::string_view url) {
    for (const std::string_view scheme : {"http://", "https://"}) {
        if (url.starts_with(scheme)) {
            const std::string_view host = url.substr(scheme.size());
            return !host.empty() && host.front() != '/' && host.find_first_of(" \t\r\n") == std::string_view::npos;
        }
    }
    return false;
}

}  // namespace

BackendChoice BackendChoice::Choose(const std::string& commandLine, const char* environment) {
    const bool fromCommandLine = !commandLine.empty();
    // A null environment pointer counts as an empty setting, which is accepted below.
    const std::string url = fromCommandLine ? commandLine : std::string(environment ? environment : "");
    if (url.empty() || NamesAServer(url)) {
        return {url, {}};
    }
    const std::string source = fromCommandLine ? "--backend" : kEnvironmentVariable;
    return {{}, source + " names no backend server (an http:// or https:// URL): \"" + url + "\""};
}
