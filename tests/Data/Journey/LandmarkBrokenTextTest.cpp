/*
 * Checks which text GetBrokenText shows for the broken landmark lm3. One test walks the fallback
 * from the breaking task's term to the landmark's, the general one and the obstructed one; the
 * others check the choice between the plain and the nofix wording, which depends on the unlocked
 * repairing tasks. Each case sets up the progress, breaks lm3 and fills the shared localization
 * table before it asks for the text.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Data/Journey/LandmarkConfig.h"
#include "Data/Journey/RegionFixture.h"
#include "Platform/Localization/Localization.h"

using namespace journey_test;

namespace {

// The broken-landmark message over the player's own region: lm3 is broken, maybe by a task, and the region
// may hold tasks that repair it.
class LandmarkBrokenTextTest : public RegionTest {
protected:
    // Every term the message falls back along; an empty text stands for a missing translation.
    struct Texts {
        std::string taskBroken, taskNoFix, landmarkBroken, landmarkNoFix, generalBroken, generalNoFix, obstructed;
    };

    // All seven terms are written on each call, the empty ones too, because the table is static
    // and a text from an earlier case would otherwise hide a fallback. The first two terms contain
    // the id "breaker", so a breaking task needs that id to be found.
    static void Translate(const Texts& texts) {
        loc::Localization::AddTerms("en-US", {{"Tasks/taskTitle_breaker_broken", texts.taskBroken},
                                              {"Tasks/taskTitle_breaker_broken_nofix", texts.taskNoFix},
                                              {"Landmarks/tileName_lm3_broken", texts.landmarkBroken},
                                              {"Landmarks/tileName_lm3_broken_nofix", texts.landmarkNoFix},
                                              {"Landmarks/tileName_broken", texts.generalBroken},
                                              {"Landmarks/tileName_broken_nofix", texts.generalNoFix},
                                              {"Tasks/taskTitle_obstructed", texts.obstructed}});
        loc::Localization::SetCurrentLanguage("en-US");
    }

    // A task that repairs lm3 once five gems are collected.
    static std::shared_ptr<TaskData> Fixer(const std::string& id) {
        // The task itself stands at lm2: it counts as a repair because fixesLandmarks names lm3,
        // not because of where it is done.
        auto task = Def(id, "pickup", {"lm2"});
        task->EditRare().fixesLandmarks = std::vector<std::string>{"lm3"};
        // With nothing collected yet the goal of five keeps the task unfinished, as a repair still
        // to come must be.
        task->goal = std::make_shared<TaskCurrentAmountCondition>(5);
        return task;
    }
};

TEST_F(LandmarkBrokenTextTest, FallsBackFromTheBreakingTaskToTheLandmarkToTheGeneralText) {
    const Texts all{"task", "task nofix", "landmark", "landmark nofix", "general", "general nofix", "obstructed"};
    struct Case {
        const char* name;
        bool brokenByTask;
        Texts texts;
        const char* shown;
    };
    // No case has a repairing task, so the nofix wording is expected throughout. The fallback
    // never crosses to the other wording: with only the plain texts "task", "landmark" and
    // "general" filled, the result is "obstructed". With no text at all it is an empty string, not
    // the term's name.
    const Case cases[] = {
        {"the breaking task's own text", true, all, "task nofix"},
        {"no breaking task: the landmark's", false, all, "landmark nofix"},
        {"the task has no text", true, {"", "", "landmark", "landmark nofix", "general", "general nofix", "x"},
         "landmark nofix"},
        {"only the general text", true, {"", "", "", "", "general", "general nofix", "x"}, "general nofix"},
        {"texts of the other state only", true, {"task", "", "landmark", "", "general", "", "obstructed"},
         "obstructed"},
        {"nothing translated", true, {"", "", "", "", "", "", ""}, ""},
    };
    for (const Case& c : cases) {
        auto breaker = Def("breaker", "pickup", {"lm3"});
        Progress({breaker});
        const auto lm3 = region_->GetLandmark("lm3");
        // A null task still counts as a break but leaves no breaking task, so the search starts at
        // the landmark's own text.
        lm3->IncBrokenCounter(c.brokenByTask ? breaker : nullptr);
        Translate(c.texts);
        EXPECT_EQ(lm3->GetBrokenText(region_.get(), User().CurrentRegion.get()), c.shown) << c.name;
    }
}

TEST_F(LandmarkBrokenTextTest, SaysWhetherTheTasksAtHandCanRepairEveryBreak) {
    struct Case {
        const char* name;
        int brokenCounter;
        int unlockedFixers;
        bool fixerDone;
        const char* shown;
    };
    // The repairs must cover the number of breaks: one unlocked fixer against a counter of 2 still
    // reads "cannot be fixed yet", and two fixers turn it into "being fixed".
    const Case cases[] = {
        {"no repairing task", 1, 0, false, "cannot be fixed yet"},
        {"one repair for one break", 1, 1, false, "being fixed"},
        {"one repair for two breaks", 2, 1, false, "cannot be fixed yet"},
        {"two repairs for two breaks", 2, 2, false, "being fixed"},
        {"the repairing task is finished", 1, 1, true, "cannot be fixed yet"},
    };
    for (const Case& c : cases) {
        auto first = Fixer("fix1");
        auto second = Fixer("fix2");
        auto progress = Progress({first, second});
        // Both fixers are always configured in the region, but only the first ones are unlocked.
        // With zero unlocked the message stays at nofix, so a configured task alone is no repair.
        for (int i = 0; i < c.unlockedFixers; ++i) {
            Unlocked(*progress, i == 0 ? first : second);
        }
        if (c.fixerDone) {
            // Cleared after unlocking, so the progress still holds the task, yet it no longer
            // counts as a repair.
            first->goal = nullptr;  // without a goal a task is completed
        }
        // Setting the counter directly leaves no breaking task, so only the two landmark texts
        // filled below come into play.
        region_->GetLandmark("lm3")->brokenCounter = c.brokenCounter;
        Translate({"", "", "being fixed", "cannot be fixed yet", "", "", ""});
        // The first argument may be null here: the repairing tasks are counted from the player's
        // region, which is the second argument.
        EXPECT_EQ(region_->GetLandmark("lm3")->GetBrokenText(nullptr, User().CurrentRegion.get()), c.shown) << c.name;
    }
}

TEST_F(LandmarkBrokenTextTest, WithoutARegionNoTaskCanRepairTheLandmark) {
    Progress({Fixer("fix1")});
    // The region config with its fixer is still passed first, but without a player region there
    // are no unlocked tasks to count, so the nofix text is the answer.
    User().CurrentRegion = nullptr;
    region_->GetLandmark("lm3")->brokenCounter = 1;
    Translate({"", "", "being fixed", "cannot be fixed yet", "", "", ""});
    EXPECT_EQ(region_->GetLandmark("lm3")->GetBrokenText(region_.get(), User().CurrentRegion.get()),
              "cannot be fixed yet");
}

}  // namespace
