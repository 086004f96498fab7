/*
 * Checks how the screen, its insets and a banner become the usable area and the canvas scaling,
 * and how level panels, backgrounds and observers follow. The fixture is its own test host: a test
 * sets the resolution and insets first, then builds an area, which measures the screen on
 * activation and fills a static cache. The static figures can be read without an area too, and
 * then come from the screen. Later screen changes are picked up as frames run.
 */
#include "UI/SafeArea.h"

#include <cmath>
#include <memory>

#include <gtest/gtest.h>

#include "Data/Config/ConfigValues.h"
#include "GameSetup/ServicesHandler.h"
#include "Platform/Ads/BannerAds.h"
#include "Platform/Ads/RewardedAdsTesting.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Engine/TestHost.h"
#include "Platform/UI/CanvasScaler.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "PlayFab/PlayFabManager.h"
#include "PlayFab/ServerSettings.h"
#include "Services/Ads/AdManager.h"
#include "Utilities/GameObjects.h"

namespace {

using engine::Rect;
using engine::Screen;

class SafeAreaTest : public ::testing::Test, protected engine::TestHost {
protected:
    // A caching area with its canvas scaler, as the hub's is.
    SafeArea& Area() {
        engine::GameObject* canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<ui::RectTransform>();
        auto* scaler = canvas->AddComponent<ui::CanvasScaler>();
        engine::GameObject* object = GameObjects::NewChild(*canvas->transform(), "SafeArea");
        // Inactive until its canvas is set, because becoming active is what measures the screen
        // and writes to the scaler.
        object->SetActive(false);
        auto* area = object->AddComponent<SafeArea>();
        area->m_Canvas = scaler;
        area->m_CanvasRect = canvas->GetComponent<ui::RectTransform>();
        object->SetActive(true);
        return *area;
    }

    // A banner of 125 pixels that has come up, at the top or at the bottom of the screen.
    void ShowBanner(bool atBottom) {
        PlayFabManager& manager = PlayFabManager::CreateInstance();
        auto config = std::make_shared<ConfigValues>();
        config->showBannerAds = true;
        manager.TitleData().SetConfigValues(config);
        manager.CurrentServerSettings().bannerAdsAtBottom = atBottom;
        sdk::ads::RewardedAdsTesting::SetInitialized(true);
        // 2.5 times 50 gives the banner its 125 pixels.
        sdk::ads::BannerAdsTesting::SetScreen(2.5F, 50.0F);
        ads_ = std::make_shared<AdManager>();
        ServicesHandler::SetAdManager(ads_);
        ads_->UpdateShouldShowBanner();
        // Three rounds give the banner time to come up; the assertion after them makes sure that
        // the tests measure a screen that has it.
        for (int i = 0; i < 3; ++i) {
            ads_->Update();
            Frames(1);
        }
        ASSERT_TRUE(ads_->IsShowingBannerAds());
    }

    std::shared_ptr<AdManager> ads_;
};

// Until an area is cached the figures are the screen's; never a division by zero.
TEST_F(SafeAreaTest, TheAspectFiguresAreTheScreensUntilAnAreaIsCached) {
    Screen::SetResolution(1080, 2400);
    EXPECT_EQ(SafeArea::CachedSafeArea(), Rect());
    // No area has been made, so the ratio is the screen's own: 1080 / 2400 = 0.45.
    EXPECT_FLOAT_EQ(SafeArea::AR(), 0.45F);
    Screen::SetResolution(0, 0);
    EXPECT_FALSE(std::isnan(SafeArea::AR()));
    EXPECT_FALSE(std::isnan(SafeArea::RatioPercentage()));
    EXPECT_EQ(SafeArea::CanvasMatchWidthOrHeight(), 0.0F);
}

// The switch lies between the last two cases: at 0.5625, which is 9:16, the width still decides,
// and at 0.75 the height does.
TEST_F(SafeAreaTest, ATallScreenMatchesTheWidthAndAWideOneTheHeight) {
    struct Case {
        int width;
        int height;
        float ar;
        float match;
    };
    for (const Case& c : {Case{1080, 2400, 0.45F, 0.0F}, Case{1080, 1920, 0.5625F, 0.0F}, Case{1536, 2048, 0.75F, 1.0F}}) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        Screen::SetResolution(c.width, c.height);
        SafeArea& area = Area();
        EXPECT_EQ(SafeArea::CachedSafeArea(), Rect(0, 0, static_cast<float>(c.width), static_cast<float>(c.height)));
        EXPECT_FLOAT_EQ(SafeArea::AR(), c.ar);
        EXPECT_EQ(area.m_Canvas->matchWidthOrHeight(), c.match);
        GameObjects::Destroy(area.gameObject()->ParentObject());
        Frames(1);
    }
    EXPECT_FLOAT_EQ(SafeArea::RatioPercentage(), 0.0F) << "3:4";
}

// Matching the height, the canvas is 1152 wide and as tall as the insets plus 2048.
TEST_F(SafeAreaTest, AWideScreenWithAnInsetTakesTheReferenceHeightOfItsInset) {
    Screen::SetResolution(1536, 2048);
    Screen::SetSafeArea(Rect(0, 0, 1536, 1948));
    SafeArea& area = Area();
    EXPECT_EQ(SafeArea::CachedSafeArea().height, 1948.0F);
    // The 100 pixel inset becomes 75 canvas units at 1152 / 1536, so the reference height is 2123.
    // The anchor stays a share of the screen: 1948 / 2048, about 0.951.
    EXPECT_EQ(area.m_Canvas->referenceResolution(), engine::Vector2(1152, 100.0F * 1152.0F / 1536.0F + 2048.0F));
    EXPECT_EQ(area.rectTransform->anchorMax(), engine::Vector2(1, 1948.0F / 2048.0F));
}

TEST_F(SafeAreaTest, TheAreaReachesTheBottomEdgeAndTheBackgroundTheTopEdge) {
    Screen::SetResolution(1080, 2400);
    Screen::SetSafeArea(Rect(20, 60, 1040, 2240));
    // The side insets are kept but the bottom one is dropped: the top stays at 60 + 2240 = 2300,
    // now measured from 0. The background also covers the 100 pixels above that.
    EXPECT_EQ(SafeArea::CalculateSafeArea(), Rect(20, 0, 1040, 2300));
    EXPECT_EQ(SafeArea::CalculateBackgroundArea(), Rect(20, 0, 1040, 2400));
}

TEST_F(SafeAreaTest, ABannerAtTheTopTakesItsHeightOffTheTop) {
    Screen::SetResolution(1080, 2400);
    ShowBanner(false);
    EXPECT_EQ(SafeArea::CalculateSafeArea(), Rect(0, 0, 1080, 2275));
    // Unlike an inset, a banner at the top shortens the background too: 2400 - 125 = 2275.
    EXPECT_EQ(SafeArea::CalculateBackgroundArea(), Rect(0, 0, 1080, 2275));
}

TEST_F(SafeAreaTest, ABannerAtTheBottomLiftsTheArea) {
    Screen::SetResolution(1080, 2400);
    ShowBanner(true);
    // The top edge stays at 125 + 2275 = 2400; only the lower edge moves up.
    EXPECT_EQ(SafeArea::CalculateSafeArea(), Rect(0, 125, 1080, 2275));
}

TEST_F(SafeAreaTest, AForcedRefreshOfTheSameAreaTellsTheChangeAgain) {
    Screen::SetResolution(1080, 2400);
    SafeArea& area = Area();
    int changes = 0;
    // Subscribed after the area has measured itself, so that first measurement is not counted.
    area.SizeChanged().Subscribe([&changes] { ++changes; });
    Frames(2);
    EXPECT_EQ(changes, 0) << "nothing changed";
    area.Refresh(true);
    EXPECT_EQ(changes, 1);
    Screen::SetResolution(1080, 1920);
    Frames(1);
    EXPECT_EQ(changes, 2);
}

TEST_F(SafeAreaTest, AnObserverMeasuresAtItsFirstCheckAndTellsEachChangeAfter) {
    Screen::SetResolution(1080, 2400);
    int before = 0;
    int after = 0;
    ScreenSizeChangeObserver observer([&before] { ++before; }, [&after] { ++after; });
    // The first check has no earlier size to compare with, so it reports no change.
    EXPECT_FALSE(observer.Check());
    EXPECT_FALSE(observer.Check());
    Screen::SetResolution(1080, 1920);
    EXPECT_TRUE(observer.Check());
    EXPECT_EQ(before, 1);
    EXPECT_EQ(after, 0) << "a frame later";
    // Check is not called again: running the frames is enough to deliver the second callback.
    Frames(2);
    EXPECT_EQ(after, 1);
}

TEST_F(SafeAreaTest, ALevelPanelTakesTheCachedAreaAndItsUsableSize) {
    Screen::SetResolution(1080, 2400);
    // Made only to fill the cache that the panel reads.
    Area();
    engine::GameObject* canvas = engine::GameObject::Create("Level");
    auto* scaler = canvas->AddComponent<ui::CanvasScaler>();
    scaler->SetReferenceResolution({1080, 1920});
    canvas->SetActive(false);
    auto* game = canvas->AddComponent<SafeAreaGame>();
    game->m_CanvasScaler = scaler;
    game->m_Panel = canvas->AddComponent<ui::RectTransform>();
    canvas->SetActive(true);
    EXPECT_EQ(game->LevelWidth(), 1080.0F);
    // At a reference width of 1080 one canvas unit is one pixel here, so the height is the full
    // 2400, not the 1920 of the reference.
    EXPECT_FLOAT_EQ(game->LevelHeight(), 2400.0F);
}

// The background covers the area at its sprite's aspect: a square sprite on a tall screen is as tall as it.
TEST_F(SafeAreaTest, ABackgroundCoversTheAreaAtItsSpritesAspect) {
    Screen::SetResolution(1000, 2000);
    engine::GameObject* object = engine::GameObject::Create("Background");
    auto* rect = object->AddComponent<ui::RectTransform>();
    auto* image = object->AddComponent<ui::Image>();
    auto sprite = ui::Sprite::Create("square", 100, 100);
    image->SetSprite(sprite.get());
    image->SetPreserveAspect(true);
    auto* background = object->AddComponent<FullScreenBackgroundImage>();
    Frames(1);
    // Covering takes the larger of 1000 / 100 and 2000 / 100, so the sprite is scaled 20 times and
    // ends up wider than the screen.
    EXPECT_EQ(rect->rect().size(), engine::Vector2(2000, 2000)) << "fitted as it starts";
    background->IgnoreImageAspectRatio = true;
    // With the aspect ignored the image takes exactly the area's size; calling Fit applies the new
    // setting without waiting for a frame.
    background->Fit();
    EXPECT_EQ(rect->rect().size(), engine::Vector2(1000, 2000));
}

}  // namespace
