// Arbitrary bytes as what a client sends the backend's server on one connection: every request they hold is
// read the way the server reads its connections, and each one read whole is answered by the server's routing,
// headers, body readers and store, as a connection would have it answered. Nothing may crash, throw or hang;
// every request gets an answer (or the framing refusal that ends the connection) whose status is an HTTP
// status and whose body is JSON. "TICKET" in the input stands for the session ticket of a signed-in device.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "FuzzWorld.h"
#include "Platform/Backend/BackendServer.h"
#include "Platform/Backend/HttpRequestReader.h"
#include "Platform/Json/BoundedParse.h"

namespace {

namespace http = sdk::playfab::http;

struct Served {
    std::unique_ptr<sdk::playfab::BackendServer> server;
    std::string ticket;
};

// One server for the whole run, its store in the run's data folder, so that what the inputs stored is read by
// the later ones.
Served& Backend() {
    static Served served = [] {
        Served made;
        sdk::playfab::BackendServer::Options options(fuzz::DataFolder() / "server" / "store.sqlite", {}, true);
        options.log = [](const std::string&, const std::string&) {};
        made.server = std::make_unique<sdk::playfab::BackendServer>(std::move(options));
        made.ticket = made.server->Backend().LoginWithDevice("fuzz-device").SessionTicket;
        return made;
    }();
    return served;
}

std::string WithTicket(std::string_view input, const std::string& ticket) {
    std::string text(input);
    for (auto at = text.find("TICKET"); at != std::string::npos; at = text.find("TICKET", at + ticket.size())) {
        text.replace(at, 6, ticket);
    }
    return text;
}

void Check(const http::Answer& answer) {
    if (answer.drop) {
        return;
    }
    if (answer.status < 100 || answer.status > 599) {
        fuzz::Fail("an answer's status is no HTTP status: " + std::to_string(answer.status));
    }
    if (serial::ParseBounded(answer.body, 1000).is_discarded()) {
        fuzz::Fail("an answer's body is not JSON: " + answer.body);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Served& served = Backend();
    std::string input = WithTicket(fuzz::AsText(data, size), served.ticket);
    http::Limits limits;
    limits.bodyBytes = 64 * 1024;
    http::RequestReader reader(limits);
    while (true) {
        const auto state = reader.Read(input);
        if (state == http::RequestReader::State::NeedMore) {
            return 0;
        }
        if (state == http::RequestReader::State::Refused) {
            if (reader.RefusalStatus() < 400 || reader.RefusalStatus() > 599) {
                fuzz::Fail("a refusal's status is no error status");
            }
            return 0;
        }
        const http::Request request = reader.Take();
        Check(served.server->Answer(request));
        if (!request.keepAlive) {
            return 0;
        }
    }
}
