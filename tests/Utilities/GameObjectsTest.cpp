/*
 * Checks how the GameObjects helpers create, test, destroy and equip scene objects, and how they
 * stop the tweens that belong to one. Much of it turns on the difference between a reference that
 * is empty and one whose object has died. Destruction through the helpers takes effect at the end
 * of a frame, so these tests step the host by a frame before they look again. DestroyImmediate is
 * used where a dead reference is needed at once.
 */
#include "Utilities/GameObjects.h"

#include <gtest/gtest.h>

#include "Platform/Engine/Script.h"
#include "Platform/Engine/TestHost.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Tween/Library.h"
#include "Platform/UI/RectTransform.h"
#include "Utilities/DoTween.h"

namespace {

using engine::GameObject;
using engine::Ref;

// Empty on purpose: its type name serves as an expected object name, and it is a component to
// find, add and hang tweens on.
class Marker : public engine::Script {};

class GameObjectsTest : public ::testing::Test, public engine::TestHost {};

TEST_F(GameObjectsTest, NewNamesObjectsAfterTheArgumentTheTypeOrTheEngineDefault) {
    EXPECT_EQ(GameObjects::New()->name(), "New Game Object");
    EXPECT_EQ(GameObjects::New("given")->name(), "given");
    EXPECT_EQ(GameObjects::New<Marker>()->name(), "Marker");
    Marker* named = GameObjects::New<Marker>("named");
    EXPECT_EQ(named->name(), "named");
}

// A reference goes on existing after its object has died. Check turns such a reference into a
// plain nullptr.
TEST_F(GameObjectsTest, CheckFollowsTheAliveRule) {
    Ref<GameObject> object = GameObjects::New("a");
    EXPECT_EQ(GameObjects::Check(object), object.Get());
    engine::Object::DestroyImmediate(object);
    EXPECT_EQ(GameObjects::Check(object), nullptr);
}

// Given a component, Destroy removes the object that carries it. The object still counts as alive
// until the frame is over.
TEST_F(GameObjectsTest, DestroyTakesTheWholeObjectAtTheEndOfTheFrame) {
    Ref<Marker> marker = GameObjects::New<Marker>();
    Ref<GameObject> object = marker->gameObject();
    GameObjects::Destroy(marker.Get());
    EXPECT_TRUE(object);
    Frames(1);
    EXPECT_FALSE(object);
    // Both an empty and an already dead argument have to be accepted quietly.
    GameObjects::Destroy(nullptr);
    GameObjects::Destroy(object);
}

// Unchecked reads the stored pointer without the alive rule, which tells an emptied variable from
// one that refers to a dead object. The copy in keep is not emptied by the first call; it only
// goes dead with the object, and a second Destroy empties it as well.
TEST_F(GameObjectsTest, DestroyOfAVariableEmptiesItInEveryCase) {
    Ref<GameObject> object = GameObjects::New("a");
    Ref<GameObject> keep = object;
    GameObjects::Destroy(object);
    EXPECT_EQ(object.Unchecked(), nullptr);
    Frames(1);
    EXPECT_FALSE(keep);
    GameObjects::Destroy(keep);
    EXPECT_EQ(keep.Unchecked(), nullptr);
}

// A transform and its object lead to the same component, so the second call returns the first
// one's result and the count stays at one.
TEST_F(GameObjectsTest, EnsureComponentAddsOnlyWhenMissing) {
    GameObject* object = GameObjects::New("a");
    Marker* added = GameObjects::EnsureComponent<Marker>(object->transform());
    EXPECT_EQ(GameObjects::EnsureComponent<Marker>(object), added);
    EXPECT_EQ(object->GetComponents<Marker>().size(), 1u);
    Ref<GameObject> gone = GameObjects::New("gone");
    engine::Object::DestroyImmediate(gone);
    EXPECT_THROW(GameObjects::EnsureComponent<Marker>(gone), engine::MissingReferenceException);
}

TEST_F(GameObjectsTest, SetSizeKeepsTheAnchorsAndReturnsTheSize) {
    auto* parent = GameObjects::New("parent")->AddComponent<ui::RectTransform>();
    parent->SetSizeDelta({200, 100});
    auto* child = GameObjects::New("child")->AddComponent<ui::RectTransform>();
    child->SetParent(parent, false);
    child->SetAnchorMin({0, 0});
    child->SetAnchorMax({1, 0.5f});
    // The anchors span 200 by 50 of the parent, hence 50 - 200 = -150 and 20 - 50 = -30.
    EXPECT_EQ(GameObjects::SetSize(child, {50, 20}), engine::Vector2(50, 20));
    EXPECT_EQ(child->anchorMin(), engine::Vector2(0, 0));
    EXPECT_EQ(child->anchorMax(), engine::Vector2(1, 0.5f));
    EXPECT_EQ(child->sizeDelta(), engine::Vector2(-150, -30)) << "the span of the anchors is taken out";
    EXPECT_THROW(GameObjects::SetSize(static_cast<ui::RectTransform*>(nullptr), 1, 1),
                 engine::MissingReferenceException);
}

TEST_F(GameObjectsTest, KillAllStopsTheTweensOfTheObjectAndItsComponentsOnly) {
    for (const bool complete : {false, true}) {
        SCOPED_TRACE(complete);
        // Clears the two tweens that the previous pass left running; otherwise the count of 2
        // below would fail on the second pass.
        tween::Library::KillAll();
        GameObject* object = GameObjects::New("tweened");
        Marker* marker = object->AddComponent<Marker>();
        GameObject* other = GameObjects::New("other");
        std::vector<std::string> completed;
        // The name is captured by value, since the callback runs after record has returned.
        auto record = [&completed](std::string name) { return [&completed, name] { completed.push_back(name); }; };
        DoTween::DelayedCall(object, 1.0F, record("object"));
        DoTween::DelayedCall(object->transform(), 1.0F, record("transform"));
        DoTween::DelayedCall(marker, 1.0F, record("marker"));
        DoTween::DelayedCall(other, 1.0F, record("other"));
        // This tween shares only its id with the object's name and has no target, so it must
        // survive.
        DoTween::DelayedCall(nullptr, 1.0F, record("by id"))->SetId("tweened");

        GameObjects::KillAll(marker, complete);

        EXPECT_EQ(tween::Library::TotalActiveTweens(), 2);
        // The cast picks the lookup by target; the next line looks up by id.
        EXPECT_TRUE(tween::Library::IsTweening(static_cast<const engine::Object*>(other)));
        EXPECT_TRUE(tween::Library::IsTweening("tweened"));
        const std::vector<std::string> completedFirst{"object", "transform", "marker"};
        EXPECT_EQ(completed, complete ? completedFirst : std::vector<std::string>{});
    }
}

}  // namespace
