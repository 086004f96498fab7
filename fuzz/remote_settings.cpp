// Arbitrary bytes as the publisher framework's remote game-settings document, received the way its server
// hands it over (GameSettingsAccess::Receive through the "game" class). A document is either refused whole,
// keeping the settings known before, or read; whatever was read encodes back to JSON; a link read from it
// is an https address; nothing may throw.
#include "FuzzWorld.h"
#include "GameSetup/GDPRQuestionTab.h"
#include "GameSetup/HXCore/GameSettings.h"
#include "GameSetup/HXCore/Rivoviro.h"
#include "Platform/Json/Json.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FreshWorld();
    GameSettingsAccess& access = Rivoviro::GameSettings();
    access.Receive(R"({"gameID":"ringword","abGroup":"b"})");
    const GameSettings* before = access.GetGameSettings();
    if (before == nullptr) {
        fuzz::Fail("a well-formed document was refused");
    }
    const bool read = access.Receive(fuzz::AsText(data, size));
    const GameSettings* after = access.GetGameSettings();
    if (!read && (after != before || after->gameID != "ringword")) {
        fuzz::Fail("a refused document changed the known settings");
    }
    for (const char* field : {"adSettings", "analitycsSamplingSettings", "crossPromotionSettings", "links"}) {
        (void)JsonSerializer::JsonEncode(after->Section(field), true);
    }
    (void)after->appsFlyerAttributionSettings.sendRevenueToAppsFlyer;
    for (const std::string_view key : {GDPRQuestionTab::PolicyLinkKey, GDPRQuestionTab::TermsLinkKey}) {
        const std::optional<std::string> link = GDPRQuestionTab::LinkFromSettings(key);
        if (link && !link->starts_with("https://")) {
            fuzz::Fail("a link that is not an https address was taken");
        }
    }
    return 0;
}
