// libcurl, loaded the first time the game talks to a backend over HTTP, so that a run on the embedded backend
// (no --backend) never loads it and the thirty libraries it needs. These are the libcurl functions the HTTP
// transport calls, each handing its arguments to the library's own; the game links no libcurl of its own, so a
// libcurl function called anywhere else must be added here. When the library cannot be loaded every transfer
// fails with CURLE_FAILED_INIT, which the transport reports as any failed transfer.
#define CURL_DISABLE_TYPECHECK  // the header's checking macros would rename the definitions below
#include <curl/curl.h>
#include <dlfcn.h>

#include <cstdarg>

namespace {

constexpr const char* kLibrary = "libcurl.so.4";

struct Curl {
    CURLcode (*globalInit)(long) = nullptr;
    CURL* (*easyInit)() = nullptr;
    void (*easyCleanup)(CURL*) = nullptr;
    CURLcode (*easySetopt)(CURL*, CURLoption, ...) = nullptr;
    CURLcode (*easyPerform)(CURL*) = nullptr;
    CURLcode (*easyGetinfo)(CURL*, CURLINFO, ...) = nullptr;
    const char* (*easyStrerror)(CURLcode) = nullptr;
    curl_slist* (*slistAppend)(curl_slist*, const char*) = nullptr;
    void (*slistFreeAll)(curl_slist*) = nullptr;
    CURLSH* (*shareInit)() = nullptr;
    CURLSHcode (*shareSetopt)(CURLSH*, CURLSHoption, ...) = nullptr;
    CURLSHcode (*shareCleanup)(CURLSH*) = nullptr;

    bool loaded() const {
        return globalInit && easyInit && easyCleanup && easySetopt && easyPerform && easyGetinfo && easyStrerror &&
               slistAppend && slistFreeAll && shareInit && shareSetopt && shareCleanup;
    }
};

template <class Function>
void Find(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(::dlsym(library, name));
}

// Loaded once, on first use, from whichever thread uses it first.
const Curl& Library() {
    static const Curl curl = [] {
        Curl found;
        void* library = ::dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
        if (library == nullptr) {
            return found;
        }
        Find(library, "curl_global_init", found.globalInit);
        Find(library, "curl_easy_init", found.easyInit);
        Find(library, "curl_easy_cleanup", found.easyCleanup);
        Find(library, "curl_easy_setopt", found.easySetopt);
        Find(library, "curl_easy_perform", found.easyPerform);
        Find(library, "curl_easy_getinfo", found.easyGetinfo);
        Find(library, "curl_easy_strerror", found.easyStrerror);
        Find(library, "curl_slist_append", found.slistAppend);
        Find(library, "curl_slist_free_all", found.slistFreeAll);
        Find(library, "curl_share_init", found.shareInit);
        Find(library, "curl_share_setopt", found.shareSetopt);
        Find(library, "curl_share_cleanup", found.shareCleanup);
        return found.loaded() ? found : Curl{};
    }();
    return curl;
}

}  // namespace

extern "C" {

CURLcode curl_global_init(long flags) {
    return Library().loaded() ? Library().globalInit(flags) : CURLE_FAILED_INIT;
}

CURL* curl_easy_init() { return Library().loaded() ? Library().easyInit() : nullptr; }

void curl_easy_cleanup(CURL* handle) {
    if (handle != nullptr) {
        Library().easyCleanup(handle);
    }
}

// The option's number says the type of its value, as the library reads it.
CURLcode curl_easy_setopt(CURL* handle, CURLoption option, ...) {
    if (handle == nullptr) {
        return CURLE_FAILED_INIT;
    }
    std::va_list arguments;
    va_start(arguments, option);
    CURLcode code = CURLE_OK;
    if (option < CURLOPTTYPE_OBJECTPOINT) {
        code = Library().easySetopt(handle, option, va_arg(arguments, long));
    } else if (option < CURLOPTTYPE_FUNCTIONPOINT) {
        code = Library().easySetopt(handle, option, va_arg(arguments, void*));
    } else if (option < CURLOPTTYPE_OFF_T) {
        code = Library().easySetopt(handle, option, va_arg(arguments, void (*)()));
    } else if (option < CURLOPTTYPE_BLOB) {
        code = Library().easySetopt(handle, option, va_arg(arguments, curl_off_t));
    } else {
        code = Library().easySetopt(handle, option, va_arg(arguments, void*));
    }
    va_end(arguments);
    return code;
}

CURLcode curl_easy_perform(CURL* handle) {
    return handle != nullptr ? Library().easyPerform(handle) : CURLE_FAILED_INIT;
}

// Every kind of information is written through a pointer.
CURLcode curl_easy_getinfo(CURL* handle, CURLINFO info, ...) {
    if (handle == nullptr) {
        return CURLE_FAILED_INIT;
    }
    std::va_list arguments;
    va_start(arguments, info);
    const CURLcode code = Library().easyGetinfo(handle, info, va_arg(arguments, void*));
    va_end(arguments);
    return code;
}

const char* curl_easy_strerror(CURLcode code) {
    return Library().loaded() ? Library().easyStrerror(code) : "libcurl cannot be loaded";
}

curl_slist* curl_slist_append(curl_slist* list, const char* text) {
    return Library().loaded() ? Library().slistAppend(list, text) : nullptr;
}

void curl_slist_free_all(curl_slist* list) {
    if (list != nullptr) {
        Library().slistFreeAll(list);
    }
}

CURLSH* curl_share_init() { return Library().loaded() ? Library().shareInit() : nullptr; }

// The transport only names the kinds of data to share (connections, names looked up), which the library reads
// as an int.
CURLSHcode curl_share_setopt(CURLSH* share, CURLSHoption option, ...) {
    if (share == nullptr) {
        return CURLSHE_INVALID;
    }
    std::va_list arguments;
    va_start(arguments, option);
    const CURLSHcode code = Library().shareSetopt(share, option, va_arg(arguments, int));
    va_end(arguments);
    return code;
}

CURLSHcode curl_share_cleanup(CURLSH* share) {
    return share != nullptr ? Library().shareCleanup(share) : CURLSHE_OK;
}

}  // extern "C"
