// Arbitrary bytes as a downloaded asset bundle, loaded the way the bundle provider loads one: checked against
// the catalogue's hash and CRC of those same bytes (so the check passes and the bytes reach the reader), then
// read; a bundle is either refused with its error or loaded and answers asset lookups; nothing may throw.
#include "FuzzWorld.h"
#include "GameSetup/AssetDelivery/ResourceProviders.h"
#include "GameSetup/HXCore/Md5.h"
#include "Platform/Assets/AssetBundle.h"
#include "Platform/Web/WebRequest.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FreshWorld();
    const std::string bytes(fuzz::AsText(data, size));
    const std::string url = "https://cdn.example.invalid/fuzz.bundle";
    sdk::web::WebRequestTesting::SetResponse(url, bytes);
    AssetBundleRequestOptions options;
    options.bundleName = "fuzz";
    options.hash = Md5Hex(bytes);
    options.crc = assets::AssetBundle::Crc(bytes);
    bool heard = false;
    auto resource = AssetPackBundleAsyncProvider::Provide(
        {url, "", options, {}}, [&heard](std::shared_ptr<assets::AssetBundle> bundle, const std::string& error) {
            heard = true;
            if (bundle == nullptr && error.empty()) {
                fuzz::Fail("a refused bundle gave no error");
            }
            if (bundle != nullptr) {
                (void)bundle->LoadAsset("prefabs/NewsPopup");
            }
        });
    if (!heard) {
        fuzz::Fail("the load never completed");
    }
    AssetPackBundleAsyncProvider::Release(nullptr, resource);
    return 0;
}
