/*
 * Changes the player's avatar picture and overlay and looks up their sprites. The picture's
 * address lives in the profile and goes out through the profile service, while the overlay lives
 * in the progress and goes out with the progress-changed event. Both submitting setters return
 * early on an unchanged value, so a repeat sends nothing.
 */
#include <string>
#include <utility>

#include "Data/ModelEvents.h"
#include "Data/Player/ProgressData.h"
#include "Data/Player/UserData.h"
#include "Meta/MiniPlayerStats.h"
#include "Platform/Backend/ProfileService.h"
#include "Utilities/LVDebug.h"

void UserData::SetAvatarURLAndSubmit(const std::string& avatar, std::function<void(bool)> callback) {
    // Calling an empty std::function would throw, so a missing callback becomes one that does
    // nothing.
    if (!callback) {
        callback = [](bool) {};
    }
    if (PlayerProfile->AvatarUrl == avatar) {
        callback(true);
        return;
    }
    AFData data;
    // Read ahead of SetAvatarURL, while the profile still holds the old address.
    data["old_avatar"] = PlayerProfile->AvatarUrl;
    data["new_avatar"] = avatar;
    AnalyticsEvents::Send()("avatar_changed", AppsFlyerContent::None, data);
    SetAvatarURL(avatar);
    OnAvatarURLChange();
    sdk::playfab::ProfileService::UpdateAvatarUrl(
        {avatar},
        [avatar, callback] {
            LVDebug::Log(LogTag::Account, "Avatar URL set to " + avatar + ".");
            callback(true);
        },
        [callback](const sdk::playfab::PlayFabError&) { callback(false); });
}

void UserData::SetAvatarOverlayAndSubmit(const std::string& overlay) {
    if (Progress->avatarOverlay == overlay) {
        return;
    }
    Progress->avatarOverlay = overlay;
    Progress->SetUserDataDirty();
    ModelEvents::ProgressChanged()(false);
}

ui::Sprite* UserData::GetAvatarSprite() const { return MiniPlayerStats::FindAvatarSprite(PlayerProfile->AvatarUrl); }

ui::Sprite* UserData::GetAvatarOverlay() const { return MiniPlayerStats::FindAvatarOverlay(Progress->avatarOverlay); }

void UserData::OnAvatarURLChange() const {
    ui::Sprite* avatar = GetAvatarSprite();
    if (avatar == nullptr) {
        return;
    }
    ModelEvents::AvatarChanged()(*this, avatar);
}
