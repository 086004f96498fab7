// Arbitrary bytes as "outbox.json", the calls an earlier run could not deliver. Reading never fails: every
// call read can be sent and survives being written and read again, and the sign-in puts exactly the read calls
// of its player (and of no player) ahead in the request queue, under their own call ids, in the file's order.
// A file that does not read whole is set aside, and what did read stays in the outbox.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "Data/Player/UserData.h"
#include "FuzzWorld.h"
#include "Platform/Json/Serial.h"
#include "PlayFab/CallOutbox.h"
#include "PlayFab/PlayFabRequestQueue.h"

namespace {

constexpr const char* kPlayer = "P1";

bool Same(const OutboxCall& a, const OutboxCall& b) {
    return a.player == b.player && a.id == b.id && a.function == b.function && a.parameters == b.parameters &&
           a.playstream == b.playstream && a.tries == b.tries;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::FreshWorldAndFolder();
    const std::string_view input = fuzz::AsText(data, size);
    std::vector<std::string> problems;
    const std::vector<OutboxCall> read = CallOutbox::Read(input, &problems);
    const std::vector<OutboxCall> again = CallOutbox::Read(CallOutbox::Write(read), nullptr);
    if (again.size() != read.size()) {
        fuzz::Fail("the calls read do not survive a write and a read");
    }
    for (std::size_t i = 0; i < read.size(); ++i) {
        if (!Same(read[i], again[i])) {
            fuzz::Fail("a call read does not survive a write and a read");
        }
        if (read[i].id.empty() || read[i].function.empty() || !serial::ParseText(read[i].parameters).is_object()) {
            fuzz::Fail("a call that cannot be sent was read");
        }
    }

    fuzz::WriteFile(CallOutbox::Path(), input);
    UserData::Instance().PlayFabId = kPlayer;
    PlayFabRequestQueue& queue = PlayFabRequestQueue::Instance();
    queue.OnPlayFabLogin();
    std::vector<std::string> expected;
    for (const OutboxCall& call : read) {
        if (call.player == kPlayer || call.player.empty()) {
            expected.push_back(call.id);
        }
    }
    std::vector<std::string> queued;
    for (const auto& request : queue.Requests()) {
        if (!request->FromOutbox || !request->Params.is_object()) {
            fuzz::Fail("the sign-in queued something that is no call of the outbox");
        }
        queued.push_back(request->CallId);
    }
    // A call id the file holds twice is queued once.
    std::vector<std::string> once;
    for (const std::string& id : expected) {
        if (std::find(once.begin(), once.end(), id) == once.end()) {
            once.push_back(id);
        }
    }
    if (queued != once) {
        fuzz::Fail("the sign-in did not queue the player's calls of the outbox, in order");
    }
    const bool setAside = std::filesystem::exists(CallOutbox::Path().parent_path() / CallOutbox::kUnreadableFileName);
    if (setAside != !problems.empty()) {
        fuzz::Fail("a file that did not read whole was not set aside, or one that did was");
    }
    if (setAside) {
        const std::vector<OutboxCall> kept = CallOutbox::Load();
        if (kept.size() != read.size()) {
            fuzz::Fail("what did read of a file set aside is not in the outbox");
        }
    }
    return 0;
}
