#include "Utilities/LVDebug.h"

#include <stdexcept>

#include "GameSetup/ServicesHandler.h"
#include "Platform/Crash/CrashReporter.h"
#include "Platform/Engine/Debug.h"
#include "Utilities/Exceptions.h"
#include "Utilities/Systems.h"

namespace {

// A value outside the table (a tag from a newer build, say) still names itself by its number.
std::string TagName(LogTag tag) {
    const std::string_view name = engine::EnumName(tag);
    return name.empty() ? std::to_string(engine::EnumNumber(tag)) : std::string(name);
}

bool IsContinuationByte(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The bytes a UTF-8 sequence starting with `leadByte` claims; a stray byte stands alone.
std::size_t SequenceLength(unsigned char leadByte) {
    if (leadByte >= 0xC0 && leadByte < 0xE0) {
        return 2;
    }
    if (leadByte >= 0xE0 && leadByte < 0xF0) {
        return 3;
    }
    if (leadByte >= 0xF0 && leadByte < 0xF8) {
        return 4;
    }
    return 1;
}

// The first `maxLength` characters and the suffix, for texts longer than `maxLength`. Characters count
// as the service counts them, in UTF-16 units (two for a character beyond U+FFFF); a character is never
// split, so the cut text stays valid UTF-8.
std::string Truncate(const std::string& text, std::size_t maxLength, std::string_view suffix) {
    std::size_t units = 0;
    std::size_t keep = std::string::npos;
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t claimed = SequenceLength(static_cast<unsigned char>(text[i]));
        std::size_t length = 1;
        while (length < claimed && i + length < text.size() &&
               IsContinuationByte(static_cast<unsigned char>(text[i + length]))) {
            ++length;
        }
        units += length == 4 ? 2 : 1;
        if (keep == std::string::npos && units > maxLength - suffix.size()) {
            keep = i;
        }
        if (units > maxLength) {
            return text.substr(0, keep) + std::string(suffix);
        }
        i += length;
    }
    return text;
}

}  // namespace

bool LogTags::IsSet(LogTag /*tag*/) { return true; }

StackTracer::StackTracer(int /*skipFrames*/, int /*limit*/) {}
std::string StackTracer::MyStackTrace() const { return {}; }
std::string StackTracer::FirstLine() const { return {}; }
std::string StackTracer::ToString() const { return {}; }
StackTracer::operator std::string() const { return ToString(); }
std::string StackTracer::Cleanup(std::string trace, bool /*forIDE*/) { return trace; }
std::string StackTracer::IDEFormat(std::string line, bool /*withLink*/) { return line; }

std::string LVDebug::TaggedLine(LogTag tag, std::string_view text) {
    return fmt::format("LVLT [{0}] {1}", TagName(tag), text);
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

void LVDebug::ReportError(LogTag tag, std::string_view text, const StackTracer& stack) {
    sdk::crash::Log(text);
    AFData data;
    data["tag"] = TagName(tag);
    data["message"] = std::string(text);
    data["stack"] = stack.ToString();
    ServicesHandler::SendAppsFlyerEvent("assert", AppsFlyerContent::All, data);
}

void LVDebug::ThrowMessage(const std::string& text) { throw std::runtime_error(text); }

void LVDebug::Error(LogTag tag, const std::exception& exception) {
    HandleException(tag, exception, StackTracer());
    engine::Debug::LogException(exception);
}

void LVDebug::HandleException(LogTag tag, const std::exception& exception, const StackTracer& /*stack*/) {
    sdk::crash::RecordException(exception);
    AFData data;
    data["tag"] = TagName(tag);
    data["message"] = Truncate(Systems::GetDescription(exception), kMaxDescriptionLength, "...");
    data["stack"] = std::string();  // exceptions carry no stack-trace text here
    data["type"] = Exceptions::ShortTypeName(exception);
    ServicesHandler::SendAppsFlyerEvent("assert", AppsFlyerContent::All, data);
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
