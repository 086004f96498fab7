#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <exception>
#include <string>
#include <string_view>
#include <type_traits>

#include <fmt/format.h>

#include "Platform/Engine/EnumNames.h"
#include "Utilities/ObjectSingleton.h"

// The category of a log line; its name is written into the line and into the "tag" of failure reports.
enum class LogTag {
    Account = 0,
    Animation = 1,
    Assets = 2,
    Ads = 3,
    Audio = 4,
    BreadCrumbs = 5,
    BI = 6,
    Build = 7,
    CloudScript = 8,
    Tasks = 9,
    Collections = 10,
    Customization = 11,
    DeepLinking = 12,
    Editor = 13,
    Events = 14,
    Facebook = 15,
    Gameplay = 16,
    GFX = 17,
    SupportDesk = 18,
    IAP = 19,
    Journals = 20,
    LetterPowers = 21,
    Localization = 22,
    Map2D = 23,
    Nav = 24,
    News = 25,
    Notifications = 26,
    PlayerData = 27,
    PlayFab = 28,
    Rewards = 29,
    SDKs = 30,
    Shop = 31,
    Social = 32,
    System = 33,
    VizurXP = 34,
    TitleData = 35,
    TODO = 36,
    UI = 37,
    Onboarding = 38,
    Friends = 39,
    Tweens = 40,
};

constexpr auto EnumTable(LogTag) {
    using Entry = engine::EnumEntry<LogTag>;
    return std::to_array<Entry>({
        {LogTag::Account, "Account"},
        {LogTag::Animation, "Animation"},
        {LogTag::Assets, "Assets"},
        {LogTag::Ads, "Ads"},
        {LogTag::Audio, "Audio"},
        {LogTag::BreadCrumbs, "BreadCrumbs"},
        {LogTag::BI, "BI"},
        {LogTag::Build, "Build"},
        {LogTag::CloudScript, "CloudScript"},
        {LogTag::Tasks, "Tasks"},
        {LogTag::Collections, "Collections"},
        {LogTag::Customization, "Customization"},
        {LogTag::DeepLinking, "DeepLinking"},
        {LogTag::Editor, "Editor"},
        {LogTag::Events, "Events"},
        {LogTag::Facebook, "Facebook"},
        {LogTag::Gameplay, "Gameplay"},
        {LogTag::GFX, "GFX"},
        {LogTag::SupportDesk, "SupportDesk"},
        {LogTag::IAP, "IAP"},
        {LogTag::Journals, "Journals"},
        {LogTag::LetterPowers, "LetterPowers"},
        {LogTag::Localization, "Localization"},
        {LogTag::Map2D, "Map2D"},
        {LogTag::Nav, "Nav"},
        {LogTag::News, "News"},
        {LogTag::Notifications, "Notifications"},
        {LogTag::PlayerData, "PlayerData"},
        {LogTag::PlayFab, "PlayFab"},
        {LogTag::Rewards, "Rewards"},
        {LogTag::SDKs, "SDKs"},
        {LogTag::Shop, "Shop"},
        {LogTag::Social, "Social"},
        {LogTag::System, "System"},
        {LogTag::VizurXP, "VizurXP"},
        {LogTag::TitleData, "TitleData"},
        {LogTag::TODO, "TODO"},
        {LogTag::UI, "UI"},
        {LogTag::Onboarding, "Onboarding"},
        {LogTag::Friends, "Friends"},
        {LogTag::Tweens, "Tweens"},
    });
}

// The tag filter of the log. Every tag is on.
class LogTags {
public:
    static bool IsSet(LogTag tag);
};

// The call stack handed to failure reports. Reports carry no stack here, so it captures nothing and
// every text it gives is empty.
class StackTracer {
public:
    explicit StackTracer(int skipFrames = 0, int limit = -1);

    std::string MyStackTrace() const;
    std::string FirstLine() const;
    std::string ToString() const;
    operator std::string() const;  // implicit: reads as text wherever one is expected

    static std::string Cleanup(std::string trace, bool forIDE);
    static std::string IDEFormat(std::string line, bool withLink);
};

template <class T>
concept LogMessage = !std::derived_from<std::remove_cvref_t<T>, std::exception>;

// The game's one logging and failure-reporting facade. Lines read "LVLT [<tag>] <message>". A failed
// check is never fatal: `Verify` reports it (crash log line and the analytics event "assert") and
// returns false, and the caller takes its own fallback. A failure is reported once per cause and run: a
// message that differs from an earlier one of the same tag only in its quoted names and numbers is not
// reported again. Messages may be of any type with a text form.
class LVDebug : public ObjectSingleton<LVDebug> {
public:
    template <LogMessage T>
    static std::string AddTag(LogTag tag, const T& message) {
        return TaggedLine(tag, Text(message));
    }

    // Colour codes are for consoles that render them; the engine log here shows plain lines.
    template <LogMessage T>
    static std::string AddTagAndColor(LogTag tag, const T& message, std::string_view /*colorCode*/) {
        return AddTag(tag, message);
    }

    template <LogMessage T>
    static std::string Colorize(const T& message, std::string_view /*colorCode*/) {
        return Text(message);
    }

    template <LogMessage T>
    static void Log(LogTag tag, const T& message) {
        WriteInfo(tag, Text(message));
    }

    template <LogMessage T>
    static void LogWarning(LogTag tag, const T& message) {
        WriteWarning(AddTagAndColor(tag, message, "aaaa00"));
    }

    // Also leaves the message in the crash reporter's log, unless there is no message at all.
    template <LogMessage T>
    static void LogError(LogTag tag, const T& message) {
        WriteError(AddTagAndColor(tag, message, "ff4444"));
        if (!IsNull(message)) {
            AddCrashLogLine(Text(message));
        }
    }

    // A noteworthy but expected condition, with the place it was seen: "LVLT [<tag>] <file>(<line>) <message>".
    // The place defaults to the caller's source file and line. (The compiler built-ins serve here rather
    // than std::source_location, which clang 14 cannot build against this standard library.)
    template <LogMessage T>
    static void LogR(LogTag tag, const T& message, std::string_view filePath = __builtin_FILE(),
                     int lineNumber = __builtin_LINE()) {
        WriteWarning(TaggedLine(tag, PlacedText(Text(message), filePath, lineNumber)));
    }

    template <LogMessage T>
    static void LogRError(LogTag tag, const T& message, std::string_view filePath = __builtin_FILE(),
                          int lineNumber = __builtin_LINE()) {
        WriteError(TaggedLine(tag, PlacedText(Text(message), filePath, lineNumber)));
    }

    // True when `check` holds. Otherwise reports the message as a failure and returns false; it writes
    // no line of its own to the engine log.
    template <LogMessage T>
    static bool Verify(bool check, LogTag tag, const T& message) {
        if (check) {
            return true;
        }
        HandleError(tag, message, StackTracer());
        return false;
    }

    template <LogMessage T>
    static void Assert(bool check, LogTag tag, const T& message) {
        Verify(check, tag, message);
    }

    template <LogMessage T>
    static void Error(LogTag tag, const T& message) {
        HandleError(tag, message, StackTracer());
        WriteError(AddTagAndColor(tag, message, "aa00aa"));
    }

    // Reports like `Error`, then throws a std::runtime_error with the message.
    template <LogMessage T>
    [[noreturn]] static void Throw(LogTag tag, const T& message) {
        Error(tag, message);
        ThrowMessage(Text(message));
    }

    // Reports a caught exception as a non-fatal crash and an "assert" event, then logs it at exception level.
    static void Error(LogTag tag, const std::exception& exception);

    // The failure report of a message: a crash-log line and the event "assert" with "tag", "message" and
    // "stack".
    template <LogMessage T>
    static void HandleError(LogTag tag, const T& message, const StackTracer& stack) {
        ReportError(tag, Text(message), stack);
    }

    // The failure report of an exception: a non-fatal crash report and the event "assert" with "tag",
    // "message" (the description, at most 1,000 characters), "stack" and "type".
    static void HandleException(LogTag tag, const std::exception& exception, const StackTracer& stack);

    // "<Class> <message>" for the exception and then, one per line, for each exception it bundles or,
    // failing that, for its cause.
    static std::string FlattenException(const std::exception& exception);

    // A failed check shows no dialog.
    template <LogMessage T>
    static void ShowAssertDialog(LogTag /*tag*/, const T& /*message*/, const StackTracer& /*stack*/) {}

    // Kept for call sites that print to a developer console; there is none, so it shows nothing.
    template <LogMessage T>
    static void Console(const T& /*message*/, LogTag /*tag*/, int /*expectedStackIndex*/ = 3) {}

    static constexpr int kMaxDescriptionLength = 1000;

private:
    // The text form of a message: texts as they are, records by their `ToString`, anything else as fmt
    // formats it; a null text reads as empty.
    template <class T>
    static std::string Text(const T& message) {
        if constexpr (std::is_same_v<T, std::nullptr_t>) {
            return {};
        } else if constexpr (std::is_pointer_v<T> && std::is_convertible_v<T, const char*>) {
            const char* text = message;
            return text ? std::string(text) : std::string();
        } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
            return std::string(std::string_view(message));
        } else if constexpr (requires { { message.ToString() } -> std::convertible_to<std::string>; }) {
            return message.ToString();
        } else {
            return fmt::format("{}", message);
        }
    }

    template <class T>
    static bool IsNull(const T& message) {
        if constexpr (std::is_same_v<T, std::nullptr_t>) {
            return true;
        } else if constexpr (std::is_pointer_v<T>) {
            return message == nullptr;
        } else {
            return false;
        }
    }

    static std::string TaggedLine(LogTag tag, std::string_view text);
    static std::string PlacedText(std::string_view text, std::string_view filePath, int lineNumber);
    static void WriteInfo(LogTag tag, std::string_view text);
    static void WriteWarning(std::string_view line);
    static void WriteError(std::string_view line);
    static void AddCrashLogLine(std::string_view text);
    static void ReportError(LogTag tag, std::string_view text, const StackTracer& stack);
    [[noreturn]] static void ThrowMessage(const std::string& text);
};
