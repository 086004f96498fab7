/*
 * Covers the tween helpers that deal with named sequences, completion, delayed calls, eases and
 * the spreading of items over time. Tweens are found by id, by target or by both, and what happens
 * to a running namesake depends on the policy passed when a new sequence is made. Tests advance
 * the fixture by frames of 0.1 s unless another step is given, and compare values, live tween
 * counts and "name@frame" events. Two parameterised tables check the policies and the item shares.
 */
#include "Utilities/DoTween.h"

#include <gmock/gmock.h>

#include "Platform/Tween/Library.h"
#include "Platform/Tween/TweenFixture.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class DoTweenTest : public tween::testing_support::TweenFixture {
protected:
    DoTweenTest() { DoTween::Init(); }

    // A named sequence moving `value` from 0 to 10 over 1 s with a callback at its end.
    void RunningSequence(const std::string& id) {
        // The end callback is a step on the timeline while OnComplete belongs to the sequence as a
        // whole, so a policy that suppresses callbacks has to silence both.
        auto s = DoTween::Sequence(id);
        auto move = tween::To<float>([this] { return value; }, [this](float v) { value = v; }, 10.0F, 1.0F);
        move->SetEase(tween::Ease::Linear);
        s->Append(move);
        s->AppendCallback(Record("old end"));
        s->OnComplete(Record("old complete"));
    }

    float value = 0.0F;
};

// What a running sequence looks like right after a new one with the same id is made under the
// given policy. The running count includes the new sequence, so 1 means the old one is gone.
struct PolicyCase {
    const char* name;
    TweenComplete action;
    float valueAfterNew;
    std::vector<std::string> eventsAfterNew;
    int runningAfterNew;
};

class PolicyTable : public DoTweenTest, public testing::WithParamInterface<PolicyCase> {};

TEST_P(PolicyTable, NewSequenceTreatsItsRunningNamesakeByPolicy) {
    const PolicyCase& c = GetParam();
    RunningSequence("Popup.Close");
    // Five frames of 0.1 s bring the linear move from 0 to 5.
    Frames(5);  // halfway
    DoTween::Sequence("Popup.Close", c.action)->AppendCallback(Record("new"));
    // Checked before another frame runs, because the policy takes effect inside the Sequence call:
    // completing jumps to 10, while killing or leaving alone stays at 5.
    EXPECT_FLOAT_EQ(value, c.valueAfterNew);
    EXPECT_EQ(events, c.eventsAfterNew);
    EXPECT_EQ(tween::Library::TotalActiveTweens(), c.runningAfterNew);
    Frames(1);
    // Whatever became of the old sequence, the new one plays in the next frame.
    EXPECT_EQ(events.back(), "new@6");
}

INSTANTIATE_TEST_SUITE_P(
    Policies, PolicyTable,
    testing::Values(PolicyCase{"LeaveAlone", TweenComplete::LeaveAlone, 5.0F, {}, 2},
                    PolicyCase{"CompleteWithoutCallbacks", TweenComplete::CompleteWithoutCallbacks, 10.0F, {}, 1},
                    PolicyCase{"Complete", TweenComplete::Complete, 10.0F, {"old end@5", "old complete@5"}, 1},
                    PolicyCase{"Kill", TweenComplete::Kill, 5.0F, {}, 1}),
    [](const testing::TestParamInfo<PolicyCase>& info) { return std::string(info.param.name); });

TEST_F(DoTweenTest, KilledSequenceNeverResumes) {
    RunningSequence("Popup.Close");
    Frames(5);
    DoTween::Sequence("Popup.Close", TweenComplete::Kill);
    // Two seconds are more than the old sequence had left, so a value still at 5 proves that it is
    // dead and not just paused.
    Frames(20);
    EXPECT_FLOAT_EQ(value, 5.0F);
    EXPECT_THAT(events, IsEmpty());
}

TEST_F(DoTweenTest, InitAppliesItsSettingsOnce) {
    EXPECT_TRUE(DoTween::Initialized());
    const tween::Settings& settings = tween::Library::GetSettings();
    EXPECT_EQ(settings.defaultEaseType, tween::Ease::OutQuad);
    EXPECT_FLOAT_EQ(settings.defaultEaseOvershootOrAmplitude, 1.7F);
    EXPECT_TRUE(settings.defaultTimeScaleIndependent);
    EXPECT_FALSE(settings.defaultRecyclable);
    EXPECT_EQ(settings.safeModeLog, tween::SafeModeLog::None);
    // A change made after the first Init; the second call must leave it in place.
    tween::Library::GetSettings().timeScale = 3.0F;
    DoTween::Init();
    EXPECT_FLOAT_EQ(tween::Library::GetSettings().timeScale, 3.0F);
}

TEST_F(DoTweenTest, SequenceCarriesItsTargetAndId) {
    int owner = 0;
    auto s = DoTween::Sequence(&owner, "Owner.Play");
    EXPECT_EQ(s->Id(), "Owner.Play");
    // Target and id are given together here, and the result is the number of tweens killed.
    EXPECT_EQ(DoTween::Kill(&owner, "Owner.Play"), 1);
    EXPECT_FALSE(s->IsActive());
}

TEST_F(DoTweenTest, TryCompleteAllWithNothingToCompleteIsFalse) {
    // The list mixes ids and targets. The cast to const void* makes the float's address count as a
    // target.
    EXPECT_FALSE(DoTween::TryCompleteAll({std::string("none"), static_cast<const void*>(&value)}));
}

TEST_F(DoTweenTest, TryCompleteAllFollowsChainsOfNewTweens) {
    int target = 0;
    int chained = 0;
    // The callback starts its successor until the fifth call. Completing a tween can thus create
    // another match, which a single pass over the live tweens would miss.
    std::function<void()> chain = [&] {
        if (++chained < 5) {
            DoTween::DelayedCall(&target, 1.0F, chain);
        }
    };
    DoTween::DelayedCall(&target, 1.0F, chain);
    EXPECT_TRUE(DoTween::TryCompleteAll({static_cast<const void*>(&target)}));
    EXPECT_EQ(chained, 5);
    EXPECT_EQ(tween::Library::TotalActiveTweens(), 0);
}

TEST_F(DoTweenTest, TryCompleteAllStopsAfterItsLastPass) {
    int passes = 0;
    std::function<void()> forever = [&] {
        ++passes;
        // Each completion starts another tween with the same id, so there is always one left to
        // complete and only a limit on passes can end the loop.
        DoTween::DelayedCall(nullptr, 1.0F, forever)->SetId("loop");
    };
    DoTween::DelayedCall(nullptr, 1.0F, forever)->SetId("loop");
    EXPECT_TRUE(DoTween::TryCompleteAll({std::string("loop")}));
    // The limit shows as 102 callbacks, one per completed tween. The call returns true because
    // something was completed, even though a tween is still left.
    EXPECT_EQ(passes, 102);
}

TEST_F(DoTweenTest, DelayedCallRunsOnUnscaledTimeAndDiesWithItsTarget) {
    int target = 0;
    DoTween::DelayedCall(&target, 0.5F, Record("called"));
    DoTween::DelayedCall(&value, 0.5F, Record("cancelled"));
    // With time stopped the call still arrives after 0.5 s, at frame 5, so delayed calls do not
    // follow the time scale.
    SetTimeScale(0.0F);
    Frames(4);
    // Killing by target in the fourth frame cancels the second call before it is due.
    EXPECT_EQ(DoTween::Kill(static_cast<const void*>(&value)), 1);
    Frames(1);
    EXPECT_THAT(events, ElementsAre("called@5"));
}

TEST_F(DoTweenTest, DOUpdateFormsReportEveryStep) {
    std::vector<float> eased;
    int ticks = 0;
    DoTween::DOUpdate(nullptr, 0.2F, [&] { ++ticks; });
    DoTween::DOUpdate(nullptr, 0.2F, [&](float v) { eased.push_back(v); });
    Frames(3);
    // The duration of 0.2 s gives two updates; the third frame finds the tweens finished and
    // reports nothing.
    EXPECT_EQ(ticks, 2);
    // Halfway the curve gives 1 - 0.5 * 0.5 = 0.75.
    EXPECT_THAT(eased, testing::Pointwise(testing::FloatEq(), std::vector<float>{0.75F, 1.0F}));  // out-quad
}

TEST_F(DoTweenTest, DOUpdateFromAFixedStartBeginsThereOnEveryPass) {
    std::vector<int> seen;
    auto t = DoTween::DOUpdate<int>(nullptr, 10, 20, [&](int v) { seen.push_back(v); }, 0.2F);
    t->SetEase(tween::Ease::Linear).SetLoops(2, tween::LoopType::Restart);
    Frames(4);
    // Each pass of two frames goes from 10 through 15 to 20. The second one begins at 10 again and
    // not at the value reached.
    EXPECT_THAT(seen, ElementsAre(15, 20, 15, 20));
}

TEST_F(DoTweenTest, BlendedEaseRunsFromZeroToOne) {
    auto f = DoTween::Ease(tween::Ease::InQuad, tween::Ease::OutBack);
    EXPECT_FLOAT_EQ(f(0.0F, 2.0F, 1.7F, 0.0F), 0.0F);
    EXPECT_FLOAT_EQ(f(2.0F, 2.0F, 1.7F, 0.0F), 1.0F);
    // Halfway both curves weigh one half.
    EXPECT_FLOAT_EQ(f(1.0F, 2.0F, 0.0F, 0.0F), 0.5F * 0.25F + 0.5F * DoTween::Ease(0.5F, tween::Ease::OutBack));
}

TEST_F(DoTweenTest, EaseSettersChangeTheTweenTheyReturn) {
    auto t = DoTween::DelayedCall(nullptr, 1.0F, nullptr);
    EXPECT_EQ(DoTween::SetAmplitude(t, 2.5F), t);
    EXPECT_FLOAT_EQ(t->OvershootOrAmplitude(), 2.5F);
    DoTween::SetPeriod(t, 0.4F);
    EXPECT_FLOAT_EQ(t->Period(), 0.4F);
    DoTween::SetEase(t, tween::Ease::InQuad, tween::Ease::OutQuad);
    // A blend of two curves is held as a function, so the tween no longer reports a named ease.
    EXPECT_EQ(t->EaseType(), tween::Ease::Custom);
    DoTween::YoyoLoop(t);
    // A loop count of -1 means without end.
    EXPECT_EQ(t->Loops(), -1);
    EXPECT_EQ(t->GetLoopType(), tween::LoopType::Yoyo);
    DoTween::Loop(t, true);
    EXPECT_EQ(t->GetLoopType(), tween::LoopType::Incremental);
}

TEST_F(DoTweenTest, AppendOrCallCallsAtOnceOnAnEmptySequence) {
    auto s = DoTween::Sequence("empty");
    DoTween::AppendOrCall(s, nullptr, Record("now"));
    // Nothing is on the timeline to wait for, so the callback runs inside the call, in frame 0.
    EXPECT_THAT(events, ElementsAre("now@0"));
    s->AppendInterval(0.1F);
    DoTween::AppendOrCall(s, nullptr, Record("later"));
    // A null callback is accepted and leaves no event.
    DoTween::AppendOrCall(s, nullptr, nullptr);
    Frames(1);
    EXPECT_THAT(events, ElementsAre("now@0", "later@1"));
}

// Items, the limit on callbacks and the start delay, with the calls expected from them. The shares
// in a row add up to num.
struct ItemsCase {
    const char* name;
    int num;
    int max;
    float initialDelay;
    std::vector<std::string> calls;  // "index:share@frame", frames of 0.05 s
};

class ItemsTable : public DoTweenTest, public testing::WithParamInterface<ItemsCase> {};

TEST_P(ItemsTable, SpreadsTheSharesOverTheCallbacks) {
    const ItemsCase& c = GetParam();
    DoTween::ForEachItem("Fly.Coins", c.num, c.max, c.initialDelay, 0.3F, 0.3F, [&](int i, int share) {
        events.push_back(std::to_string(i) + ":" + std::to_string(share) + "@" + std::to_string(frame));
    });
    // Counted before time moves: there is one pending tween per callback, and none for the cases
    // without calls.
    EXPECT_EQ(tween::Library::TweensById("Fly.Coins").size(), c.calls.size());
    // Runs 0.6 s in total, well past the last expected call, so surplus calls would show up too.
    Frames(12, 0.05F);
    EXPECT_EQ(events, c.calls);
}

// Ten items in seven calls take the steps of i * 10 / 7 rounded down (0, 1, 2, 4, 5, 7, 8, 10),
// which gives shares 1, 1, 2, 1, 2, 1, 2. The calls spread evenly over 0.3 s: seven are 0.05 s
// apart and three are 0.15 s apart, landing in frames 1, 3 and 6. A single item comes right at the
// initial delay, 0.2 s or frame 4. Zero items or zero room give no calls.
INSTANTIATE_TEST_SUITE_P(
    Items, ItemsTable,
    testing::Values(ItemsCase{"TenAsSeven", 10, 7, 0.0F,
                              {"0:1@1", "1:1@1", "2:2@2", "3:1@3", "4:2@4", "5:1@5", "6:2@6"}},
                    ItemsCase{"FewerItemsThanMax", 3, 7, 0.0F, {"0:1@1", "1:1@3", "2:1@6"}},
                    ItemsCase{"SingleItemAtTheInitialDelay", 1, 7, 0.2F, {"0:1@4"}},
                    ItemsCase{"NoItems", 0, 7, 0.0F, {}}, ItemsCase{"NoRoom", 5, 0, 0.0F, {}}),
    [](const testing::TestParamInfo<ItemsCase>& info) { return std::string(info.param.name); });

}  // namespace
