#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HubFixture.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Input.h"
#include "Platform/UI/Interaction.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/RectTransformUtility.h"
#include "Platform/UI/Text.h"
#include "PlayFab/PlayFabManager.h"
#include "UI/TopMessageItem.h"
#include "UI/TopMessagesManager.h"

namespace {

// One message's time on screen: the drop in, its stay, the rise out and the gap before the next.
constexpr float kOneMessage = 0.3F + 2.0F + 0.3F + TopMessagesManager::MessageInterval;

class TopMessagesManagerTest : public uitest::HubTest {
protected:
    void SetUp() override {
        HubTest::SetUp();
        manager_ = TopMessagesManager::FindOrCreate();
        ASSERT_NE(manager_, nullptr);
    }

    void Queue(const std::string& text) {
        manager_->AddMessageToShow(text, nullptr, 2.0F, 0.3F, {}, TopMessagesManager::DefaultTemplate);
    }

    std::string Showing() const {
        const TopMessageItem* item = manager_->ActiveItem();
        return item != nullptr && item->m_LabelText ? item->m_LabelText->text() : std::string();
    }

    // The screen point `units` of the banner's own space above its centre.
    engine::Vector2 AboveTheCentre(float units) const {
        const engine::Vector2 centre = ui::ScreenCenterOf(*manager_->ActiveItem()->gameObject());
        engine::Vector2 low{};
        engine::Vector2 high{};
        ui::RectTransform& rect = manager_->ActiveItem()->RectTransform();
        ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, centre, low);
        ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, {centre.x, centre.y + 100.0F}, high);
        return {centre.x, centre.y + units * 100.0F / (high.y - low.y)};
    }

    void Press(engine::Vector2 at) {
        engine::Input::SetMousePosition(at);
        engine::Input::PressMouseButton(0);
        Frames(1);
    }
    void Release(engine::Vector2 at) {
        engine::Input::SetMousePosition(at);
        engine::Input::ReleaseMouseButton(0);
        Frames(1);
    }

    TopMessagesManager* manager_ = nullptr;
};

TEST_F(TopMessagesManagerTest, ThreeMessagesShowOneAfterTheOtherEachForItsTime) {
    Queue("one");
    Queue("two");
    Queue("three");
    Frames(3);
    EXPECT_EQ(Showing(), "one");
    EXPECT_EQ(manager_->QueuedCount(), 2u);
    Advance(kOneMessage - 0.1F);
    EXPECT_EQ(Showing(), "one");
    Advance(0.2F);
    EXPECT_EQ(Showing(), "two");
    Advance(kOneMessage);
    EXPECT_EQ(Showing(), "three");
    Advance(kOneMessage);
    EXPECT_EQ(manager_->ActiveItem(), nullptr);
}

TEST_F(TopMessagesManagerTest, ASwipeUpSlidesTheBannerOutAndADoubleTapRemovesItAtOnce) {
    Queue("swiped");
    Queue("tapped");
    Queue("last");
    Frames(3);
    Advance(0.4F);
    ASSERT_EQ(Showing(), "swiped");
    Press(AboveTheCentre(0));
    Release(AboveTheCentre(40));
    EXPECT_EQ(Showing(), "swiped") << "a short drag is no swipe";
    Advance(0.5F);
    Press(AboveTheCentre(0));
    Release(AboveTheCentre(60));
    EXPECT_EQ(Showing(), "swiped") << "it slides out first";
    Advance(0.3F + TopMessagesManager::CancelPauseSeconds + 0.1F);
    ASSERT_EQ(Showing(), "tapped");
    Advance(0.4F);
    Press(AboveTheCentre(0));
    Release(AboveTheCentre(0));
    EXPECT_EQ(Showing(), "tapped") << "one tap does nothing";
    Press(AboveTheCentre(0));
    Release(AboveTheCentre(0));
    EXPECT_EQ(Showing(), "last");
}

TEST_F(TopMessagesManagerTest, APressBelowTheBannerIsIgnored) {
    Queue("kept");
    Frames(3);
    Advance(0.4F);
    ASSERT_EQ(Showing(), "kept");
    for (int tap = 0; tap < 2; ++tap) {
        Press(AboveTheCentre(-400));
        Release(AboveTheCentre(-200));
    }
    Advance(0.6F);
    EXPECT_EQ(Showing(), "kept");
}

TEST_F(TopMessagesManagerTest, AMessageWhoseBannerDoesNotLoadIsDroppedAndEmptyTextQueuesNothing) {
    std::vector<TopMessageItem*> answers;
    auto answer = [&answers](TopMessageItem* item) { answers.push_back(item); };
    manager_->AddMessageToShow("lost", nullptr, 2.0F, 0.3F, answer, "prefabs/NoSuchBanner.prefab");
    manager_->AddMessageToShow("", nullptr, 2.0F, 0.3F, answer, TopMessagesManager::DefaultTemplate);
    Frames(3);
    EXPECT_EQ(answers, (std::vector<TopMessageItem*>{nullptr}));
    EXPECT_EQ(manager_->ActiveItem(), nullptr);
    EXPECT_EQ(manager_->QueuedCount(), 0u);
    Queue("next");
    Frames(3);
    EXPECT_EQ(Showing(), "next");
}

TEST_F(TopMessagesManagerTest, AdMessagesShowOnlyWhenTheServerAsksForThem) {
    PlayFabManager& backend = PlayFabManager::CreateInstance();
    TopMessagesManager::ShowAdMessage("rewarded shown");
    Frames(3);
    EXPECT_EQ(manager_->ActiveItem(), nullptr);
    backend.CurrentServerSettings().visualAdEvents = true;
    TopMessagesManager::ShowAdMessage("rewarded shown");
    Frames(3);
    EXPECT_EQ(Showing(), "rewarded shown");
    EXPECT_FLOAT_EQ(manager_->ActiveItem()->ShowDuration, 1.0F);
}

}  // namespace
