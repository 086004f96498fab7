// Story mode on the hub made from its table: the skip button's fade and press, the skip behind the clouds, the
// journal's buttons, which taps the story buttons keep from the dialogue, and the buttons' scale.
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Input.h"
#include "Platform/Engine/Routine.h"
#include "Platform/Engine/Transform.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Interaction.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Story/TaskAnimationDirector.h"
#include "UI/HubFixture.h"
#include "Utilities/CoroutineManager.h"
#include "Utilities/Transforms.h"

namespace {

class UIControllerStoryTest : public uitest::HubTest {
protected:
    // A story plays in story mode, as a landmark's story starts; its finish counts its runs.
    void PlayAStory() {
        director_ = TaskAnimationDirector::CreateInstance();
        CoroutineManager::StartRoutine(director_->LoadAnimation("welcome", [this]() -> engine::Routine {
            ++finished_;
            co_return;
        }));
        Frames(1);
        hub_->StartStory();
    }

    ui::CanvasGroup& SkipGroup() const { return *hub_->m_SkipButtonCanvasGroup; }
    static void PointAt(const ui::Button& button) {
        engine::Input::SetMousePosition(Transforms::CenterOf(&button));
    }

    TaskAnimationDirector* director_ = nullptr;
    int finished_ = 0;
};

TEST_F(UIControllerStoryTest, TheSkipButtonFadesInAndASkipBeforeItIsFullyInIsIgnored) {
    PlayAStory();
    EXPECT_TRUE(SkipGroup().gameObject()->activeSelf());
    EXPECT_FALSE(hub_->TopBar->IsShowing);
    Advance(0.1F);
    EXPECT_LT(SkipGroup().alpha(), 1.0F);
    ui::Click(*hub_->m_SkipButton);
    Frames(2);
    EXPECT_FALSE(hub_->IsSkipping);
    Advance(0.3F);
    EXPECT_EQ(SkipGroup().alpha(), 1.0F);
    EXPECT_GT(hub_->SkipTimer, 0.3F) << "the skip timer counts from the story's start";
    EXPECT_EQ(finished_, 0);
}

TEST_F(UIControllerStoryTest, ASkipCoversTheJumpWithCloudsAndEndsTheStory) {
    PlayAStory();
    Advance(0.5F);
    ui::Click(*hub_->m_SkipButton);
    Frames(2);
    EXPECT_TRUE(hub_->IsSkipping);
    ASSERT_NE(hub_->CloudTransition(), nullptr);
    EXPECT_TRUE(hub_->CloudTransition()->gameObject()->activeInHierarchy());
    Advance(5.0F);
    EXPECT_EQ(finished_, 1);
    EXPECT_FALSE(director_->HasAnimationInPlayingState());
    EXPECT_FALSE(hub_->IsSkipping);
    EXPECT_EQ(hub_->SkipTimer, -1.0F);
    EXPECT_FALSE(hub_->CloudTransition()->gameObject()->activeInHierarchy());
}

TEST_F(UIControllerStoryTest, SkipAndStopDoNothingWithoutAStoryDirector) {
    hub_->ConfigureSkipButton(true, false, false);
    Frames(2);
    ui::Click(*hub_->m_SkipButton);
    hub_->OnStopStory();
    Frames(2);
    EXPECT_FALSE(hub_->IsSkipping);
    EXPECT_EQ(hub_->CloudTransition(), nullptr);
}

TEST_F(UIControllerStoryTest, AJournalStoryShowsTheSkipGroupAtOnceBeforeItFadesOut) {
    TaskAnimationDirector::CreateInstance()->IsPlayingJournalMode = true;
    SkipGroup().SetAlpha(0.0F);
    hub_->ConfigureSkipButton(false, true, true);
    EXPECT_EQ(SkipGroup().alpha(), 1.0F);
    EXPECT_TRUE(SkipGroup().gameObject()->activeSelf());
    EXPECT_TRUE(hub_->m_JournalNextButton->gameObject()->activeInHierarchy());
    Advance(0.15F);
    EXPECT_GT(SkipGroup().alpha(), 0.0F);
    Advance(0.25F);
    EXPECT_EQ(SkipGroup().alpha(), 0.0F);
    EXPECT_FALSE(SkipGroup().gameObject()->activeSelf());
}

TEST_F(UIControllerStoryTest, BetweenJournalStoriesTheSkipButtonReadsNextStory) {
    hub_->SetNextStoryButtonEnabled(true);
    EXPECT_EQ(hub_->m_SkipButtonLabel->text(), "Next story");
    EXPECT_TRUE(hub_->m_StopStoryButton->gameObject()->activeSelf());
    EXPECT_TRUE(hub_->m_JournalScreenshotButton->gameObject()->activeSelf());
    hub_->SetNextStoryButtonEnabled(false);
    EXPECT_EQ(hub_->m_SkipButtonLabel->text(), "Skip");
    EXPECT_FALSE(hub_->m_StopStoryButton->gameObject()->activeSelf());
}

TEST_F(UIControllerStoryTest, TheSkipButtonIsAsWideAsItsLabelAndItsMargins) {
    hub_->ConfigureSkipButton(true, false, false);
    const float label = hub_->m_SkipButtonLabel->preferredWidth();
    EXPECT_GT(label, 0.0F);
    EXPECT_EQ(hub_->m_SkipButtonLabel->rectTransform()->sizeDelta().x, label);
    EXPECT_EQ(Transforms::GetRectTransform(hub_->m_SkipButton.Get())->sizeDelta().x, label + 60.0F);
}

// A tap on a story button is the button's, never the dialogue's; any other tap goes on with the dialogue.
TEST_F(UIControllerStoryTest, OnlyATapOnAStoryButtonThatCanBePressedIsKeptFromTheDialogue) {
    struct Case {
        const char* where;
        std::function<void(UIController&)> arrange;
        bool inside;
    };
    const auto skip = [](UIController& hub) { PointAt(*hub.m_SkipButton); };
    const Case cases[] = {
        {"on the skip button", skip, true},
        {"on the stop button",
         [](UIController& hub) {
             hub.SetNextStoryButtonEnabled(true);
             PointAt(*hub.m_StopStoryButton);
         },
         true},
        {"on the screenshot button",
         [](UIController& hub) {
             hub.SetNextStoryButtonEnabled(true);
             hub.m_JournalPuzzleSceneUI->SetActive(true);
             PointAt(*hub.m_JournalScreenshotButton);
         },
         true},
        {"beside the buttons", [](UIController&) { engine::Input::SetMousePosition({5.0F, 5.0F}); }, false},
        {"on a skip button gone",
         [skip](UIController& hub) {
             skip(hub);
             hub.m_SkipButtonCanvasGroup->gameObject()->SetActive(false);
         },
         false},
        {"on a skip button switched off",
         [skip](UIController& hub) {
             skip(hub);
             hub.m_SkipButton->SetInteractable(false);
         },
         false},
        {"on a stop button away", [](UIController& hub) { PointAt(*hub.m_StopStoryButton); }, false},
    };
    for (const Case& c : cases) {
        hub_->ConfigureSkipButton(true, false, false);
        hub_->SetNextStoryButtonEnabled(false);
        hub_->m_SkipButton->SetInteractable(true);
        Frames(1);
        c.arrange(*hub_);
        EXPECT_EQ(hub_->ClickedInsideStoryUI(), c.inside) << c.where;
    }
}

TEST(UIControllerStoryScaleTest, TheStoryButtonsGrowOnlyOnScreensWiderThanNineBySixteen) {
    struct Case {
        float ratioPercentage;
        float scale;
    };
    const Case cases[] = {{100.0F, 1.0F}, {140.0F, 1.0F}, {0.0F, 1.35F},
                          {80.0F, 1.175F}, {-50.0F, 1.35F}, {99.9F, 1.0F + 0.35F * 60.1F / 160.0F}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(UIController::StoryButtonScale(c.ratioPercentage), c.scale) << c.ratioPercentage;
    }
}

}  // namespace
