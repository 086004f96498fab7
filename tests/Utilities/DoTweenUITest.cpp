/*
 * Runs colour and fade tweens on UI targets and compares what the targets show with values worked
 * out by hand. A test starts a tween through DoTween, moves time on with Frames(count, seconds)
 * and then reads the target back. Two tests also write to the target between frames, which shows
 * that a tween owns only the channels it animates and reads the others afresh.
 */
#include <gmock/gmock.h>

#include "Platform/Engine/GameObject.h"
#include "Platform/Tween/Library.h"
#include "Platform/Tween/TweenFixture.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/SpriteRenderer.h"
#include "Utilities/DoTween.h"

namespace {

using engine::Color;

class DoTweenUITest : public tween::testing_support::TweenFixture {
protected:
    DoTweenUITest() { DoTween::Init(); }

    engine::GameObject* object = engine::GameObject::Create("widget");
    ui::Image& image = *object->AddComponent<ui::Image>();
};

// In-out cubic at a quarter of the way: 4 * 0.25^3.
constexpr float kQuarter = 0.0625F;

// The end colour's alpha of 0 is ignored. After 0.25 s the black image has 0.0625 in red, green
// and blue, while alpha stays 0.8; the 0.3 written midway then survives to the end.
TEST_F(DoTweenUITest, ColourKeepsTheAlphaThatOtherCodeSets) {
    image.SetColor(Color(0.0F, 0.0F, 0.0F, 0.8F));
    DoTween::DoColor(&image, Color(1.0F, 1.0F, 1.0F, 0.0F), 1.0F);
    Frames(1, 0.25F);
    EXPECT_TRUE(image.color() == Color(kQuarter, kQuarter, kQuarter, 0.8F));
    image.SetColor(Color(image.color().r, image.color().g, image.color().b, 0.3F));
    Frames(3, 0.25F);
    EXPECT_TRUE(image.color() == Color(1.0F, 1.0F, 1.0F, 0.3F));
}

TEST_F(DoTweenUITest, ColourFromAGivenStart) {
    // With a start given, the image's own colour plays no part. Halfway the easing gives 4 * 0.5^3
    // = 0.5, an even mix of red and blue.
    DoTween::DoColor(&image, Color::red(), Color::blue(), 1.0F);
    Frames(1, 0.5F);
    EXPECT_TRUE(image.color() == Color(0.5F, 0.0F, 0.5F, 1.0F));
}

TEST_F(DoTweenUITest, FadeKeepsTheColourThatOtherCodeSets) {
    DoTween::DoFade(&image, 0.0F, 1.0F);
    Frames(1, 0.25F);
    EXPECT_FLOAT_EQ(image.color().a, 1.0F - kQuarter);
    image.SetColor(Color(1.0F, 0.0F, 0.0F, image.color().a));
    Frames(3, 0.25F);
    EXPECT_TRUE(image.color() == Color(1.0F, 0.0F, 0.0F, 0.0F));
}

TEST_F(DoTweenUITest, FadeFromAGivenStart) {
    // The arguments here are start, end and duration. The fade rises from 0, so a quarter of the
    // way gives 0.0625 and not 0.9375 as in the falling fade above.
    DoTween::DoFade(&image, 0.0F, 1.0F, 1.0F);
    Frames(1, 0.25F);
    EXPECT_FLOAT_EQ(image.color().a, kQuarter);
}

TEST_F(DoTweenUITest, SpriteRendererAndCanvasGroupFadeFromTheirCurrentAlpha) {
    auto& renderer = *engine::GameObject::Create("sprite")->AddComponent<ui::SpriteRenderer>();
    renderer.SetColor(Color(0.2F, 0.4F, 0.6F, 0.5F));
    auto& group = *engine::GameObject::Create("group")->AddComponent<ui::CanvasGroup>();
    DoTween::DoFade(&renderer, 1.0F, 1.0F);
    DoTween::DoFade(&group, 0.0F, 1.0F);
    // Halfway the renderer has gone from 0.5 to 0.5 + 0.5 * 0.5 = 0.75, and the group from its
    // initial 1 to 0.5.
    Frames(1, 0.5F);
    EXPECT_TRUE(renderer.color() == Color(0.2F, 0.4F, 0.6F, 0.75F));
    EXPECT_FLOAT_EQ(group.alpha(), 0.5F);
}

TEST_F(DoTweenUITest, FormsThatReadTheTargetRaiseWhenItIsAbsent) {
    // The casts give the null pointers a type, which is what selects the overload under test.
    EXPECT_THROW(DoTween::DoColor(static_cast<ui::Graphic*>(nullptr), Color::red(), 1.0F),
                 engine::MissingReferenceException);
    EXPECT_THROW(DoTween::DoFade(static_cast<ui::Graphic*>(nullptr), 0.0F, 1.0F),
                 engine::MissingReferenceException);
    EXPECT_THROW(DoTween::DoFade(static_cast<ui::SpriteRenderer*>(nullptr), 0.0F, 1.0F),
                 engine::MissingReferenceException);
    EXPECT_THROW(DoTween::DoFade(static_cast<ui::CanvasGroup*>(nullptr), 0.0F, 1.0F),
                 engine::MissingReferenceException);
    // The throw has to come before a tween is registered, or a tween without a target would stay
    // in the library.
    EXPECT_EQ(tween::Library::TotalActiveTweens(), 0);
}

TEST_F(DoTweenUITest, FadeOfADestroyedGraphicStopsQuietly) {
    // Destroying the target ends the fade without running the completion callback, so an
    // OnComplete handler can't be relied on for cleanup.
    DoTween::DoFade(&image, 0.0F, 1.0F)->OnComplete(Record("complete"));
    engine::Object::DestroyImmediate(object);
    Frames(20);
    EXPECT_TRUE(events.empty());
    EXPECT_TRUE(Logs().empty());
    EXPECT_EQ(tween::Library::TotalActiveTweens(), 0);
}

}  // namespace
