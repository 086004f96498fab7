/*
 * Asks a PlayerTask, or the region progress around it, for its currency sprite, list section,
 * last-quest-task answer, travel block and background music, and compares each answer with a table
 * of cases. Most tests build region progress through the Region helper, which puts the train at
 * lm1, and then unlock a definition in it to get the player's task. Definition fields are read
 * through the shared Task pointer, so a test may change them after linking. The music tests also
 * need the mixer and the clips registered before the audio service is created, because
 * StartBackgroundMusic works through that service.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Data/Journey/PlayerTask.h"
#include "Data/Journey/RegionFixture.h"
#include "Platform/Assets/Addressables.h"
#include "Platform/Audio/AudioClip.h"
#include "Platform/Audio/AudioMixer.h"
#include "Utilities/AudioManager.h"

using namespace journey_test;

namespace {

// The small questions the task list and the level screens ask of a task, over the player's own region
// (lm1 to lm6 and a train landmark).
class PlayerTaskQueriesTest : public RegionTest {
protected:
    // Progress has to run first: the train landmark is then added to region_, where the music test
    // finds it through GetLandmark("train"). Making lm1 the current landmark is what gives "here"
    // its meaning in the tests below.
    std::shared_ptr<RegionPlayerData> Region(std::vector<std::shared_ptr<TaskData>> tasks) {
        auto progress = Progress(std::move(tasks));
        region_->landmarks.push_back(Landmark(std::string(LandmarkConfig::Train)));
        progress->SetCurrentLandmark("lm1");
        return progress;
    }

    // The amount goal of 5 keeps an unlocked task open until a test sets currentAmount to 5. A
    // task with no goal counts as completed at once, which would hide the difference between open
    // and done.
    static std::shared_ptr<TaskData> InQuest(const std::string& id, const std::string& quest) {
        auto task = Def(id, "pickup", {"lm2"});
        task->questTaskId = quest;
        task->goal = std::make_shared<TaskCurrentAmountCondition>(5);
        return task;
    }

    // A running sound service whose clips all exist.
    static AudioManager& Audio(const std::vector<std::string>& music) {
        // The mixer and the clips are registered before CreateInstance, so they are already there
        // when the service starts.
        assets::Addressables::RegisterAsset(
            "AudioMixer", std::make_shared<engine::AudioMixer>(
                              "AudioMixer", std::vector<std::string>{"SFX", "Ambience", "Music"},
                              std::vector<std::string>{"musicVolume", "sfxVolume", "ambienceVolume"}));
        for (const auto& clip : music) {
            // The asset is keyed by ResourcePath with the "Music/" prefix, while tests and
            // landmarks name the clip by its bare name, such as "own".
            assets::Addressables::RegisterAsset(AudioManager::ResourcePath("Music/" + clip),
                                                std::make_shared<engine::AudioClip>(clip, 10.0f));
        }
        return *AudioManager::CreateInstance();
    }
};

TEST_F(PlayerTaskQueriesTest, TheCurrencySpriteShowsWhatTheTaskCollects) {
    struct Case {
        const char* type;
        const char* collection;
        const char* sprite;
    };
    // Sticker and treasure tasks build the path from the collection id, and travel has a fixed
    // sprite. The pickup row has a collection set and still expects the gem, so the type decides
    // and not the presence of a collection.
    const Case cases[] = {
        {"sticker", "flowers", "collections/flowers/icon"},
        {"treasure", "chests", "collections/chests/icon"},
        {"travel", "", "collections/track"},
        {"story", "", "collections/gem"},
        {"pickup", "flowers", "collections/gem"},
    };
    for (const Case& c : cases) {
        PlayerTask task;
        // The collection id is set after linking, so the sprite has to be worked out from the
        // definition when asked and not at link time.
        task.LinkTaskData(Def("t", c.type, {"lm1"}), false);
        task.Task->collectionId = c.collection;
        EXPECT_EQ(task.GetCurrencySpriteName(), c.sprite) << c.type;
    }
    EXPECT_EQ(PlayerTask().GetCurrencySpriteName(), "collections/gem") << "no definition";
}

TEST_F(PlayerTaskQueriesTest, TheTaskListFilesATaskUnderItsQuestElseWhereItCanBePlayed) {
    struct Case {
        const char* name;
        std::string quest;
        std::vector<std::string> landmarks;
        const char* section;
    };
    // A quest id wins even when the task is played at lm4, away from the train. Without a quest,
    // the landmark where the task can be played now is chosen, not the first one listed: {"lm4",
    // "lm1"} gives lm1 because the train stands there. An empty result means no section.
    const Case cases[] = {
        {"a quest task", "q_mill", {"lm1"}, "q_mill"},
        {"a quest task played elsewhere", "q_mill", {"lm4"}, "q_mill"},
        {"at the train's landmark", "", {"lm4", "lm1"}, "lm1"},
        {"on the train", "", {"train"}, "train"},
        {"not playable here", "", {"lm4"}, ""},
    };
    for (const Case& c : cases) {
        auto definition = Def("t", "pickup", c.landmarks);
        definition->questTaskId = c.quest;
        auto progress = Region({definition});
        EXPECT_EQ(Unlocked(*progress, definition)->GetTaskListSectionLandmarkID(), c.section) << c.name;
    }
}

TEST_F(PlayerTaskQueriesTest, TheLastQuestTaskIsTheOneEveryOtherTaskOfTheQuestIsDoneFor) {
    struct Case {
        const char* name;
        std::vector<std::string> claimed;
        bool otherUnlockedAndDone;
        bool last;
    };
    // Quest q holds a, t and b, and the question is put to t. Each of the other two must be either
    // claimed or unlocked with its goal met, so a claimed plus b at 5 of 5 is enough. t itself is
    // never advanced, so its own progress does not enter the answer, and neither does "elsewhere",
    // which belongs to quest p.
    const Case cases[] = {
        {"nothing done", {}, false, false},
        {"one other claimed, one open", {"a"}, false, false},
        {"one claimed, the other done but unclaimed", {"a"}, true, true},
        {"both others claimed", {"a", "b"}, false, true},
        {"only a task of another quest claimed", {"elsewhere"}, false, false},
    };
    for (const Case& c : cases) {
        auto task = InQuest("t", "q");
        auto other = InQuest("b", "q");
        auto progress = Region({InQuest("a", "q"), task, other, InQuest("elsewhere", "p")});
        auto pTask = Unlocked(*progress, task);
        for (const auto& id : c.claimed) {
            progress->AddCompletedTask(id);
        }
        if (c.otherUnlockedAndDone) {
            // Reaching the goal without AddCompletedTask leaves b done but unclaimed, the state a
            // player is in before collecting the reward.
            Unlocked(*progress, other)->status.currentAmount = 5;
        }
        EXPECT_EQ(pTask->IsLastQuestTask(), c.last) << c.name;
    }
}

TEST_F(PlayerTaskQueriesTest, ATaskOutsideAQuestOrRegionIsNoLastQuestTask) {
    auto alone = InQuest("t", "q");
    auto progress = Region({alone});
    EXPECT_TRUE(Unlocked(*progress, alone)->IsLastQuestTask()) << "the quest's only task";

    auto noQuest = InQuest("n", "");
    // Called for its effect on the player's regions; the returned progress is not needed.
    Region({noQuest});
    PlayerTask task;
    task.LinkTaskData(noQuest, false);
    EXPECT_FALSE(task.IsLastQuestTask());
    // The definition linked next does have a quest, so the false answer can come only from the
    // absent region progress.
    User().Regions->regions.clear();
    task.LinkTaskData(alone, false);
    EXPECT_FALSE(task.IsLastQuestTask()) << "no region progress";
}

TEST_F(PlayerTaskQueriesTest, TheTrainMayNotLeaveWhileAnOpenCannotTravelTaskWaitsHere) {
    // The defaults describe a task that does block the train, so a row spells out only what
    // differs. The values are positional: {"away", true, "lm2"} changes just the landmark, and
    // reordering the members would change the meaning of the rows.
    struct Shape {
        const char* id;
        bool cantTravel = true;
        const char* landmark = "lm1";
        bool completed = false;
        bool heldBack = false;
    };
    struct Case {
        const char* name;
        std::vector<Shape> tasks;
        std::optional<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"an open task here", {{"stay"}}, "stay"},
        {"the first of two", {{"free", false}, {"first"}, {"second"}}, "first"},
        {"a task that lets the train go", {{"free", false}}, std::nullopt},
        {"a task elsewhere", {{"away", true, "lm2"}}, std::nullopt},
        {"a completed task", {{"done", true, "lm1", true}}, std::nullopt},
        {"a task whose activate conditions are not met", {{"later", true, "lm1", false, true}}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto progress = Region({});
        for (const auto& shape : c.tasks) {
            auto definition = Def(shape.id, "pickup", {shape.landmark});
            definition->EditRare().cantTravel = shape.cantTravel;
            SetCompletedAndHeldBack(*definition, shape.completed, shape.heldBack);
            // Definitions are appended in table order, and the first blocking one is reported, so
            // "first" wins over "second" while "free" is passed over.
            region_->tasks.push_back(definition);
            Unlocked(*progress, definition);
        }
        EXPECT_EQ(progress->GetTaskIdPreventingPlayerTravel(), c.expected);
    }
}

TEST_F(PlayerTaskQueriesTest, TheMusicIsTheTasksElseTheTrainsElseTheLandmarksElseTheTravelsElseTheDefault) {
    struct Case {
        const char* name;
        const char* own;
        const char* train;
        const char* here;
        const char* travelStart;
        const char* travelEnd;
        const char* played;
    };
    // Going down the table, the sources drop away one by one, and the lower ones stay filled in
    // where they must lose. In the third row "here" beats both travel names, and in the fourth
    // "start" beats "end".
    const Case cases[] = {
        {"the task's own", "own", "train", "here", "", "", "own"},
        {"the train's", "", "train", "here", "", "", "train"},
        {"the landmark the train stands at", "", "", "here", "start", "end", "here"},
        {"the travel's start", "", "", "", "start", "end", "start"},
        {"the travel's end", "", "", "", "", "end", "end"},
        {"none anywhere", "", "", "", "", "", "mp_meadows_vacation_stem_01_M"},
    };
    AudioManager& audio = Audio({"own", "train", "here", "start", "end", "mp_meadows_vacation_stem_01_M",
                                 "mp_meadows_vacation_stem_02_M", "mp_meadows_vacation_stem_03_M", "other"});
    for (const Case& c : cases) {
        // The task lists lm4 and the train but not lm1, so the music of lm1 can be chosen only
        // because the train stands there.
        auto definition = Def("t", "pickup", {"lm4", "train"});
        if (*c.own != '\0') {
            definition->EditRare().backgroundMusic = c.own;
        }
        auto progress = Region({definition});
        progress->GetLandmark("train")->backgroundMusic = c.train;
        progress->GetLandmark("lm1")->backgroundMusic = c.here;
        progress->GetLandmark("lm2")->backgroundMusic = c.travelStart;
        progress->GetLandmark("lm3")->backgroundMusic = c.travelEnd;
        progress->travelTask = Travel("lm2", "lm3");
        // Switching to an unrelated clip first keeps the result of the previous row from passing
        // for the result of this one.
        audio.SetBackgroundMusic("other", 0.0f);
        Unlocked(*progress, definition)->StartBackgroundMusic();
        EXPECT_EQ(audio.CurrentBackgroundMusicID(), c.played) << c.name;
    }
}

TEST_F(PlayerTaskQueriesTest, ATravelPlaysItsDestinationsMusic) {
    AudioManager& audio = Audio({"end", "mp_meadows_vacation_stem_01_M", "mp_meadows_vacation_stem_02_M",
                                 "mp_meadows_vacation_stem_03_M"});
    auto progress = Region({});
    // Only the start landmark has music at first, yet the default is expected, which shows that a
    // travel ignores the place it leaves.
    progress->GetLandmark("lm2")->backgroundMusic = "start";
    auto travel = Travel("lm2", "lm3");
    travel->StartBackgroundMusic();
    EXPECT_EQ(audio.CurrentBackgroundMusicID(), "mp_meadows_vacation_stem_01_M") << "the destination has no music";
    progress->GetLandmark("lm3")->backgroundMusic = "end";
    travel->StartBackgroundMusic();
    EXPECT_EQ(audio.CurrentBackgroundMusicID(), "end");
    // The region has lm1 to lm6 only. The lookup for lm9 finds nothing, and the default must
    // replace "end", which is still playing from the step before.
    travel->endLandmark = "lm9";
    travel->StartBackgroundMusic();
    EXPECT_EQ(audio.CurrentBackgroundMusicID(), "mp_meadows_vacation_stem_01_M") << "a destination the region lacks";
}

// Audio is not called here, so no service exists. StartBackgroundMusic has to return quietly even
// though the task names a clip, and must not create the service on demand.
TEST_F(PlayerTaskQueriesTest, WithoutTheSoundServiceNothingPlays) {
    auto definition = Def("t", "pickup", {"lm1"});
    definition->EditRare().backgroundMusic = "own";
    auto progress = Region({definition});
    Unlocked(*progress, definition)->StartBackgroundMusic();
    EXPECT_EQ(AudioManager::Instance(), nullptr);
}

}  // namespace
