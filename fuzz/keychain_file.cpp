// Arbitrary bytes as the secure credential store's file, read on first use. Nothing may fail, and every value
// the store read survives a write and the next start.
#include "FuzzWorld.h"
#include "Platform/Credentials/SecureStore.h"
#include "PlayFab/KeyChain.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using sdk::credentials::SecureStore;
    fuzz::FreshWorldAndFolder();
    const std::string_view input = fuzz::AsText(data, size);
    fuzz::WriteFile(SecureStore::FilePath(), input);
    const auto keys = fuzz::KnownAndObjectKeys({"AppleUserId", "AppleIdentityToken", "email", "fullName"}, input);
    std::vector<std::optional<std::string>> before;
    for (const std::string& key : keys) {
        before.push_back(SecureStore::Get(key));
        if (KeyChain::HasKeyChainValue(key) != before.back().has_value()) {
            fuzz::Fail("the key chain and the store disagree on \"" + key + "\"");
        }
    }
    SecureStore::Set("fuzz-written", "1");
    fuzz::FreshWorld();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (keys[i] != "fuzz-written" && SecureStore::Get(keys[i]) != before[i]) {
            fuzz::Fail("the stored value of \"" + keys[i] + "\" changed across a write and a start");
        }
    }
    return 0;
}
