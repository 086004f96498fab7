/*
 * Checks that the animator helpers write each value under its own parameter type and can both set
 * and clear a trigger.
 */
#include "Utilities/Animators.h"

#include <gtest/gtest.h>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/TestHost.h"

namespace {

class AnimatorsTest : public ::testing::Test, public engine::TestHost {
protected:
    // Base classes are constructed before members, so the engine host already exists when this
    // object is created.
    engine::Animator& animator = *engine::GameObject::Create("character")->AddComponent<engine::Animator>();
};

TEST_F(AnimatorsTest, FloatAndIntegerParametersAreKeptApart) {
    Animators::Set(animator, "speed", 1.5F);
    Animators::Set(animator, "state", 3);
    EXPECT_FLOAT_EQ(animator.GetFloat("speed"), 1.5F);
    EXPECT_EQ(animator.GetInteger("state"), 3);
    // Reading a name through the other type gives zero, not a converted value.
    EXPECT_EQ(animator.GetInteger("speed"), 0);
    EXPECT_FLOAT_EQ(animator.GetFloat("state"), 0.0F);
}

TEST_F(AnimatorsTest, SetTriggerSetsOrResetsByTheFlag) {
    Animators::SetTrigger(animator, "open", true);
    EXPECT_TRUE(animator.IsTriggerSet("open"));
    Animators::SetTrigger(animator, "open", false);
    EXPECT_FALSE(animator.IsTriggerSet("open"));
    // Clearing a trigger that was never set leaves it unset.
    Animators::SetTrigger(animator, "never", false);
    EXPECT_FALSE(animator.IsTriggerSet("never"));
}

}  // namespace
