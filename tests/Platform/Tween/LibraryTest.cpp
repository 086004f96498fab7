/*
 * Checks the calls that act on many tweens at once: completing, killing, pausing and playing by id
 * or target, restarting, recycling, and what safe mode does with failures. The tests build tweens
 * through a fixture helper that writes one shared value and logs its completion, step the engine
 * with Frames, then compare the event log, the returned counts and the number still active. Each
 * logged completion carries its frame number, so the tests can tell an update in the same frame
 * from one in the next.
 */
#include "Platform/Tween/Library.h"

#include <gmock/gmock.h>

#include <stdexcept>

#include "Platform/Engine/Debug.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/Tween/Tweener.h"
#include "TweenFixture.h"

namespace tween {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class LibraryTest : public testing_support::TweenFixture {
protected:
    // All tweens made here write the same value, so tests that run several at once compare events
    // and counts instead of the value.
    TweenerPtr<float> Tween(const void* target, std::string id, float duration = 1.0F) {
        auto t = To<float>([this] { return value; }, [this](float v) { value = v; }, 1.0F, duration);
        // The id was moved into the tween, so the label has to come from t->Id(). C++17 evaluates
        // the chain left of OnComplete before its argument, so SetId has already run by then.
        t->SetTarget(target).SetId(std::move(id)).OnComplete(Record("complete " + t->Id()));
        return t;
    }

    float value = 0.0F;
    // These two are used just for their addresses, as distinct targets.
    int first = 0;
    int second = 0;
};

struct MatchCase {
    const char* name;
    // A captureless lambda converts to this plain pointer, so the fixture's target addresses have
    // to be passed in as arguments.
    int (*act)(const void* first, const void* second);
    int expectedCount;
    int completedCallbacks;
    // Counted right after the act, and also the number of completions still to come once time goes
    // on.
    int leftRunning;
};

// Running: (first, "a"), (first, "b"), (second, "a").
const MatchCase kMatchCases[] = {
    {"CompleteById", [](const void*, const void*) { return Library::Complete("a"); }, 2, 2, 1},
    {"CompleteByIdQuietly", [](const void*, const void*) { return Library::Complete("a", false); }, 2, 0, 1},
    {"CompleteByTarget", [](const void* f, const void*) { return Library::Complete(f); }, 2, 2, 1},
    {"KillById", [](const void*, const void*) { return Library::Kill("a"); }, 2, 0, 1},
    {"KillByIdCompleting", [](const void*, const void*) { return Library::Kill("a", true); }, 2, 2, 1},
    {"KillByTarget", [](const void*, const void* s) { return Library::Kill(s); }, 1, 0, 2},
    {"KillByBoth", [](const void* f, const void*) { return Library::Kill(f, "a"); }, 1, 0, 2},
    {"KillByBothCompleting", [](const void* f, const void*) { return Library::Kill(f, "b", true); }, 1, 1, 2},
    {"NoMatch", [](const void*, const void*) { return Library::Kill("c"); }, 0, 0, 3},
    {"KillAll", [](const void*, const void*) { return Library::KillAll(); }, 3, 0, 0},
};

class MatchTable : public LibraryTest, public testing::WithParamInterface<MatchCase> {};

// For "CompleteByIdQuietly" the act matches 2 tweens and logs 0 events, leaving 1 running. The
// later frames then add one completion, so the final count is 0 + 1.
TEST_P(MatchTable, AffectsExactlyTheMatchingTweens) {
    const MatchCase& c = GetParam();
    Tween(&first, "a");
    Tween(&first, "b");
    Tween(&second, "a");
    // One step of 0.1 s puts the 1 s tweens under way without finishing them.
    Frames(1);
    EXPECT_EQ(c.act(&first, &second), c.expectedCount);
    EXPECT_EQ(static_cast<int>(events.size()), c.completedCallbacks);
    EXPECT_EQ(Library::TotalActiveTweens(), c.leftRunning);
    // 2 s is more than the 0.9 s the survivors need. Tweens already killed or completed must add
    // nothing here.
    Frames(20);
    EXPECT_EQ(static_cast<int>(events.size()), c.completedCallbacks + c.leftRunning);
}

INSTANTIATE_TEST_SUITE_P(Matches, MatchTable, testing::ValuesIn(kMatchCases),
                         [](const testing::TestParamInfo<MatchCase>& info) { return std::string(info.param.name); });

// A literal decays to const char*, which converts to const void* more readily than to std::string.
// Without an overload that catches it, "name" would be searched as a target address.
TEST_F(LibraryTest, AStringLiteralIsAlwaysAnId) {
    Tween(nullptr, "name");
    EXPECT_TRUE(Library::IsTweening("name"));
    EXPECT_EQ(Library::Kill("name"), 1);
}

// The new tween is registered at once, so the lookup inside the callback finds 1, yet it gets no
// step in the frame that made it.
TEST_F(LibraryTest, TweenCreatedInACallbackStartsAtTheNextUpdateAndCanBeFound) {
    auto s = NewSequence();
    s->AppendCallback([&] {
        Tween(nullptr, "late", 0.1F);
        events.push_back("found " + std::to_string(Library::TweensById("late").size()));
    });
    Frames(1);
    // The tween needs a single 0.1 s step to finish, so any step in this frame would have changed
    // the value.
    EXPECT_FLOAT_EQ(value, 0.0F);
    Frames(1);
    EXPECT_THAT(events, ElementsAre("found 1", "complete late@2"));
}

// The callback adds "y" with the same target while "x" is being completed. A count of 1 rather
// than 2 shows that the running pass does not pick it up.
TEST_F(LibraryTest, CompletingRunsNewTweensOnlyInALaterPass) {
    auto chained = Tween(&first, "x");
    chained->OnComplete([&] { Tween(&first, "y"); });
    EXPECT_EQ(Library::Complete(&first), 1);
    EXPECT_THAT(Library::ActiveIds(), ElementsAre("y"));
    EXPECT_EQ(Library::Complete(&first), 1);
}

// Both tweens would finish in this same frame. The log stays empty because the victim is killed
// before its turn, and because the second OnComplete replaces the recorder that the helper gave to
// the killer.
TEST_F(LibraryTest, CallbackKillingOtherTweensDuringTheUpdateStopsThemAtOnce) {
    Tween(nullptr, "killer", 0.1F)->OnComplete([] { Library::Kill("victim"); });
    Tween(nullptr, "victim", 0.1F);
    Frames(1);
    EXPECT_THAT(events, IsEmpty());
    EXPECT_EQ(Library::TotalActiveTweens(), 0);
}

// The getter and setter touch just the fixture's value and would go on working, so the stop has to
// come from the check on the target.
TEST_F(LibraryTest, SafeModeStopsATweenWhoseTargetDied) {
    engine::GameObject* object = engine::GameObject::Create("moved");
    auto t = To<float>([this] { return value; }, [this](float v) { value = v; }, 1.0F, 1.0F);
    t->SetTarget(object).OnComplete(Record("complete"));
    Frames(1);
    engine::Object::DestroyImmediate(object);
    Frames(20);
    EXPECT_THAT(events, IsEmpty());
    EXPECT_FALSE(t->IsActive());
    EXPECT_TRUE(Logged(engine::LogType::Warning, "its target was destroyed"));
}

// One target is set from the pointer a Ref returns, the other from the Ref itself, and the kill
// uses a base class pointer. The count of 2 shows that all of these name the same object.
TEST_F(LibraryTest, TargetByReferenceMatchesItsObject) {
    engine::GameObject* object = engine::GameObject::Create("moved");
    Tween(engine::Ref<engine::GameObject>(object).Get(), "by ref");
    To<float>([] { return 0.0F; }, [](float) {}, 1.0F, 1.0F)->SetTarget(engine::Ref<engine::GameObject>(object));
    EXPECT_EQ(Library::Kill(static_cast<const engine::Object*>(object)), 2);
}

// The exception ends its own tween but not the pass: "other", updated in the same frame, still
// completes. The warning names the tween by its id.
TEST_F(LibraryTest, SafeModeStopsAThrowingTweenAndReportsIt) {
    To<float>([] { return 0.0F; }, [](float) { throw std::runtime_error("bad setter"); }, 1.0F, 1.0F)
        ->SetId("thrower");
    Tween(nullptr, "other", 0.1F);
    Frames(1);
    EXPECT_THAT(events, ElementsAre("complete other@1"));
    EXPECT_THAT(LogTexts(engine::LogType::Warning), ElementsAre("Tween \"thrower\" stopped: bad setter"));
    EXPECT_EQ(Library::TotalActiveTweens(), 0);
}

TEST_F(LibraryTest, SafeModeReportsNothingWhenTold) {
    Library::GetSettings().safeModeLog = SafeModeLog::None;
    To<float>([] { return 0.0F; }, [](float) { throw std::runtime_error("bad setter"); }, 1.0F, 1.0F);
    Frames(1);
    EXPECT_THAT(LogTexts(engine::LogType::Warning), IsEmpty());
}

// With safe mode off the exception leaves the tween's update and is logged as an Exception instead
// of a tween warning. Nothing stops the tween, so it remains active.
TEST_F(LibraryTest, WithoutSafeModeAFailureReachesTheCaller) {
    Library::GetSettings().useSafeMode = false;
    auto t = To<float>([] { return 0.0F; }, [](float) { throw std::runtime_error("bad setter"); }, 1.0F, 1.0F);
    Frames(1);
    EXPECT_TRUE(Logged(engine::LogType::Exception, "bad setter"));
    EXPECT_TRUE(t->IsActive());
}

TEST_F(LibraryTest, RecyclingReusesFinishedTweensNobodyHolds) {
    Library::GetSettings().defaultRecyclable = true;
    // Keeping a raw address instead of the TweenerPtr matters: a held pointer would prevent the
    // reuse this test looks for.
    const void* firstAddress = Tween(nullptr, "one", 0.1F).get();
    Frames(1);
    auto again = Tween(nullptr, "two", 0.1F);
    EXPECT_EQ(again.get(), firstAddress);
    // The reused object must show none of its former id or completed state.
    EXPECT_EQ(again->Id(), "two");
    EXPECT_FALSE(again->IsComplete());
    Frames(1);
    EXPECT_THAT(events, ElementsAre("complete one@1", "complete two@2"));
}

TEST_F(LibraryTest, RecycledSequencesStartEmptyAndReuseTheirNestedTweens) {
    Library::GetSettings().defaultRecyclable = true;
    const void* sequenceAddress = nullptr;
    const void* nestedAddress = nullptr;
    {
        // The scope drops both handles at its end, so that no test variable keeps the sequence or
        // its nested tween from being recycled.
        auto s = NewSequence();
        auto nested = Tween(nullptr, "nested", 0.1F);
        s->Append(nested).OnComplete(Record("first"));
        sequenceAddress = s.get();
        nestedAddress = nested.get();
    }
    Frames(1);
    auto again = NewSequence();
    EXPECT_EQ(again.get(), sequenceAddress);
    // A zero duration shows that the earlier 0.1 s step is gone from the timeline.
    EXPECT_FLOAT_EQ(again->Duration(), 0.0F);
    EXPECT_EQ(again->EaseType(), Ease::Linear);
    auto reused = Tween(nullptr, "reused", 0.2F);
    EXPECT_EQ(reused.get(), nestedAddress);
    again->Append(reused).OnComplete(Record("second"));
    // The reused tween lasts 0.2 s and starts in frame 2, so it ends in frame 3, with its own
    // callback ahead of the sequence's.
    Frames(2);
    EXPECT_THAT(events, ElementsAre("complete nested@1", "first@1", "complete reused@3", "second@3"));
}

// Reusing an object somebody still points to would turn their finished tween into another one, so
// a held tween keeps its address and its id.
TEST_F(LibraryTest, RecyclingLeavesAHeldTweenAlone) {
    Library::GetSettings().defaultRecyclable = true;
    auto held = Tween(nullptr, "held", 0.1F);
    Frames(1);
    auto other = Tween(nullptr, "other", 0.1F);
    EXPECT_NE(other.get(), held.get());
    EXPECT_FALSE(held->IsActive());
    EXPECT_EQ(held->Id(), "held");
}

// The tween owns a callback that owns the tween, a cycle that shared_ptr cannot free. The weak
// pointer expires only if the callbacks are dropped when the tween ends.
TEST_F(LibraryTest, AFinishedTweenLetsGoOfCallbacksThatHoldIt) {
    // The type is qualified because the fixture's Tween function hides the plain name here.
    std::weak_ptr<tween::Tween> watch;
    {
        TweenPtr t = Tween(nullptr, "self", 0.1F);
        t->OnUpdate([t] { (void)t->Elapsed(); });
        watch = t;
    }
    Frames(1);
    EXPECT_TRUE(watch.expired());
}

TEST_F(LibraryTest, AKeptSequenceRebuiltAndRestartedPlaysAsANewOne) {
    auto sequence = NewSequence();
    sequence->SetKeptByOwner(true);
    auto move = Tween(nullptr, "move", 0.5F);
    move->SetKeptByOwner(true);
    // Clear comes first so that a rebuild replaces the old steps. The same move is appended again,
    // which is why it too is marked as kept.
    auto build = [&](float wait) { sequence->Clear().AppendInterval(wait).AppendCallback(Record("shine")).Append(move); };
    build(0.25F);
    Frames(3, 0.25F);
    EXPECT_FALSE(sequence->IsActive());
    EXPECT_EQ(Library::TotalActiveTweens(), 0) << "an ended kept tween is out of the running set";
    // A start other than the first run's 0 exposes a start value left over from that run.
    value = -1.0F;
    build(0.5F);
    Library::Restart(sequence);
    EXPECT_EQ(Library::TotalActiveTweens(), 1);
    // The second run begins in frame 4: the 0.5 s wait ends in frame 5, so by frame 6 the move is
    // halfway and has read its start.
    Frames(3, 0.25F);
    EXPECT_FLOAT_EQ(move->StartValue(), -1.0F) << "the start is read anew";
    Frames(1, 0.25F);
    EXPECT_FLOAT_EQ(value, 1.0F);
    EXPECT_THAT(events, ElementsAre("shine@1", "complete move@3", "shine@5", "complete move@7"));
}

// The callback fires in frame 1, and both 0.5 s tweens then take frames 2 and 3. A step within the
// callback's own frame would have ended them in frame 2.
TEST_F(LibraryTest, ATweenRestartedFromACallbackStartsAtTheNextUpdateAsANewOneWould) {
    auto trigger = NewSequence();
    auto kept = Tween(nullptr, "kept", 0.5F);
    kept->SetKeptByOwner(true);
    trigger->AppendInterval(0.25F).AppendCallback([&] {
        kept->Kill();
        Library::Restart(kept);
        Tween(nullptr, "fresh", 0.5F);
    });
    Frames(4, 0.25F);
    EXPECT_THAT(events, ElementsAre("complete kept@3", "complete fresh@3"));
}

// Without SetKeptByOwner, Restart on an ended tween changes nothing, so there is no second
// completion.
TEST_F(LibraryTest, AnEndedTweenNotKeptStaysEnded) {
    auto plain = Tween(nullptr, "plain", 0.25F);
    Frames(1, 0.25F);
    Library::Restart(plain);
    EXPECT_FALSE(plain->IsActive());
    EXPECT_EQ(Library::TotalActiveTweens(), 0);
    Frames(2, 0.25F);
    EXPECT_THAT(events, ElementsAre("complete plain@1"));
}

// The second Pause still matches two tweens but returns 0, as the count covers those whose state
// changed.
TEST_F(LibraryTest, PauseAndPlayByIdCountWhatChanged) {
    Tween(nullptr, "p");
    Tween(nullptr, "p");
    EXPECT_EQ(Library::Pause("p"), 2);
    EXPECT_EQ(Library::Pause("p"), 0);
    EXPECT_EQ(Library::TotalPlayingTweens(), 0);
    EXPECT_EQ(Library::Play("p"), 2);
}

}  // namespace
}  // namespace tween
