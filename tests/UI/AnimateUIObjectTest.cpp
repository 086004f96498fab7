/*
 * Checks the player that animates UI elements from named templates. AddAnimationToPlay makes an
 * animation from a template for one element, overrides may follow, and Init sets it going. The
 * host's clock then drives it until the player removes it. The last flag decides whether it waits
 * behind earlier queued ones.
 */
#include "UI/AnimateUIObject.h"

#include <gtest/gtest.h>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/TestHost.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Sprite.h"
#include "Utilities/GameObjects.h"

namespace {

// A player with one template that slides an element from (0, 0) to (100, 50) in `slideSeconds`.
class AnimateUIObjectTest : public ::testing::Test {
protected:
    AnimateUIObjectTest() {
        player_ = AnimateUIObject::CreateInstance();
        AnimateUIObject::Animatable2D slide;
        slide.animationName = "slide";
        // A length in seconds despite its name: a larger value is slower.
        slide.animationSpeed = 2;
        slide.evalPosition = true;
        slide.targetPosition = {100, 50, 0};
        // A straight line from 0 to 1, shared by both axes, so half the time gives half the way.
        slide.posCurveX = slide.posCurveY = std::make_shared<engine::AnimationCurve>(
            engine::AnimationCurve({{0, 0, 1, 1}, {1, 1, 1, 1}}));
        player_->animationsList.push_back(slide);
        element_ = GameObjects::New<ui::RectTransform>("Element");
        element_->gameObject()->AddComponent<ui::Image>();
    }

    engine::TestHost host_;
    AnimateUIObject* player_ = nullptr;
    ui::RectTransform* element_ = nullptr;
};

TEST_F(AnimateUIObjectTest, AnAnimationOfTwoSecondsReachesItsTargetAfterTwoSeconds) {
    const auto animation = player_->AddAnimationToPlay("slide", element_, false);
    animation->Init();
    EXPECT_TRUE(player_->IsObjectAlreadyInAnimation(element_));
    host_.Advance(1.0f);
    EXPECT_NEAR(element_->anchoredPosition().x, 50, 2);
    // Runs 0.1s past the end; the exact comparison shows that the element stops on the target and
    // does not overshoot.
    host_.Advance(1.1f);
    EXPECT_EQ(element_->anchoredPosition(), (engine::Vector2{100, 50}));
    host_.Frames(2);
    EXPECT_FALSE(player_->IsObjectAlreadyInAnimation(element_)) << "removed once finished";
}

TEST_F(AnimateUIObjectTest, AQueuedAnimationStartsOnceTheOneBeforeItIsGone) {
    auto* second = GameObjects::New<ui::RectTransform>("Second");
    player_->AddAnimationToPlay("slide", element_, true)->Init();
    const auto next = player_->AddAnimationToPlay("slide", second, true);
    next->OverrideAnimationSpeed(1);
    next->Init();
    host_.Advance(1.0f);
    EXPECT_FLOAT_EQ(next->graphTime, 0) << "waits its turn";
    // At 2.5s the first, which takes 2s, is gone, and the second is partway through its single
    // second, so one remains queued.
    host_.Advance(1.5f);
    EXPECT_GT(next->graphTime, 0);
    EXPECT_EQ(player_->queuedAnimations.size(), 1u);
}

TEST_F(AnimateUIObjectTest, OverridesKeepTheTemplatesEndsForAZeroVector) {
    const auto animation = player_->GetAnimationByName("slide", element_);
    animation->OverridePositions({0, 0, 0}, {10, 20, 0});
    EXPECT_EQ(animation->originalPosition, (engine::Vector3{0, 0, 0}));
    EXPECT_EQ(animation->targetPosition, (engine::Vector3{10, 20, 0}));
    // A zero vector means no override for positions, so the target stays at (10, 20). Scalings
    // have no such rule: zero is a real value there.
    animation->OverridePositions({5, 5, 0}, {0, 0, 0});
    EXPECT_EQ(animation->originalPosition, (engine::Vector3{5, 5, 0}));
    EXPECT_EQ(animation->targetPosition, (engine::Vector3{10, 20, 0}));
    animation->OverrideScalings({0, 0, 0}, {1, 1, 1});
    EXPECT_EQ(animation->originalScale, (engine::Vector3{0, 0, 0})) << "scalings are taken as given";
}

TEST_F(AnimateUIObjectTest, AnUnknownNameGivesAnAnimationWithoutTargetAndAFinishedOneCanDestroyItsElement) {
    EXPECT_EQ(player_->GetAnimationByName("nothing", element_)->TargetObject(), nullptr);
    // Turns false once the element is destroyed; element_ itself would then dangle and must not be
    // used.
    const engine::Ref<ui::RectTransform> held(element_);
    const auto animation = player_->AddAnimationToPlay("slide", element_, false);
    animation->OverrideDestroyOnFinish(true);
    animation->OverrideAnimationSpeed(0.1f);
    animation->Init();
    host_.Advance(0.5f);
    EXPECT_FALSE(held);
}

TEST_F(AnimateUIObjectTest, SpritesAndColoursFollowTheirCurves) {
    AnimateUIObject::Animatable2D frames;
    frames.evalSprite = true;
    const auto a = ui::Sprite::Create("a", 4, 4);
    const auto b = ui::Sprite::Create("b", 4, 4);
    frames.targetSprites->assign({a.get(), b.get()});
    frames.SetTargetObject(element_);
    frames.graphTime = 0.2f;
    EXPECT_EQ(frames.EvaluateSprites(), a.get());
    // The end of the time must still give the last sprite, not an index past it.
    frames.graphTime = 1;
    EXPECT_EQ(frames.EvaluateSprites(), b.get());
    frames.targetColor->SetKeys({{{1, 0, 0, 1}, 0}, {{0, 0, 1, 1}, 1}}, {{1, 0}, {1, 1}});
    frames.graphTime = 0.5f;
    // Halfway, the gradient's blue is 0.5; blended half and half with a start that has no blue, it
    // gives 0.25.
    EXPECT_FLOAT_EQ(frames.EvaluateColor().b, 0.25f) << "the start blended towards the gradient's point";
}

}  // namespace
