/*
 * Drives a Lockable set through its holders and checks what its callbacks hear: one call when the
 * first holder locks, one when the last lets go, none in between. Recorder turns those calls into
 * a short string and answers the permission questions, so a test compares whole histories at once.
 * The scripted cases run two holders through lock, unlock, dispose and destroy. The tests after
 * them cover lifetimes, such as a set that dies before its holders or inside its own callback, and
 * a LockHolder run on bare functions.
 */
#include "Utilities/Lockable.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <sstream>
#include <string>

namespace {

// Transitions as text: "+" / "-" for OnLockedChanged(true / false), "L" / "U" for OnLocked / OnUnlocked.
struct Recorder {
    std::string transitions;
    bool allowLock = true;
    bool allowUnlock = true;

    // The lambdas capture this recorder by address, so it must stay in place and outlive the set;
    // the tests declare it first for that reason. The two flags are read at each question, not
    // when the set is built.
    Lockable MakeWithChangedCallback() {
        return Lockable([this] { return allowLock; }, [this] { return allowUnlock; },
                        [this](bool locked) { transitions += locked ? "+" : "-"; });
    }
};

TEST(LockableTest, TheSetReportsOnlyFirstLockAndLastUnlock) {
    Recorder changed;
    Lockable bySwitch = changed.MakeWithChangedCallback();
    std::string transitions;
    // Null permission functions refuse nothing: this set still locks and unlocks.
    Lockable byPair(nullptr, nullptr, [&] { transitions += "L"; }, [&] { transitions += "U"; });
    for (Lockable* set : {&bySwitch, &byPair}) {
        auto first = set->CreateLockHolder(false);
        auto second = set->CreateLockHolder(false);
        first->Lock("intro");
        second->Lock();
        // The second holder still holds here, so this unlock must reach no callback. The whole
        // history stays "+-" and "LU".
        first->Unlock();
        EXPECT_FALSE(first->Locked());
        EXPECT_TRUE(second->Locked());
        second->Unlock();
    }
    EXPECT_EQ(changed.transitions, "+-");
    EXPECT_EQ(transitions, "LU");
}

// A script of steps on two holders A and B of one set: "A+" lock, "A-" unlock, "Ad" dispose, "Ax" destroy.
struct ScriptCase {
    const char* name;
    bool allowLock;
    bool allowUnlock;
    const char* script;
    const char* transitions;
    bool aLocked;  // when A still exists
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ScriptCase. A failing case then prints its name and script.
void PrintTo(const ScriptCase& c, std::ostream* os) { *os << c.name << ": " << c.script; }

class LockScriptTest : public ::testing::TestWithParam<ScriptCase> {};

TEST_P(LockScriptTest, FollowsTheScript) {
    const ScriptCase& c = GetParam();
    Recorder recorder{"", c.allowLock, c.allowUnlock};
    Lockable set = recorder.MakeWithChangedCallback();
    std::map<char, std::unique_ptr<LockHolder>> holders;
    holders['A'] = set.CreateLockHolder(false);
    holders['B'] = set.CreateLockHolder(false);
    std::istringstream steps(c.script);
    for (std::string step; steps >> step;) {
        // Indexing the map with an unknown letter inserts a null holder, and "Ax" leaves a null
        // one behind. The assertion therefore stops a script that goes on using a missing holder.
        LockHolder* holder = holders[step[0]].get();
        ASSERT_NE(holder, nullptr) << step;
        switch (step[1]) {
            case '+': holder->Lock(); break;
            case '-': holder->Unlock(); break;
            case 'd': holder->Dispose(); break;
            case 'x': holders[step[0]].reset(); break;
        }
    }
    EXPECT_EQ(recorder.transitions, c.transitions);
    // After "Ax" the slot is null and aLocked is not read, so its value in those rows has no
    // meaning.
    if (holders['A']) {
        EXPECT_EQ(holders['A']->Locked(), c.aLocked);
    }
}

// In "A+ B+ B- A+" A reports "+", B comes and goes unreported, and the repeated A+ changes
// nothing, which leaves "+". A refused unlock binds Unlock and Dispose but not destruction: "A+
// Ax" gives "+-" even with allowUnlock false. In "A+ Ad A+ B+" the disposed A ignores its second
// lock, so the last "+" comes from B.
INSTANTIATE_TEST_SUITE_P(
    Holders, LockScriptTest,
    ::testing::Values(
        ScriptCase{"LockingTwiceCountsOnce", true, true, "A+ A+ A-", "+-", false},
        ScriptCase{"TwoHolders", true, true, "A+ B+ A- B-", "+-", false},
        ScriptCase{"TheLastHolderFrees", true, true, "A+ B+ B- A+", "+", true},
        ScriptCase{"UnlockingWhatIsNotHeld", true, true, "A- B+ A-", "+", false},
        ScriptCase{"RefusedLock", false, true, "A+ B+", "", false},
        ScriptCase{"RefusedUnlock", true, false, "A+ A-", "+", true},
        ScriptCase{"DroppedWhileLocked", true, true, "A+ Ax", "+-", false},
        ScriptCase{"DroppedWhileOthersHold", true, true, "A+ B+ Ax B-", "+-", false},
        ScriptCase{"DroppedWhileUnlockIsRefused", true, false, "A+ Ax", "+-", false},
        ScriptCase{"DisposeFrees", true, true, "A+ Ad", "+-", false},
        ScriptCase{"LockAfterDisposeDoesNothing", true, true, "A+ Ad A+ B+", "+-+", false},
        ScriptCase{"DisposeUnderRefusedUnlockHoldsUntilDropped", true, false, "A+ Ad A- A+", "+", true},
        ScriptCase{"DisposedHolderLeavesWhenDropped", true, false, "A+ Ad Ax", "+-", false},
        ScriptCase{"DroppingAnUnlockedHolder", true, true, "Ax B+", "+", false}),
    [](const ::testing::TestParamInfo<ScriptCase>& info) { return std::string(info.param.name); });

// Asking for a locked holder passes the same permission check as Lock. A refusal still returns a
// holder, just an unlocked one, and reports nothing.
TEST(LockableTest, APreLockedHolderLocksAtOnceUnlessRefused) {
    Recorder recorder;
    Lockable set = recorder.MakeWithChangedCallback();
    auto granted = set.CreateLockHolder(true);
    EXPECT_TRUE(granted->Locked());
    EXPECT_EQ(recorder.transitions, "+");

    Recorder refusing{"", false, true};
    Lockable vetoed = refusing.MakeWithChangedCallback();
    auto refused = vetoed.CreateLockHolder(true);
    EXPECT_FALSE(refused->Locked());
    EXPECT_EQ(refusing.transitions, "");
}

TEST(LockableTest, AHolderOutlivesItsSet) {
    Recorder recorder;
    auto set = std::make_unique<Lockable>(nullptr, nullptr, [&](bool locked) { recorder.transitions += locked ? "+" : "-"; });
    auto locked = set->CreateLockHolder(true);
    auto unlocked = set->CreateLockHolder(false);
    // The set goes while one holder is locked, and this reports no "-": the history checked at the
    // end is still "+".
    set.reset();
    unlocked->Lock();
    EXPECT_FALSE(unlocked->Locked()) << "there is no set left to hold";
    // Letting go needs no set, whereas the new lock above is refused without one.
    locked->Unlock();
    EXPECT_FALSE(locked->Locked());
    unlocked.reset();
    locked.reset();
    EXPECT_EQ(recorder.transitions, "+");
}

TEST(LockableTest, ALockedHolderOfADestroyedSetCanBeDropped) {
    auto set = std::make_unique<Lockable>(nullptr, nullptr, nullptr);
    auto holder = set->CreateLockHolder(true);
    set.reset();
    // The holder keeps its own locked state after the set is gone, so dropping it must not call
    // back into the set.
    EXPECT_TRUE(holder->Locked());
    holder.reset();
}

TEST(LockableTest, ACallbackMayDestroyTheSet) {
    std::unique_ptr<Lockable> set;
    // The pointer is declared empty first so that the lambda can refer to it. Unlock then destroys
    // the set while the set's own callback is still running, and the holder must finish unlocking
    // without touching it.
    set = std::make_unique<Lockable>(nullptr, nullptr, nullptr, [&] { set.reset(); });
    auto holder = set->CreateLockHolder(true);
    holder->Unlock();
    EXPECT_EQ(set, nullptr);
    EXPECT_FALSE(holder->Locked());
}

TEST(LockableTest, HolderLockedAddsEachHolderOnce) {
    Recorder recorder;
    Lockable set = recorder.MakeWithChangedCallback();
    ILockHolder outside;
    // The set tracks which holders are locked rather than counting calls. If the repeated true
    // counted twice, two false calls would be needed before the "-"; here the first one frees the
    // set and the second finds nothing to remove.
    set.HolderLocked(outside, true);
    set.HolderLocked(outside, true);
    set.HolderLocked(outside, false);
    set.HolderLocked(outside, false);
    EXPECT_EQ(recorder.transitions, "+-");
}

TEST(LockHolderTest, KeepsWhatTheFunctionsGrantAndAsksOnlyForChanges) {
    int asked = 0;
    bool grant = true;
    // Both functions share one counter and one answer. The questions add up as follows: the first
    // SetLocked(true) makes 1, the refused Unlock 2 and Dispose 3. Setting the state it already
    // has, or locking after disposal, asks nothing.
    LockHolder holder([&](ILockHolder&) { ++asked; return grant; },
                      [&](ILockHolder&) { ++asked; return grant; });
    holder.SetLocked(false);
    EXPECT_EQ(asked, 0);
    holder.SetLocked(true);
    holder.SetLocked(true);
    EXPECT_TRUE(holder.Locked());
    EXPECT_EQ(asked, 1);
    grant = false;
    holder.Unlock();
    EXPECT_TRUE(holder.Locked()) << "a refused unlock keeps the holder locked";
    grant = true;
    holder.Dispose();
    EXPECT_FALSE(holder.Locked());
    holder.Lock();
    EXPECT_FALSE(holder.Locked());
    EXPECT_EQ(asked, 3);
}

}  // namespace
