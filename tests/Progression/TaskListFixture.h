/*
 * Builds the hub, region and unlocked tasks that the task list tests start from, and gives them
 * short ways to open the list and look into it. SetUp makes the hub first and fills the progress
 * afterwards; a test then changes tasks, flags or currency before it calls OpenList, because the
 * list takes its sections from the state at that moment. The play action is replaced by a counter,
 * so plays_ tells how often a play went through. Row pointers and section ids describe the list as
 * last opened and have to be fetched again after another opening or a close.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Data/Economy/Resource.h"
#include "Data/Journey/PlayerTask.h"
#include "Data/Journey/RegionFixture.h"
#include "Data/Player/StateFlagManager.h"
#include "Gameplay/GameplayScreens.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Interaction.h"
#include "Progression/ProgressionScreens.h"
#include "Progression/TaskIndicators.h"
#include "Progression/TaskListManager.h"
#include "Progression/TaskListSection.h"
#include "Progression/TaskWidget.h"
#include "UI/MainUIWidgetsNodes.h"
#include "UI/TextFloater.h"
#include "Platform/UI/Text.h"
#include "Platform/Engine/Transform.h"
#include "UI/UIController.h"
#include "UI/UIScreens.h"
#include "Utilities/Screens/ScreenLoader.h"

// The hub as the start-up makes it, the train at lm1, quest "q1" with two tasks there and a plain task "here"
// at lm1; "q1_a" is the active task.
class TaskListManagerTest : public RegionTest {
protected:
    UIController* hub_ = nullptr;
    std::shared_ptr<RegionPlayerData> progress_;
    int plays_ = 0;

    void SetUp() override {
        RegionTest::SetUp();
        RegisterUIScreens();
        RegisterGameplayScreens();
        RegisterProgressionScreens();
        ScreenLoader::Make(kMainUIWidgets, nullptr);
        hub_ = UIController::Instance();
        ASSERT_NE(hub_, nullptr);
        hub_->StartOfTheGame();
        host_.Frames(1);
        UIController::SetPlayAction([this] { ++plays_; });
        progress_ = Progress({Quest("q1_a"), Quest("q1_b"), Plain("here"), HeldBack("later")});
        progress_->currentLandmark = "lm1";
        // "later" is unlocked like the rest: being held back keeps a task from being played, not
        // from having a row.
        for (const auto& definition : region_->tasks) {
            Unlocked(*progress_, definition);
        }
        progress_->currentActiveTask = "q1_a";
    }

    static std::shared_ptr<TaskData> Plain(const std::string& id) {
        auto definition = Def(id, "pickup", {"lm1"});
        SetCompletedAndHeldBack(*definition, false, false);
        return definition;
    }
    static std::shared_ptr<TaskData> Quest(const std::string& id) {
        auto definition = Plain(id);
        definition->questTaskId = "q1";
        return definition;
    }
    static std::shared_ptr<TaskData> HeldBack(const std::string& id) {
        auto definition = Def(id, "pickup", {"lm1"});
        SetCompletedAndHeldBack(*definition, false, true);
        return definition;
    }

    TaskListManager& OpenList() {
        TaskListManager* list = hub_->LoadTaskList();
        EXPECT_NE(list, nullptr);
        // Opened without its slide, so no frame has to pass before a test reads the sections.
        list->Open(false, false);
        return *list;
    }

    static TaskWidget* RowOf(const TaskListManager& list, const std::string& taskId) {
        for (TaskWidget* row : list.AllTaskWidgets()) {
            if (row->Task() != nullptr && row->Task()->id == taskId) {
                return row;
            }
        }
        // No row is an ordinary answer: tests use it to show that a task is not listed.
        return nullptr;
    }

    static std::vector<std::string> SectionIds(const TaskListManager& list) {
        std::vector<std::string> ids;
        for (const auto& section : list.Sections()) {
            ids.push_back(section->SectionId());
        }
        return ids;
    }
};
