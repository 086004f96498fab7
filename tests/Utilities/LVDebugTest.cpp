/*
 * Checks where each LVDebug call leaves its traces: in the engine log, in the crash reporter's
 * lines or exceptions, and among the analytics events. The fixture subscribes to the events for
 * the length of a test and offers all three records, so a test can compare complete contents and
 * also notice a trace that should not be there. Message texts pass through tagging, a limit on
 * repeated failures and a length limit, each with its own tests. The last ones pin down the parts
 * that write or capture nothing.
 */
#include "Utilities/LVDebug.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Platform/Analytics/Analytics.h"
#include "Platform/Crash/CrashReporter.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Engine/TestHost.h"
#include "Utilities/Exceptions.h"
#include "Utilities/AnalyticsEvents.h"
#include "Utilities/ExceptionChains.h"
#include "Utilities/IDItem.h"

namespace {

using engine::LogType;

// The defaulted equality lets whole vectors of lines be compared in one expectation.
struct Line {
    LogType type;
    std::string text;
    bool operator==(const Line&) const = default;
};

// GoogleTest finds this printer by the namespace of its argument, so it has to stay in the same
// one as Line. The level is shown as its number.
void PrintTo(const Line& line, std::ostream* os) { *os << static_cast<int>(line.type) << ":" << line.text; }

// The analytics events the helpers announced, as the gateway above would be told them.
struct Announced {
    std::string name;
    AFData parameters;
};

class LVDebugTest : public ::testing::Test, protected engine::TestHost {
protected:
    LVDebugTest() {
        // The name arrives as a view that need not outlive the call, so it is stored as a string
        // of its own.
        listening_ = AnalyticsEvents::Send().Subscribe(
            [this](std::string_view name, AppsFlyerContent, const AFData& data) { events_.push_back({std::string(name), data}); });
    }
    // The subscription holds a pointer to this fixture. If it stayed, an event in a later test
    // would write into a destroyed object.
    ~LVDebugTest() override { AnalyticsEvents::Send().Unsubscribe(listening_); }

    const std::vector<Announced>& Events() const { return events_; }
    void ForgetEvents() { events_.clear(); }
    static const std::vector<std::string>& CrashLines() { return sdk::crash::LogLines(); }

    std::vector<Line> Lines() const {
        std::vector<Line> lines;
        for (const engine::LogLine& line : Logs()) {
            lines.push_back({line.type, line.text});
        }
        return lines;
    }

private:
    std::vector<Announced> events_;
    std::uint64_t listening_ = 0;
};

// The values are wrapped as std::string because ReportedMessage reads them with
// std::get<std::string>, which throws for any other type held. The stack is empty since
// StackTracer captures nothing.
AFData AssertParameters(const std::string& tag, const std::string& message) {
    AFData data;
    data["tag"] = tag;
    data["message"] = message;
    data["stack"] = std::string();
    return data;
}

// Two types of its own, Outer and Inner, let the tests see which exception of a chain a type name
// in a report belongs to.
class Outer : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Inner : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

// ASSERT_TRUE returns from the function without a value, so this one has to be void. It matters
// because a callback that was not run would otherwise let its expectations pass unseen.
void WithException(const std::exception_ptr& pointer, const std::function<void(const std::exception&)>& use) {
    ASSERT_TRUE(Exceptions::With(pointer, use));
}

TEST(LogTagTest, ValuesAreNumberedInTableOrder) {
    const auto entries = engine::EnumEntries<LogTag>();
    ASSERT_EQ(entries.size(), 41u);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        EXPECT_EQ(engine::EnumNumber(entries[i].value), static_cast<int>(i)) << entries[i].name;
    }
    // The loop above would still hold if two tags swapped places, since the numbers would follow.
    // These fixed pairs catch a tag that has moved.
    const struct {
        int number;
        std::string_view name;
    } spots[] = {{0, "Account"}, {6, "BI"}, {9, "Tasks"}, {17, "GFX"}, {18, "SupportDesk"}, {28, "PlayFab"},
                 {30, "SDKs"}, {36, "TODO"}, {38, "Onboarding"}, {40, "Tweens"}};
    for (const auto& spot : spots) {
        EXPECT_EQ(engine::EnumName(static_cast<LogTag>(spot.number)), spot.name);
    }
}

// A null text is written as nothing, an object with an id as that id, and a number outside the
// enum as the number itself. The colour arguments leave no mark on the text.
TEST_F(LVDebugTest, AddTagWritesTheTagNameAndTheMessageText) {
    IDItem landmark;
    landmark.id = "lm1_1";
    const char* nothing = nullptr;
    const struct {
        std::string line;
        std::string expected;
    } cases[] = {
        {LVDebug::AddTag(LogTag::Customization, "text"), "LVLT [Customization] text"},
        {LVDebug::AddTag(LogTag::Account, std::string("owned")), "LVLT [Account] owned"},
        {LVDebug::AddTag(LogTag::Tweens, 42), "LVLT [Tweens] 42"},
        {LVDebug::AddTag(LogTag::Map2D, 1.5f), "LVLT [Map2D] 1.5"},
        {LVDebug::AddTag(LogTag::Tasks, landmark), "LVLT [Tasks] lm1_1"},
        {LVDebug::AddTag(LogTag::UI, nothing), "LVLT [UI] "},
        {LVDebug::AddTag(static_cast<LogTag>(99), "new"), "LVLT [99] new"},
        {LVDebug::AddTagAndColor(LogTag::Shop, "coloured", "ff4444"), "LVLT [Shop] coloured"},
        {LVDebug::Colorize("plain", "aaaa00"), "plain"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.line, c.expected);
    }
}

TEST_F(LVDebugTest, LogWritesForEveryTag) {
    for (const auto& entry : engine::EnumEntries<LogTag>()) {
        EXPECT_TRUE(LogTags::IsSet(entry.value));
        LVDebug::Log(entry.value, "m");
    }
    ASSERT_EQ(Lines().size(), engine::EnumEntries<LogTag>().size());
    for (std::size_t i = 0; i < Lines().size(); ++i) {
        const auto name = engine::EnumEntries<LogTag>()[i].name;
        EXPECT_EQ(Lines()[i], (Line{LogType::Log, "LVLT [" + std::string(name) + "] m"}));
    }
}

// LogError also hands the bare message, without its tag, to the crash reporter; an empty text is
// passed on, a null one is not. The LogR pair writes only to the engine log, with the place in
// front. Of these calls only Error announces an event.
TEST_F(LVDebugTest, EachOperationWritesAtItsLevel) {
    const struct {
        const char* operation;
        std::function<void()> call;
        Line expected;
        std::vector<std::string> crashLines;
        std::size_t events;
    } cases[] = {
        {"Log", [] { LVDebug::Log(LogTag::Audio, "m"); }, {LogType::Log, "LVLT [Audio] m"}, {}, 0},
        {"LogWarning", [] { LVDebug::LogWarning(LogTag::Audio, "m"); }, {LogType::Warning, "LVLT [Audio] m"}, {}, 0},
        {"LogError", [] { LVDebug::LogError(LogTag::Audio, "m"); }, {LogType::Error, "LVLT [Audio] m"}, {"m"}, 0},
        {"LogError empty", [] { LVDebug::LogError(LogTag::Audio, ""); }, {LogType::Error, "LVLT [Audio] "}, {""}, 0},
        {"LogError null", [] { LVDebug::LogError(LogTag::Audio, static_cast<const char*>(nullptr)); },
         {LogType::Error, "LVLT [Audio] "}, {}, 0},
        {"LogR", [] { LVDebug::LogR(LogTag::Ads, "m", "a/b", 12); }, {LogType::Warning, "LVLT [Ads] a/b(12) m"}, {}, 0},
        {"LogRError", [] { LVDebug::LogRError(LogTag::Ads, "m", "a/b", 12); },
         {LogType::Error, "LVLT [Ads] a/b(12) m"}, {}, 0},
        {"LogR no place", [] { LVDebug::LogR(LogTag::Ads, "m", "", 0); }, {LogType::Warning, "LVLT [Ads] (0) m"}, {}, 0},
        {"Error", [] { LVDebug::Error(LogTag::Audio, "m"); }, {LogType::Error, "LVLT [Audio] m"}, {"m"}, 1},
    };
    for (const auto& c : cases) {
        // The table gives the full contents of all three records, so each case has to start with
        // empty ones. LogError and Error, for instance, both expect "m" as the only crash line.
        Relaunch();
        ClearLogs();
        ForgetEvents();
        c.call();
        EXPECT_EQ(Lines(), std::vector<Line>{c.expected}) << c.operation;
        EXPECT_EQ(CrashLines(), c.crashLines) << c.operation;
        EXPECT_EQ(Events().size(), c.events) << c.operation;
    }
}

TEST_F(LVDebugTest, LogRNamesTheCallersFileAndLine) {
    // The two calls have to stay on the two lines directly below, because the expected places are
    // counted from here as line + 1 and line + 2.
    const int line = __LINE__;
    LVDebug::LogR(LogTag::Ads, "m");
    LVDebug::LogRError(LogTag::Ads, "m");
    const std::string place = std::string(__FILE__) + "(";
    ASSERT_EQ(Lines().size(), 2u);
    EXPECT_EQ(Lines()[0].text, "LVLT [Ads] " + place + std::to_string(line + 1) + ") m");
    EXPECT_EQ(Lines()[1].text, "LVLT [Ads] " + place + std::to_string(line + 2) + ") m");
    EXPECT_EQ(Lines()[1].type, LogType::Error);
}

TEST_F(LVDebugTest, VerifyWithAHoldingCheckDoesNothing) {
    EXPECT_TRUE(LVDebug::Verify(true, LogTag::Tasks, "m"));
    LVDebug::Assert(true, LogTag::Tasks, "m");
    EXPECT_TRUE(Events().empty());
    EXPECT_TRUE(CrashLines().empty());
    EXPECT_TRUE(Lines().empty());
}

TEST_F(LVDebugTest, AFailedVerifyReportsAndReturnsFalse) {
    EXPECT_FALSE(LVDebug::Verify(false, LogTag::Tasks, "m"));
    EXPECT_EQ(CrashLines(), std::vector<std::string>{"m"});
    ASSERT_EQ(Events().size(), 1u);
    EXPECT_EQ(Events()[0].name, "assert");
    EXPECT_EQ(Events()[0].parameters, AssertParameters("Tasks", "m"));
    EXPECT_TRUE(Lines().empty()) << "Verify writes no engine log line of its own";
}

// One bad entry copied over thousands of records fails the same check thousands of times per start.
TEST_F(LVDebugTest, ARepeatedFailureIsReportedOncePerCause) {
    // Messages under one tag that differ only in their numbers count as one cause, and the first
    // of them is kept. The 2000 failures here therefore leave two reports, both with the index 0.
    // The same text under another tag is a cause of its own, as is a different text, which makes
    // four in all.
    for (int task = 0; task < 1000; ++task) {
        LVDebug::Verify(false, LogTag::TitleData, fmt::format("regions[0].tasks[{}] is left out: \"goal\" {}", task, task));
        LVDebug::Verify(false, LogTag::TitleData, fmt::format("Task \"t{}\" is listed twice", task));
    }
    LVDebug::Verify(false, LogTag::Tasks, "Task \"t1\" is listed twice");
    LVDebug::Verify(false, LogTag::TitleData, "Region \"r\" has no landmarks");
    EXPECT_EQ(CrashLines(), (std::vector<std::string>{"regions[0].tasks[0] is left out: \"goal\" 0",
                                                      "Task \"t0\" is listed twice", "Task \"t1\" is listed twice",
                                                      "Region \"r\" has no landmarks"}));
    EXPECT_EQ(Events().size(), 4u);
}

// Any message that can be printed is accepted; an IDItem is reported by its id.
TEST_F(LVDebugTest, AFailedAssertReportsLikeVerify) {
    IDItem task;
    task.id = "task_7";
    LVDebug::Assert(false, LogTag::Customization, task);
    EXPECT_EQ(CrashLines(), std::vector<std::string>{"task_7"});
    ASSERT_EQ(Events().size(), 1u);
    EXPECT_EQ(Events()[0].parameters, AssertParameters("Customization", "task_7"));
}

TEST_F(LVDebugTest, ThrowReportsThenThrowsTheMessage) {
    try {
        LVDebug::Throw(LogTag::PlayFab, "no session");
        // Reached only if Throw came back. An exception of another type would pass the catch below
        // and fail the test as well.
        FAIL() << "Throw returned";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "no session");
    }
    // Unlike Verify, Throw also writes an error line to the engine log before it throws.
    EXPECT_EQ(Lines(), (std::vector<Line>{{LogType::Error, "LVLT [PlayFab] no session"}}));
    ASSERT_EQ(Events().size(), 1u);
    EXPECT_EQ(Events()[0].parameters, AssertParameters("PlayFab", "no session"));
}

TEST_F(LVDebugTest, AnExceptionIsReportedAsANonFatalCrashAndLogged) {
    // The inner exception is the cause and the outer one the wrapper. The crash report carries
    // only the outer text, whereas the event joins the chain from the outside in, each part led by
    // its type in brackets, and gives the outermost type separately.
    WithException(WrappedIn(std::make_exception_ptr(Inner("inner")), Outer("outer")), [](const std::exception& e) {
        LVDebug::Error(LogTag::Shop, e);
    });
    ASSERT_EQ(sdk::crash::NonFatalExceptions().size(), 1u);
    EXPECT_EQ(sdk::crash::NonFatalExceptions()[0].message, "outer");
    ASSERT_EQ(Events().size(), 1u);
    AFData expected;
    expected["tag"] = std::string("Shop");
    expected["message"] = std::string("[Outer] outer[Inner] inner");
    expected["stack"] = std::string();
    expected["type"] = std::string("Outer");
    EXPECT_EQ(Events()[0].name, "assert");
    EXPECT_EQ(Events()[0].parameters, expected);
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_EQ(Lines()[0].type, LogType::Exception);
    EXPECT_NE(Lines()[0].text.find("outer"), std::string::npos);
}

// Sends one exception through HandleException and returns the message of the event it caused. It
// listens only for that call: the callback writes to a local variable and must be gone before the
// function returns. Without an event the result is empty.
std::string ReportedMessage(const std::string& exceptionMessage) {
    std::string message;
    const auto listening = AnalyticsEvents::Send().Subscribe([&message](std::string_view, AppsFlyerContent, const AFData& data) {
        message = std::get<std::string>(data.at("message"));
    });
    LVDebug::HandleException(LogTag::System, std::runtime_error(exceptionMessage), StackTracer());
    AnalyticsEvents::Send().Unsubscribe(listening);
    return message;
}

// Counts the UTF-16 units of well-formed UTF-8 text. Continuation bytes (10xxxxxx) add nothing, a
// lead byte from 0xF0 up adds 2 for a surrogate pair, and other bytes add 1. F0 9F 9A 82 thus
// gives 2 + 0 + 0 + 0 = 2.
std::size_t Utf16Length(const std::string& text) {
    std::size_t units = 0;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        units += (byte & 0xC0) == 0x80 ? 0 : (byte >= 0xF0 ? 2 : 1);
    }
    return units;
}

// The limit covers the whole description, so the 16 characters of the prefix count too. Exactly
// 1000 passes whole; 1001 is cut to 997 characters plus three dots, which is 1000 again.
TEST_F(LVDebugTest, ALongDescriptionIsCutToAThousandCharacters) {
    const std::string prefix = "[runtime_error] ";
    const struct {
        std::size_t descriptionLength;
        bool cut;
    } cases[] = {{999, false}, {1000, false}, {1001, true}, {1500, true}};
    for (const auto& c : cases) {
        const std::string description = prefix + std::string(c.descriptionLength - prefix.size(), 'x');
        const std::string message = ReportedMessage(description.substr(prefix.size()));
        if (c.cut) {
            EXPECT_EQ(message, description.substr(0, 997) + "...") << c.descriptionLength;
        } else {
            EXPECT_EQ(message, description) << c.descriptionLength;
        }
    }
}

// After the prefix, 997 - 16 = 981 units are left for the text. One-unit characters fill them
// exactly, but a two-unit one fits only 490 times, which is 980 units, and the message ends at
// 999. The lower bound allows for that missing unit.
TEST_F(LVDebugTest, CuttingCountsCharactersAndNeverSplitsOne) {
    const struct {
        std::string character;
        std::size_t units;
    } cases[] = {{"\xC3\xA9", 1}, {"\xE2\x82\xAC", 1}, {"\xF0\x9F\x9A\x82", 2}};
    for (const auto& c : cases) {
        std::string text;
        while (Utf16Length(text) < 1500) {
            text += c.character;
        }
        const std::string message = ReportedMessage(text);
        ASSERT_TRUE(message.ends_with("...")) << c.character;
        const std::string kept = message.substr(0, message.size() - 3);
        EXPECT_LE(Utf16Length(message), 1000u) << c.character;
        EXPECT_GE(Utf16Length(message), 1000u - (c.units - 1)) << c.character;
        // What is kept after the prefix must be a whole number of characters. A remainder would
        // mean that one was cut in the middle of its bytes.
        EXPECT_EQ((kept.size() - std::string("[runtime_error] ").size()) % c.character.size(), 0u) << c.character;
    }
}

// Lone continuation bytes are not valid UTF-8, but they still have to count, or such a text would
// never reach the limit. Of the 1500 bytes, 997 - 16 = 981 are kept. Utf16Length is no help here,
// as it counts them as 0.
TEST_F(LVDebugTest, StrayBytesCountAsOneCharacterEach) {
    const std::string prefix = "[runtime_error] ";
    const std::string message = ReportedMessage(std::string(1500, '\x80'));
    EXPECT_EQ(message, prefix + std::string(997 - prefix.size(), '\x80') + "...");
}

// The order goes by depth: each member of an aggregate is followed by its own cause before the
// next member comes. The lines are joined by line breaks with none at the end, so an empty
// aggregate gives a single line.
TEST_F(LVDebugTest, FlattenExceptionWritesOneLinePerException) {
    const auto first = std::make_exception_ptr(Inner("a"));
    const auto second = WrappedIn(std::make_exception_ptr(Inner("cause")), Outer("b"));
    const struct {
        std::exception_ptr exception;
        std::string expected;
    } cases[] = {
        {std::make_exception_ptr(Outer("alone")), "Outer alone"},
        {std::make_exception_ptr(AggregateException("all", {first, std::make_exception_ptr(Inner("b"))})),
         "AggregateException all\nInner a\nInner b"},
        {std::make_exception_ptr(AggregateException("all", {first, second})),
         "AggregateException all\nInner a\nOuter b\nInner cause"},
        {std::make_exception_ptr(AggregateException("none", {})), "AggregateException none"},
        {WrappedIn(first, Outer("outer")), "Outer outer\nInner a"},
    };
    for (const auto& c : cases) {
        WithException(c.exception,
                      [&](const std::exception& e) { EXPECT_EQ(LVDebug::FlattenException(e), c.expected); });
    }
}

TEST_F(LVDebugTest, DialogAndConsoleShowNothing) {
    LVDebug::ShowAssertDialog(LogTag::UI, "m", StackTracer());
    LVDebug::Console("m", LogTag::UI);
    EXPECT_TRUE(Lines().empty());
    EXPECT_TRUE(Events().empty());
    EXPECT_TRUE(CrashLines().empty());
}

TEST(StackTracerTest, CapturesNothing) {
    const StackTracer stack;
    // The assignment uses the implicit conversion to a string, which has to agree with the named
    // methods.
    const std::string asText = stack;
    for (const std::string& text : {stack.MyStackTrace(), stack.FirstLine(), stack.ToString(), asText}) {
        EXPECT_EQ(text, "");
    }
    // Both helpers hand the text back unchanged, whatever the flag.
    EXPECT_EQ(StackTracer::Cleanup("at Game.Run()", true), "at Game.Run()");
    EXPECT_EQ(StackTracer::IDEFormat("line 3", false), "line 3");
}

}  // namespace
