#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Platform/Json/Record.h"

namespace ui {
class Sprite;
}

// A player's public summary: what friends see of each other, and what the player's own summary holds.
// Dates are epoch milliseconds.
class MiniPlayerStats {
public:
    std::string avatar;
    std::string overlay;
    std::string playFabId;
    std::string newInstallReferrer;
    std::string titlePlayerId;
    std::string name;
    std::int32_t vizurLevel = 1;
    std::int32_t coins = 0;
    std::int32_t diamonds = 0;
    std::int32_t distance = 0;
    std::int32_t levels = 0;
    std::int64_t createdDate = 0;
    std::optional<std::int64_t> lastPlayed;
    // Set on the device while a connection with this friend waits for the backend's word; such a record
    // leaves the list when the backend does not confirm it.
    bool AccountValidationPending = false;

    // The big image of the avatar's catalogue item, or the "mystery" face of the friends atlas for an
    // avatar the catalogue cannot show; nothing for no avatar.
    static ui::Sprite* FindAvatarSprite(const std::string& avatarURL);
    // The overlay's image at "avatar_overlay/" + overlay; nothing for no overlay.
    static ui::Sprite* FindAvatarOverlay(const std::string& overlay);

    static auto SerialMembers() {
        using C = MiniPlayerStats;
        using serial::Field;
        return serial::Members(Field("avatar", &C::avatar), Field("overlay", &C::overlay),
                               Field("playFabId", &C::playFabId), Field("newInstallReferrer", &C::newInstallReferrer),
                               Field("titlePlayerId", &C::titlePlayerId), Field("name", &C::name),
                               Field("vizurLevel", &C::vizurLevel), Field("coins", &C::coins),
                               Field("diamonds", &C::diamonds), Field("distance", &C::distance),
                               Field("levels", &C::levels), Field("createdDate", &C::createdDate),
                               Field("lastPlayed", &C::lastPlayed),
                               Field("AccountValidationPending", &C::AccountValidationPending));
    }
    SERIAL_RECORD(MiniPlayerStats);
};
