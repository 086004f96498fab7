#include "Utilities/GameObjects.h"

#include <gtest/gtest.h>

#include "Platform/Engine/Script.h"
#include "Platform/Engine/TestHost.h"
#include "Platform/Engine/Transform.h"
#include "Platform/UI/RectTransform.h"

namespace {

using engine::GameObject;
using engine::Ref;

class Marker : public engine::Script {};

class GameObjectsTest : public ::testing::Test, public engine::TestHost {};

TEST_F(GameObjectsTest, NewNamesObjectsAfterTheArgumentTheTypeOrTheEngineDefault) {
    EXPECT_EQ(GameObjects::New()->name(), "New Game Object");
    EXPECT_EQ(GameObjects::New("given")->name(), "given");
    EXPECT_EQ(GameObjects::New<Marker>()->name(), "Marker");
    Marker* named = GameObjects::New<Marker>("named");
    EXPECT_EQ(named->name(), "named");
}

TEST_F(GameObjectsTest, CheckFollowsTheAliveRule) {
    Ref<GameObject> object = GameObjects::New("a");
    EXPECT_EQ(GameObjects::Check(object), object.Get());
    engine::Object::DestroyImmediate(object);
    EXPECT_EQ(GameObjects::Check(object), nullptr);
}

TEST_F(GameObjectsTest, DestroyTakesTheWholeObjectAtTheEndOfTheFrame) {
    Ref<Marker> marker = GameObjects::New<Marker>();
    Ref<GameObject> object = marker->gameObject();
    GameObjects::Destroy(marker.Get());
    EXPECT_TRUE(object);
    Frames(1);
    EXPECT_FALSE(object);
    GameObjects::Destroy(nullptr);
    GameObjects::Destroy(object);
}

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
    EXPECT_EQ(GameObjects::SetSize(child, {50, 20}), engine::Vector2(50, 20));
    EXPECT_EQ(child->anchorMin(), engine::Vector2(0, 0));
    EXPECT_EQ(child->anchorMax(), engine::Vector2(1, 0.5f));
    EXPECT_EQ(child->sizeDelta(), engine::Vector2(-150, -30)) << "the span of the anchors is taken out";
    EXPECT_THROW(GameObjects::SetSize(static_cast<ui::RectTransform*>(nullptr), 1, 1),
                 engine::MissingReferenceException);
}

}  // namespace
