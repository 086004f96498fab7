#include "Utilities/LVDebug.h"

#include <cctype>
#include <stdexcept>
#include <string>
#include <unordered_set>

#include "Platform/Crash/CrashReporter.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/StaticState.h"
#include "Utilities/AnalyticsEvents.h"
#include "Utilities/Enums.h"
#include "Utilities/Exceptions.h"
#include "Utilities/Strings.h"
#include "Utilities/Systems.h"

bool LogTags::IsSet(LogTag /*tag*/) { return true; }

StackTracer::StackTracer(int /*skipFrames*/, int /*limit*/) {}
std::string StackTracer::MyStackTrace() const { return {}; }
std::string StackTracer::FirstLine() const { return {}; }
std::string StackTracer::ToString() const { return {}; }
StackTracer::operator std::string() const { return ToString(); }
std::string StackTracer::Cleanup(std::string trace, bool /*forIDE*/) { return trace; }
std::string StackTracer::IDEFormat(std::string line, bool /*withLink*/) { return line; }

std::string LVDebug::TaggedLine(LogTag tag, std::string_view text) {
    return fmt::format("LVLT [{0}] {1}", Enums::Name(tag), text);
}

std::string LVDebug::PlacedText(std::string_view text, std::string_view filePath, int lineNumber) {
    return fmt::format("{0}({1}) {2}", filePath, lineNumber, text);
}

void LVDebug::WriteInfo(LogTag tag, std::string_view text) {
    if (LogTags::IsSet(tag)) {
        engine::Debug::Log(TaggedLine(tag, text));
    }
}

void LVDebug::WriteWarning(std::string_view line) { engine::Debug::LogWarning(line); }
void LVDebug::WriteError(std::string_view line) { engine::Debug::LogError(line); }
void LVDebug::AddCrashLogLine(std::string_view text) { sdk::crash::Log(text); }

namespace {

// The causes already reported this run. Bounded: past the bound every failure is reported again, which
// costs events but never memory.
struct ReportedCauses {
    static constexpr std::size_t kMaxCauses = 4096;
    std::unordered_set<std::string> causes;
};

// A failure's cause: its tag and its message with every quoted name and every number taken out, so that
// the same check failing for each entry of a list ("task \"a\"", "tasks[12]") is one cause.
std::string CauseOf(LogTag tag, std::string_view text) {
    std::string cause = Enums::Name(tag) + ":";
    bool quoted = false;
    for (const char c : text) {
        if (c == '"') {
            quoted = !quoted;
            cause += '"';
        } else if (!quoted && std::isdigit(static_cast<unsigned char>(c)) == 0) {
            cause += c;
        } else if (!quoted && cause.back() != '#') {
            cause += '#';
        }
    }
    return cause;
}

// True the first time a cause fails in this run: one bad configuration entry repeated over thousands of
// records would otherwise send thousands of identical reports on every start.
bool IsFirstOfItsCause(LogTag tag, std::string_view text) {
    ReportedCauses& reported = engine::StaticState::Fresh<ReportedCauses>();
    if (reported.causes.size() >= ReportedCauses::kMaxCauses) {
        return true;
    }
    return reported.causes.insert(CauseOf(tag, text)).second;
}

}  // namespace

void LVDebug::ReportError(LogTag tag, std::string_view text, const StackTracer& stack) {
    if (!IsFirstOfItsCause(tag, text)) {
        return;
    }
    sdk::crash::Log(text);
    AFData data;
    data["tag"] = Enums::Name(tag);
    data["message"] = std::string(text);
    data["stack"] = stack.ToString();
    AnalyticsEvents::Send()("assert", AppsFlyerContent::All, data);
}

void LVDebug::ThrowMessage(const std::string& text) { throw std::runtime_error(text); }

void LVDebug::Error(LogTag tag, const std::exception& exception) {
    HandleException(tag, exception, StackTracer());
    engine::Debug::LogException(exception);
}

void LVDebug::HandleException(LogTag tag, const std::exception& exception, const StackTracer& /*stack*/) {
    sdk::crash::RecordException(exception);
    AFData data;
    data["tag"] = Enums::Name(tag);
    data["message"] = Strings::Truncate(Systems::GetDescription(exception), kMaxDescriptionLength, "...");
    data["stack"] = std::string();  // exceptions carry no stack-trace text here
    data["type"] = Exceptions::ShortTypeName(exception);
    AnalyticsEvents::Send()("assert", AppsFlyerContent::All, data);
}

std::string LVDebug::FlattenException(const std::exception& exception) {
    std::string text = Exceptions::ShortTypeName(exception) + " " + exception.what();
    auto appendLine = [&](const std::exception& inner) { text += "\n" + FlattenException(inner); };
    const auto* aggregate = dynamic_cast<const AggregateException*>(&exception);
    if (aggregate && !aggregate->InnerExceptions().empty()) {
        for (const auto& inner : aggregate->InnerExceptions()) {
            Exceptions::With(inner, appendLine);
        }
        return text;
    }
    Exceptions::With(Exceptions::InnerException(exception), appendLine);
    return text;
}
