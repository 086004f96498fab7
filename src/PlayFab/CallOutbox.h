#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Json/Record.h"

// One call the game could not deliver before it ended: the player it was made for (empty when no player was
// signed in), its call id, the function as it is sent (developer suffix included), the text of its
// parameters, whether it asks for a player event, and how often it was sent before.
struct OutboxCall {
    std::string player;
    std::string id;
    std::string function;
    std::string parameters;
    bool playstream = false;
    std::int32_t tries = 0;

    static auto SerialMembers() {
        using C = OutboxCall;
        return serial::Members(serial::Field("player", &C::player), serial::Field("id", &C::id),
                               serial::Field("function", &C::function), serial::Field("parameters", &C::parameters),
                               serial::Field("playstream", &C::playstream), serial::Field("tries", &C::tries));
    }
    SERIAL_RECORD(OutboxCall);
};

// The calls the game could not deliver before it ended, kept in "outbox.json" in the data folder until the
// next start sends them first, under their own call ids: the backend applies a call once however often it is
// sent. The file is replaced whole (written beside, flushed, renamed over), so a crash leaves the old outbox
// or the new one.
class CallOutbox {
public:
    static constexpr std::string_view kFileName = "outbox.json";
    // An outbox that did not read whole, set aside for a person to look at, beside it.
    static constexpr std::string_view kUnreadableFileName = "outbox.unreadable.json";
    static constexpr std::size_t kMaxFileBytes = 64u << 20;

    static std::filesystem::path Path();

    // The calls a file's text holds. A call that does not read (a missing id, function or player field of the
    // wrong type, parameters that are not the text of a JSON object) is left out and named in `problems`;
    // a text that is no outbox at all holds no call and names why.
    static std::vector<OutboxCall> Read(std::string_view text, std::vector<std::string>* problems);
    static std::string Write(const std::vector<OutboxCall>& calls);

    // The calls on disk that can be sent; a missing file holds none. A file that does not read whole is
    // reported and moved aside (kUnreadableFileName), so that what it held is neither lost nor read again, and
    // the outbox holds what did read.
    static std::vector<OutboxCall> Load();
    // Replaces the file with `calls`, or removes it when there are none. The failure, or an empty text.
    static std::string Save(const std::vector<OutboxCall>& calls);
};
