// Arbitrary bytes as the argument of a cloud-function call that the embedded backend runs: plain JSON, any
// other text, or (first byte 'z') the "zip" form of the rest. The backend may refuse a call, never crash, and
// no price may take a balance below zero. The store lies in memory-backed storage and starts afresh every
// few thousand calls, so that its size stays that of a player's.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "Platform/Backend/LocalBackend.h"
#include "Platform/Json/Base64.h"
#include "Platform/Json/Gzip.h"

namespace {

struct Store {
    std::filesystem::path folder;
    std::unique_ptr<sdk::playfab::LocalBackend> backend;
    sdk::playfab::LoginResult login;
    int calls = 0;

    void Open() {
        backend.reset();
        std::filesystem::remove_all(folder);
        backend = std::make_unique<sdk::playfab::LocalBackend>(folder / "store.sqlite");
        login = backend->LoginWithDevice("fuzz-device");
        calls = 0;
    }
};

Store& TheStore() {
    static Store store = [] {
        Store made;
        made.folder = std::filesystem::path("/dev/shm") / ("ringword-fuzz-backend-" + std::to_string(::getpid()));
        made.Open();
        return made;
    }();
    return store;
}

nlohmann::json Argument(const std::string& text) {
    if (!text.empty() && text[0] == 'z') {
        return {{"zip", serial::Base64Encode(serial::GzipCompress(text.substr(1)))}};
    }
    nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    return parsed.is_discarded() ? nlohmann::json(text) : parsed;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Store& store = TheStore();
    if (++store.calls > 5000) {
        store.Open();
    }
    const std::string text(reinterpret_cast<const char*>(data), size);
    sdk::playfab::ExecuteFunctionRequest request;
    static const char* const kFunctions[] = {"authenticate", "storeWordsMade", "connectFriends"};
    request.FunctionName = size > 0 ? kFunctions[data[0] % 3] : "storeWordsMade";
    request.FunctionParameter = Argument(text);
    request.SessionTicket = store.login.SessionTicket;
    // every eighth call repeats the id before it, as a retry does: it is answered from the store
    request.CallId = std::to_string(store.calls % 8 == 0 ? store.calls - 1 : store.calls);
    (void)store.backend->ExecuteFunction(request, std::nullopt);
    for (const char* id : {"CO", "DI", "H1"}) {
        if (store.backend->Balance(store.login.PlayFabId, id) < 0) {
            std::abort();
        }
    }
    return 0;
}
