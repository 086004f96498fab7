/*
 * Checks frame animations from the asset to the component that shows them. A FrameAnimation holds
 * the sprites; its AddTo and Create attach a FrameAnimator, whose FrameRunner moves a position
 * between 0 and 1 as time passes, and the frame at that position goes to an image or sprite
 * renderer. Time moves only when a test calls Step, directly or through Seconds. The fixture's ten
 * frames take one second per pass, so each 0.1 s step advances one frame.
 */
#include "Utilities/FrameAnimator.h"

#include <gmock/gmock.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/TestHost.h"
#include "Platform/Tween/Library.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/SlicedFilledImage.h"
#include "Platform/UI/SpriteRenderer.h"
#include "Utilities/FrameAnimation.h"

namespace {

class FrameAnimatorTest : public ::testing::Test, public engine::TestHost {
protected:
    FrameAnimatorTest() {
        // The widths run from 10 to 19, so the size of an image also tells which frame it shows.
        // The animation gets raw pointers, and the sprites vector holds the owners, so it must
        // outlive the use of the animation.
        for (int i = 0; i < 10; ++i) {
            sprites.push_back(ui::Sprite::Create("frame" + std::to_string(i), 10.0F + static_cast<float>(i), 10.0F));
            animation.m_Frames.emplace_back(sprites.back().get());
        }
        animation.SetName("sparkle");
        object->AddComponent<ui::RectTransform>();
    }

    // The index of the sprite an image shows, -1 for none.
    int Shown(const ui::Image& image) const {
        for (std::size_t i = 0; i < sprites.size(); ++i) {
            if (image.sprite() == engine::Ref<ui::Sprite>(sprites[i].get())) {
                return static_cast<int>(i);
            }
        }
        return -1;
    }

    void Seconds(float seconds) {
        // The small margin absorbs the rounding from adding 0.1F repeatedly, which could otherwise
        // cause one step too many.
        for (float t = 0.0F; t < seconds - 1e-4F; t += 0.1F) {
            Step(0.1F);
        }
    }

    std::vector<std::shared_ptr<ui::Sprite>> sprites;
    FrameAnimation animation;
    engine::GameObject* object = engine::GameObject::Create("fx");
};

TEST_F(FrameAnimatorTest, OnePassStopsOnTheLastFrameAfterItsDuration) {
    int ended = 0;
    FrameAnimator* animator = animation.AddTo(*object, false);
    animator->EndCallback = [&] { ++ended; };
    auto* image = object->GetComponent<ui::Image>();
    EXPECT_EQ(Shown(*image), 0);
    // Stops one step short of the end, so the next single step shows that the stop and the
    // callback happen exactly when the duration is reached.
    Seconds(0.9F);
    EXPECT_TRUE(animator->Playing());
    EXPECT_EQ(ended, 0);
    Step(0.1F);
    EXPECT_FALSE(animator->Playing());
    EXPECT_EQ(Shown(*image), 9);
    EXPECT_EQ(ended, 1);
    // The animator has stopped, so a further second must not fire the callback again.
    Seconds(1.0F);
    EXPECT_EQ(ended, 1);
}

TEST_F(FrameAnimatorTest, PingPongGoesThereAndBackThenStopsOnTheFirstFrame) {
    // A loop count of 1 means one pass after the first. With ping-pong that second pass runs
    // backwards, so the whole run takes two seconds.
    FrameAnimator* animator = animation.AddTo(*object, false, true, 1);
    animator->FrameRunner.PingPong = true;
    auto* image = object->GetComponent<ui::Image>();
    Seconds(1.0F);
    EXPECT_EQ(Shown(*image), 9);
    Seconds(0.5F);
    // Halfway back the frame is the mirror of the forward one: 9 - 5 = 4.
    EXPECT_EQ(Shown(*image), 4);
    Seconds(0.5F);
    EXPECT_FALSE(animator->Playing());
    EXPECT_EQ(Shown(*image), 0);
}

TEST_F(FrameAnimatorTest, EndlessLoopNeverStopsAndHasNoDuration) {
    FrameAnimator* animator = animation.AddTo(*object, true, true, -1);
    Seconds(5.0F);
    EXPECT_TRUE(animator->Playing());
    // A loop count of -1 has no end, so Duration gives -1 as a marker and not as a length.
    // DoFrames then has no length to tween over and returns null, which callers must check before
    // chaining calls.
    EXPECT_FLOAT_EQ(animator->Duration(), -1.0F);
    EXPECT_EQ(animator->DoFrames(), nullptr);
}

TEST_F(FrameAnimatorTest, CreateMakesANamedObjectThatGoesAwayAtTheEnd) {
    engine::GameObject* parent = engine::GameObject::Create("parent");
    // The parent is moved off the origin so that a local position of zero shows placement relative
    // to the parent and not in the world.
    parent->transform()->SetPosition({5.0F, 5.0F, 0.0F});
    FrameAnimator* animator = animation.Create(parent->transform(), true, true, std::nullopt,
                                               ComponentToAdd::SpriteRenderer);
    // The Ref turns false once its object is destroyed, so it can still be tested at the end, when
    // the raw animator pointer may no longer be used.
    engine::Ref<engine::GameObject> created(animator->gameObject());
    EXPECT_EQ(created->name(), "FrameAnimator: sparkle");
    EXPECT_EQ(created->transform()->parent(), parent->transform());
    EXPECT_TRUE(created->transform()->localPosition() == engine::Vector3::zero());
    EXPECT_TRUE(created->GetComponent<ui::SpriteRenderer>()->sprite() == engine::Ref<ui::Sprite>(sprites[0].get()));
    // One pass takes 1.0 s, and the extra step gives the object time to be removed.
    Seconds(1.1F);
    EXPECT_FALSE(created);
}

TEST_F(FrameAnimatorTest, SetsTheNativeSizeOfEachFrameWhenAsked) {
    animation.AddTo(*object, false);
    auto* image = object->GetComponent<ui::Image>();
    Seconds(0.3F);
    // Frame 3 is 13 x 10 pixels.
    EXPECT_TRUE(image->rectTransform()->rect().size() == engine::Vector2(13.0F, 10.0F));
}

TEST_F(FrameAnimatorTest, NotPlayingWaitsOnItsFirstFrame) {
    FrameAnimator* animator = animation.AddTo(*object, false, false);
    // The third argument of AddTo was false, so half a second passes without moving the position.
    // Play then starts from frame 0 and not from where the elapsed time would have led.
    Seconds(0.5F);
    EXPECT_FALSE(animator->Playing());
    EXPECT_FLOAT_EQ(animator->FrameRunner.CurrentAnimationPosition, 0.0F);
    animator->Play();
    EXPECT_EQ(Shown(*object->GetComponent<ui::Image>()), 0);
}

TEST_F(FrameAnimatorTest, DoFramesDrivesTheFramesByATween) {
    FrameAnimator* animator = animation.AddTo(*object, false, false);
    // The animator isn't playing, so only the tween moves the frames. After 1 s of 2 s the linear
    // position is 0.5, and 0.5 * 10 gives frame 5.
    animator->DoFrames(2.0F)->SetEase(tween::Ease::Linear);
    Seconds(1.0F);
    EXPECT_EQ(Shown(*object->GetComponent<ui::Image>()), 5);
    // The tween is registered under the game object and not under the animator, so code that looks
    // up or stops tweens by target must use the object.
    EXPECT_EQ(tween::Library::TweensByTarget(static_cast<const engine::Object*>(object)).size(), 1U);
}

TEST_F(FrameAnimatorTest, ImageMaterialGoesOnTheImageOnly) {
    engine::Material glow("glow");
    FrameAnimator* onImage = animation.AddTo(*object, false);
    onImage->SetImageMaterial(&glow);
    EXPECT_EQ(object->GetComponent<ui::Image>()->material().Get(), &glow);

    engine::GameObject* world = engine::GameObject::Create("world fx");
    FrameAnimator* onRenderer = animation.AddTo(*world, false, true, std::nullopt, ComponentToAdd::SpriteRenderer);
    // This object shows its frames in a sprite renderer, so there is no image to take the
    // material. The call must leave the object as it is and not add an image.
    onRenderer->SetImageMaterial(&glow);
    EXPECT_EQ(world->GetComponent<ui::Image>(), nullptr);
    // An image added later is found and takes the material.
    auto* lateImage = world->AddComponent<ui::Image>();
    onRenderer->SetImageMaterial(&glow);
    EXPECT_EQ(lateImage->material().Get(), &glow);
}

TEST_F(FrameAnimatorTest, SlicedFilledImageShowsTheFramesAndKeepsItsFill) {
    engine::GameObject* bar = engine::GameObject::Create("meter");
    bar->AddComponent<ui::RectTransform>();
    auto* sliced = bar->AddComponent<ui::SlicedFilledImage>();
    // The fill is set before the animation starts, so the later check shows that changing sprites
    // leaves it alone.
    sliced->SetFillAmount(0.4F);
    // The provider reuses the image already there rather than adding a second one.
    EXPECT_EQ(IFrameProvider::GetOrAdd(*bar, ComponentToAdd::SlicedFilledUIImage), sliced);

    animation.AddTo(*bar, false, true, std::nullopt, ComponentToAdd::SlicedFilledUIImage);
    Seconds(0.3F);
    EXPECT_TRUE(sliced->sprite() == engine::Ref<ui::Sprite>(sprites[3].get()));
    EXPECT_FLOAT_EQ(sliced->fillAmount(), 0.4F);
    EXPECT_EQ(bar->GetComponent<ui::Image>(), nullptr);
}

TEST(SlicedFilledImageTest, FillAmountStaysWithinEmptyAndFull) {
    // This test doesn't use the fixture, so it needs a host of its own, created before the game
    // object.
    engine::TestHost host;
    auto* sliced = engine::GameObject::Create("meter")->AddComponent<ui::SlicedFilledImage>();
    const struct {
        float given;
        float kept;
    } cases[] = {{-0.5F, 0.0F}, {0.0F, 0.0F}, {0.25F, 0.25F}, {1.0F, 1.0F}, {3.0F, 1.0F},
                 {std::numeric_limits<float>::quiet_NaN(), 0.0F}};
    // NaN fails every ordered comparison, so a plain clamp would let it through; here it has to
    // end up as 0.
    for (const auto& c : cases) {
        sliced->SetFillAmount(c.given);
        EXPECT_FLOAT_EQ(sliced->fillAmount(), c.kept) << c.given;
    }
}

TEST_F(FrameAnimatorTest, FrameAtAFractionStaysWithinTheFrames) {
    FrameAnimation eight;
    eight.m_Frames.assign(animation.m_Frames.begin(), animation.m_Frames.begin() + 8);
    // The fraction 1.0 would give 1.0 * 8 = 8, one past the last index, so it is held at 7.
    // Negative fractions are held at 0.
    EXPECT_TRUE(eight.GetFrame(1.0F) == engine::Ref<ui::Sprite>(sprites[7].get()));
    EXPECT_TRUE(eight.GetFrame(-0.5F) == engine::Ref<ui::Sprite>(sprites[0].get()));
    EXPECT_TRUE(eight.GetFrame(0.5F) == engine::Ref<ui::Sprite>(sprites[4].get()));
    // An int is an index and wraps, where a fraction is clamped: 9 % 8 = 1.
    EXPECT_TRUE(eight.GetFrame(9) == engine::Ref<ui::Sprite>(sprites[1].get()));
    FrameAnimation empty;
    // Without frames there is nothing to clamp to, and the result is an empty reference.
    EXPECT_FALSE(empty.GetFrame(0.5F));
}

TEST_F(FrameAnimatorTest, RunnerStepOnACopyLeavesThePositionButMovesTheLoops) {
    ::FrameRunner runner;
    runner.LoopCount = 2;
    runner.CurrentAnimationPosition = 0.95F;
    // Sets the frame time that Update reads. 0.95 + 0.1 passes the end at 1.0, so the step uses up
    // one loop and the count drops from 2 to 1.
    Step(0.1F);
    EXPECT_TRUE(runner.Update(animation, runner.CurrentAnimationPosition));
    // The moved position isn't written back to the runner's field, but the loop count is. Trying
    // out a step in this way therefore still changes the runner.
    EXPECT_FLOAT_EQ(runner.CurrentAnimationPosition, 0.95F);
    EXPECT_EQ(runner.LoopCount, 1);
    // One loop is left besides the current pass, which makes two passes of one second.
    EXPECT_FLOAT_EQ(runner.GetDuration(animation), 2.0F);
}

}  // namespace
