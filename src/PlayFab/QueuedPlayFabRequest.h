#pragma once

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Json/Json.h"

class LVCallResult;
class Resource;
class ServerTitleData;

enum class RequestType : std::int32_t { CloudScript = 0, WriteClientPlayerEvent = 1 };

// One entry of the request queue: a cloud-function call (name, parameters, player-event flag) or a player
// event (name, body in `Params`). The call id is made when the entry is made and never changes, so that the
// backend applies a call once however often it is sent. The session ticket is the sign-in the entry was
// made under; it travels only as the request's authentication, never among the parameters.
class QueuedPlayFabRequest {
public:
    using Callback = std::function<void(const LVCallResult&)>;

    RequestType Type = RequestType::CloudScript;
    std::string Name;
    serial::Doc Params = serial::Doc::object();
    bool GeneratePlayStreamEvent = false;
    Callback CloudscriptCallback;
    Callback OnErrorCallback;
    std::int32_t m_Tries = 0;
    std::int32_t m_MaxRetries = std::numeric_limits<std::int32_t>::max();
    bool IsSending = false;
    std::string CallId;
    std::string SessionTicket;
    // A flagged section the parameters carry, with its count of changes when it was gathered: the backend's
    // acceptance of the call makes it clean, unless it changed since.
    struct CarriedSection {
        int bit = 0;
        std::uint64_t changes = 0;
    };
    // What the backend manager keeps of a call beside what is sent.
    struct Notes {
        std::vector<CarriedSection> sections;
        // Only asks the backend something: not kept for the next start when it cannot be delivered.
        bool onlyAsks = false;
    };
    std::vector<CarriedSection> Sections;
    bool OnlyAsks = false;
    bool NeedsClientLogin = false;
    // Sent again at this start under its own call id: the previous run could not deliver it.
    bool FromOutbox = false;

    bool IsCloudScript() const { return Type == RequestType::CloudScript; }
    bool HasUnlimitedRetries() const { return m_MaxRetries == std::numeric_limits<std::int32_t>::max(); }

    // Whether `other` may be merged into this request: this one was never sent, neither has a callback nor
    // comes from the outbox (either may already have been applied under its own id), and the server title data
    // marks both functions as mergeable.
    bool IsCompatible(const QueuedPlayFabRequest& other, const ServerTitleData* server) const;
    // The resource list the parameters hold under `key`; nothing when the key is missing or holds no list of
    // resources.
    std::optional<std::vector<std::shared_ptr<Resource>>> ResourcesOf(const char* key) const;

    // Takes in `other`: its plain parameters replace this request's, its rewards and prices are added to
    // this request's, and its totals (balances before its action) fill in the ids this request's lack.
    void MergeWith(const QueuedPlayFabRequest& other);

private:
    static serial::Json MergedTotals(const serial::Doc& mine, const serial::Doc& theirs);
};
