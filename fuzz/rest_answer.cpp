// Arbitrary bytes as a backend answer read the way the HTTP client reads it: the envelope under any status,
// then every reader of its data; and as a request body and fault header read the way the backend's server
// reads them. Nothing may crash or throw.
#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>

#include "Platform/Backend/RestForm.h"

namespace rest = sdk::playfab::rest;

// An uncaught exception or a trap ends the process, which is how libFuzzer learns of a failing
// input, so no call here is wrapped in a try block.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const long kStatuses[] = {200, 400, 401, 408, 500, 503, 0, -1};
    // The first byte picks the status and also stays in the text: a leading space (32, 32 % 8 = 0)
    // gives 200 and is skipped as JSON whitespace, while "{" (123, 123 % 8 = 3) gives 408. Empty
    // input has no byte to read and takes 200.
    const long status = size > 0 ? kStatuses[data[0] % 8] : 200;
    const std::string text(reinterpret_cast<const char*>(data), size);

    const rest::Reply reply = rest::ReadEnvelope(status, text);
    if (const auto* answer = std::get_if<nlohmann::json>(&reply)) {
        (void)rest::ReadLoginData(*answer);
        if (const auto inventory = rest::ReadUserInventoryData(*answer)) {
            (void)rest::UserInventoryData(*inventory).dump();
        }
        if (const auto bought = rest::ReadPurchaseItemData(*answer)) {
            (void)rest::PurchaseItemData(*bought).dump();
        }
        (void)rest::ReadTitleData(*answer);
        (void)rest::ReadCatalogData(*answer);
        const auto segments = rest::ReadPlayerSegmentsData(*answer);
        // Segment names must survive being written and read again; comparing only the names leaves
        // the rest of the answer free to differ.
        if (rest::ReadPlayerSegmentsData(rest::PlayerSegmentsData(segments)).SegmentNames != segments.SegmentNames) {
            __builtin_trap();
        }
        if (const auto account = rest::ReadAccountInfoData(*answer)) {
            const nlohmann::json written = rest::AccountInfoData(*account);
            const auto again = rest::ReadAccountInfoData(written);
            // The two written forms are compared, not the answer itself, so fields the reader
            // drops from the answer do not count as a difference.
            if (!again || rest::AccountInfoData(*again) != written) {
                __builtin_trap();
            }
        }
        if (const auto result = rest::ReadExecuteFunctionData(*answer)) {
            (void)rest::ExecuteFunctionData(*result).dump();
        }
    } else {
        (void)rest::ErrorEnvelope(std::get<sdk::playfab::PlayFabError>(reply));
    }

    // With exceptions turned off, text that is not JSON parses to a discarded value, which is not
    // an object, so the body readers are skipped.
    const nlohmann::json body = nlohmann::json::parse(text, nullptr, false);
    if (body.is_object()) {
        (void)rest::ReadExecuteFunctionBody(body, "ticket");
        (void)rest::ReadWritePlayerEventBody(body, "ticket");
        (void)rest::ReadTitleDataKeys(body);
        if (const auto purchase = rest::ReadPurchaseItemBody(body)) {
            (void)rest::PurchaseItemBody(*purchase).dump();
        }
        if (const auto google = rest::ReadGoogleCodeBody(body)) {
            const auto again = rest::ReadGoogleCodeBody(rest::GoogleLinkBody(google->serverAuthCode, google->force));
            if (!again || again->serverAuthCode != google->serverAuthCode || again->force != google->force) {
                __builtin_trap();
            }
        }
        // The one body is tried under each credential field in turn, and what is read must come
        // back unchanged from a link body written for that same field.
        for (const char* field : {rest::kAccessToken, rest::kIdentityToken, rest::kAndroidDeviceId}) {
            if (const auto credential = rest::ReadCredentialBody(body, field)) {
                const auto again =
                    rest::ReadCredentialBody(rest::CredentialLinkBody(field, credential->credential, credential->force), field);
                if (!again || again->credential != credential->credential || again->force != credential->force) {
                    __builtin_trap();
                }
            }
        }
    }
    (void)rest::ReadFaultHeader(text);
    // Only a time that was read is formatted; the resulting text is not compared with the input.
    if (const auto time = rest::ReadIsoTime(text)) {
        (void)rest::IsoTime(*time);
    }
    return 0;
}
