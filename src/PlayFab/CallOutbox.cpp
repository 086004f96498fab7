/*
 * Keeps undelivered calls in a JSON file between runs. Load passes the file's text to Read, which
 * separates the calls that can be sent from the problems it found; when there are problems, Load
 * moves the file aside and has Save write the good calls to a new one. Save gets its text from
 * Write, or removes the file when no call is left. No calls are held in memory here, so the file
 * is the only state these functions share.
 */
#include "PlayFab/CallOutbox.h"

#include <fmt/format.h>

#include <system_error>

#include "Platform/Engine/Application.h"
#include "Platform/Engine/FileAccess.h"
#include "Platform/Json/RecordCodec.h"
#include "Platform/Json/Serial.h"
#include "Utilities/LVDebug.h"

SERIAL_DEFINE(OutboxCall)

namespace {

// The file's form: {"calls": [call, ...]}, each call read on its own so that one bad call costs only itself.
struct OutboxFile {
    std::vector<serial::Json> calls;

    static auto SerialMembers() { return serial::Members(serial::Field("calls", &OutboxFile::calls)); }
    SERIAL_RECORD(OutboxFile);
};

SERIAL_DEFINE(OutboxFile)

// Why a call read from the file cannot be sent; empty when it can.
std::string Unsendable(const OutboxCall& call) {
    // An empty player is not refused, since a call can be made with no player signed in.
    if (call.id.empty() || call.function.empty()) {
        return "no call id or function";
    }
    try {
        // Text that is not JSON makes ParseText throw; valid JSON of another kind, such as [1],
        // gets through it and is refused by is_object.
        if (!serial::ParseText(call.parameters).is_object()) {
            return "parameters that are not a JSON object";
        }
    } catch (const serial::Error& error) {
        return std::string("unreadable parameters: ") + error.what();
    }
    return {};
}

}  // namespace

std::filesystem::path CallOutbox::Path() {
    return std::filesystem::path(engine::Application::persistentDataPath()) / kFileName;
}

std::vector<OutboxCall> CallOutbox::Read(std::string_view text, std::vector<std::string>* problems) {
    const auto problem = [problems](std::string what) {
        if (problems != nullptr) {
            problems->push_back(std::move(what));
        }
    };
    OutboxFile file;
    try {
        file = serial::FromText<OutboxFile>(text);
    } catch (const serial::Error& error) {
        problem(std::string("not an outbox: ") + error.what());
        return {};
    }
    std::vector<OutboxCall> calls;
    for (std::size_t at = 0; at < file.calls.size(); ++at) {
        try {
            OutboxCall call = serial::FromJson<OutboxCall>(file.calls[at]);
            // The number reported is the call's place in the file, counted from 0. With a good, a
            // bad and a good call, the problem names call 1 and the result holds the other two in
            // their order.
            if (std::string why = Unsendable(call); !why.empty()) {
                problem(fmt::format("call {}: {}", at, why));
                continue;
            }
            calls.push_back(std::move(call));
        } catch (const serial::Error& error) {
            problem(fmt::format("call {}: {}", at, error.what()));
        }
    }
    return calls;
}

std::string CallOutbox::Write(const std::vector<OutboxCall>& calls) {
    OutboxFile file;
    for (const OutboxCall& call : calls) {
        file.calls.push_back(serial::ToJson(call, serial::Mode::Sparse));
    }
    return serial::ToText(file, serial::Mode::Sparse);
}

std::vector<OutboxCall> CallOutbox::Load() {
    const std::filesystem::path path = Path();
    const engine::FileAccess::Result read = engine::FileAccess::ReadRegularFile(path, kMaxFileBytes);
    // No file is the usual state when nothing was left unsent, so it is neither logged nor moved.
    if (read.outcome == engine::FileAccess::Outcome::Missing) {
        return {};
    }
    std::vector<std::string> problems;
    std::vector<OutboxCall> calls;
    if (read.Read()) {
        calls = Read(read.bytes, &problems);
    } else {
        // A file that is there but cannot be read counts as a problem too: it is moved aside
        // below, and no calls are returned.
        problems.push_back(read.problem);
    }
    for (const std::string& problem : problems) {
        LVDebug::LogError(LogTag::PlayFab, fmt::format("The outbox of unsent calls ({}): {}", path.string(), problem));
    }
    if (!problems.empty()) {
        std::error_code ignored;
        // Has to come before Save, which would otherwise replace or remove the very file that is
        // to be kept.
        std::filesystem::rename(path, path.parent_path() / kUnreadableFileName, ignored);
        LVDebug::LogError(LogTag::PlayFab, fmt::format("The outbox is kept as {}; {} of its calls are sent",
                                                       kUnreadableFileName, calls.size()));
        // What could be read waits in an outbox of its own again, should this run end before it is sent.
        if (const std::string failure = Save(calls); !failure.empty()) {
            LVDebug::LogError(LogTag::PlayFab, "The outbox of unsent calls cannot be written: " + failure);
        }
    }
    return calls;
}

std::string CallOutbox::Save(const std::vector<OutboxCall>& calls) {
    const std::filesystem::path path = Path();
    if (calls.empty()) {
        std::error_code error;
        // Removing a file that is not there is no error, so saving an empty outbox twice succeeds
        // both times.
        std::filesystem::remove(path, error);
        return error ? error.message() : std::string();
    }
    std::error_code ignored;
    // The error is dropped because the caller gets the result of ReplaceFile, which needs this
    // folder to write in.
    std::filesystem::create_directories(path.parent_path(), ignored);
    return engine::FileAccess::ReplaceFile(path, Write(calls));
}
