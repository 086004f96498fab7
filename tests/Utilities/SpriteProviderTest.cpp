/*
 * Exercises a SpriteProvider through its materials, splash animations, resource icons and atlas
 * lookups. Each test gets a new engine host and asks for the provider on it, then fills the
 * provider's fields by hand and checks what comes back. Icons and atlases are handed over as raw
 * pointers, so the test keeps the owning shared pointers for as long as lookups need them. The
 * splash tests move time on with the host and watch the object through a Ref, because it is
 * destroyed when the animation ends.
 */
#include "Utilities/SpriteProvider.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Assets/Addressables.h"
#include "Platform/Engine/Material.h"
#include "Platform/Engine/TestHost.h"
#include "Platform/Engine/Transform.h"
#include "Platform/UI/Image.h"
#include "Utilities/AnalyticsEvents.h"
#include "Utilities/DoTween.h"
#include "Utilities/FrameAnimation.h"
#include "Utilities/FrameAnimator.h"
#include "Utilities/GameObjects.h"

namespace {

class SpriteProviderTest : public ::testing::Test {
protected:
    // Members are built in the order of declaration and destroyed in reverse: the host has to
    // stand before provider_ is initialised, and it outlives the sprites in frames_.
    engine::TestHost host_;

    static std::shared_ptr<assets::SpriteAtlas> Atlas(const std::string& id, std::initializer_list<const char*> names) {
        auto atlas = std::make_shared<assets::SpriteAtlas>(id);
        for (const char* name : names) {
            atlas->Add(ui::Sprite::Create(name, 4, 4));
        }
        return atlas;
    }

    // A splash of four frames of 0.1 s.
    void GiveSplash() {
        auto splash = std::make_shared<FrameAnimation>();
        splash->SetName("splash");
        for (int i = 0; i < 4; ++i) {
            // The animation is given raw pointers, and frames_ keeps the sprites alive. When the
            // vector grows it moves the shared pointers, not the sprites, so pointers handed over
            // earlier stay valid.
            frames_.push_back(ui::Sprite::Create("splash_" + std::to_string(i), 8, 8));
            splash->m_Frames.emplace_back(frames_.back().get());
        }
        provider_.splash_anim = splash;
    }

    SpriteProvider& provider_ = *SpriteProvider::CreateInstance();
    std::vector<std::shared_ptr<ui::Sprite>> frames_;
};

TEST_F(SpriteProviderTest, AMaterialAskedAsACopyIsANewOneEachTime) {
    provider_.sepia_material = std::make_shared<engine::Material>("sepia");
    provider_.sepia_material->SetColor("_LerpColor", engine::Color{0, 0, 0, 0});
    const auto first = provider_.GetMaterial("sepia", true);
    const auto second = provider_.GetMaterial("sepia", true);
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first, second);
    EXPECT_NE(first, provider_.sepia_material);
    // White has alpha 1, so a write that reached the shared material would show in its alpha,
    // which was set to 0 above.
    first->SetColor("_LerpColor", engine::Color::white());
    EXPECT_EQ(provider_.sepia_material->GetColor("_LerpColor").a, 0.0F) << "the shared one is untouched";
    EXPECT_EQ(provider_.GetMaterial("sepia", false), provider_.sepia_material);
    // An unknown name gives null even when a copy is asked for, so callers have to check the
    // result.
    EXPECT_EQ(provider_.GetMaterial("rainbow", true), nullptr);
    EXPECT_EQ(provider_.GetFrameAnimation("sparkle"), nullptr);
}

TEST_F(SpriteProviderTest, ASplashPlaysAtOnceWhereAskedAndGoesAtItsEnd) {
    GiveSplash();
    engine::GameObject* parent = GameObjects::New("Coins");
    FrameAnimator* splash = provider_.CreateSplash(parent->transform(), {40, 60, 0}, 1.5F);
    ASSERT_NE(splash, nullptr);
    // Held through a Ref, which turns false on destruction; the raw splash pointer must not be
    // used after the advance below.
    const engine::Ref<engine::GameObject> object(splash->gameObject());
    EXPECT_EQ(object->name(), "SPLASH");
    EXPECT_EQ(object->transform()->parent(), parent->transform());
    EXPECT_EQ(object->transform()->position(), engine::Vector3(40, 60, 0));
    EXPECT_EQ(object->transform()->localScale(), engine::Vector3(1.5F, 1.5F, 1.5F));
    // The turn around z is not a fixed value, so only its range of 0 to 180 degrees can be
    // checked.
    const float turn = object->transform()->localEulerAngles().z;
    EXPECT_GE(turn, 0.0F);
    EXPECT_LE(turn, 180.0F);
    EXPECT_TRUE(splash->Playing());
    ASSERT_NE(object->GetComponent<ui::Image>(), nullptr);
    EXPECT_FALSE(object->GetComponent<ui::Image>()->raycastTarget()) << "the control under it keeps its taps";
    // Four frames of 0.1 s end at 0.4 s, so 0.5 s lies past the end.
    host_.Advance(0.5F);
    EXPECT_FALSE(object) << "destroyed at the end of its frames";
}

// A splash given to a sequence that already runs 1 s stays hidden for that second, then plays its 0.4 s of
// frames, fading over the last 0.15 s.
TEST_F(SpriteProviderTest, ASplashInASequenceWaitsForItsTurnAndFadesAtItsEnd) {
    GiveSplash();
    engine::GameObject* parent = GameObjects::New("Coins");
    auto sequence = DoTween::Sequence("Reward");
    sequence->AppendInterval(1.0F);
    FrameAnimator* splash = provider_.CreateSplash(sequence, parent->transform(), {0, 0, 0}, 1.5F);
    ASSERT_NE(splash, nullptr);
    const engine::Ref<engine::GameObject> object(splash->gameObject());
    auto* image = object->GetComponent<ui::Image>();
    // The interval of 1 s plus four frames of 0.1 s.
    EXPECT_NEAR(sequence->Duration(), 1.4F, 1e-4);
    // The steps stop at 0.9, 1.1, 1.3 and 1.5 s. The fade runs from 1.25 to 1.4 s, so the image is
    // hidden at the first stop, opaque at the second, partly faded at the third and gone with its
    // object at the fourth.
    host_.Advance(0.9F);
    EXPECT_FALSE(object->activeSelf());
    host_.Advance(0.2F);
    EXPECT_TRUE(object->activeSelf());
    EXPECT_EQ(image->color().a, 1.0F);
    host_.Advance(0.2F);
    // The image belongs to the object, so its colour may be read only while the object exists; the
    // assertion ends the test otherwise.
    ASSERT_TRUE(object);
    EXPECT_LT(image->color().a, 1.0F);
    host_.Advance(0.2F);
    EXPECT_FALSE(object);
}

TEST_F(SpriteProviderTest, ResourceIconsByExactCode) {
    auto coin = ui::Sprite::Create("coin", 4, 4);
    auto ad = ui::Sprite::Create("ad", 4, 4);
    provider_.coin_icon = coin.get();
    provider_.ad_icon = ad.get();
    EXPECT_EQ(provider_.GetResourceIcon("CO"), coin.get());
    EXPECT_EQ(provider_.GetResourceIcon("coin_ad"), ad.get());
    EXPECT_EQ(provider_.GetResourceIcon("xp_ration_ad"), ad.get());
    // Case matters: "CO" finds the coin, "co" finds nothing.
    EXPECT_EQ(provider_.GetResourceIcon("co"), nullptr);
    EXPECT_EQ(provider_.GetResourceIcon("vip_xp"), nullptr);
    EXPECT_EQ(provider_.GetResourceIcon("DI"), nullptr);  // not wired
}

TEST_F(SpriteProviderTest, TheFirstHeldAtlasOfTheIdDecides) {
    const auto first = Atlas("dialog", {"ok"});
    const auto second = Atlas("dialog", {"ok", "cancel"});
    provider_.m_Atlases = {first.get(), second.get()};
    EXPECT_EQ(provider_.GetFromAtlas("ok", "dialog", true), first->GetSprite("ok"));
    // Only the second atlas has "cancel", but the id has already settled on the first, and the
    // search does not go on to another atlas of the same id.
    EXPECT_EQ(provider_.GetFromAtlas("cancel", "dialog", true), nullptr);
    // Without an id every held atlas is asked in order.
    EXPECT_EQ(provider_.GetFromAtlas("cancel", "", false), second->GetSprite("cancel"));
    EXPECT_EQ(provider_.GetFromAtlas("missing", "", false), nullptr);
}

TEST_F(SpriteProviderTest, AnAtlasNotHeldIsLoadedOnceByItsId) {
    const auto shop = Atlas("new_shop", {"orb"});
    // The provider builds the address from "atlases/" and the id.
    assets::Addressables::RegisterAsset("atlases/new_shop", shop);
    EXPECT_EQ(provider_.GetFromAtlas("orb", "", false), nullptr);  // an empty id loads nothing
    EXPECT_EQ(provider_.GetFromAtlas("orb", "new_shop", false), shop->GetSprite("orb"));
    EXPECT_EQ(provider_.GetFromAtlas("gem", "new_shop", false), nullptr);
    // The request for "orb" loaded the atlas and kept it; the one for "gem" found it held and did
    // not add it again.
    EXPECT_EQ(provider_.m_Atlases.size(), 1u);
    EXPECT_EQ(provider_.GetFromAtlas("orb", "no_such_atlas", true), nullptr);
    // A load that fails leaves no entry behind, not even a null one.
    EXPECT_EQ(provider_.m_Atlases.size(), 1u);
}

TEST_F(SpriteProviderTest, AnAtlasThatWentAwayIsReportedAndSkipped) {
    auto gone = Atlas("friends", {"mystery"});
    const auto kept = Atlas("friends", {"mystery"});
    provider_.m_Atlases = {gone.get(), kept.get()};
    // The only owner lets go, so the atlas is destroyed while its entry stays first in the list,
    // ahead of the one that can answer.
    gone.reset();
    std::vector<std::string> announced;
    // The callback writes to a local vector through a reference, so it has to be unsubscribed
    // before the test returns.
    const auto listening = AnalyticsEvents::Send().Subscribe([&announced](std::string_view name, AppsFlyerContent, const AFData& data) {
        announced.push_back(std::string(name) + ": " + std::get<std::string>(data.at("message")));
    });
    EXPECT_EQ(provider_.GetFromAtlas("mystery", "friends", false), kept->GetSprite("mystery"));
    AnalyticsEvents::Send().Unsubscribe(listening);
    EXPECT_EQ(announced,
              std::vector<std::string>{"assert: An Atlas in SpriteProvider does not exist, has become null!"});
}

}  // namespace
