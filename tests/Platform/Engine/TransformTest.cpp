/*
 * Exercises Transform through real GameObjects: pose conversion along the parent chain,
 * reparenting, sibling order, lookup by path, and replacement of an object's transform by a
 * derived type. Make builds the hierarchies, and ChildNames turns a child list into names that can
 * be compared. TestHost captures the log, where refused operations show up.
 */
#include "Platform/Engine/Transform.h"

#include <gtest/gtest.h>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/TestHost.h"

namespace {

using engine::GameObject;
using engine::Quaternion;
using engine::Ref;
using engine::Transform;
using engine::Vector3;

class TransformTest : public ::testing::Test, public engine::TestHost {
protected:
    static Transform* Make(const std::string& name, Transform* parent = nullptr) {
        Transform* t = GameObject::Create(name)->transform();
        if (parent != nullptr) {
            // Passing false keeps the local pose, so a parent that is already moved, turned or
            // scaled does not alter the new child's local values.
            t->SetParent(parent, false);
        }
        return t;
    }
    static std::vector<std::string> ChildNames(const Transform* t) {
        std::vector<std::string> names;
        for (std::size_t i = 0; i < t->childCount(); ++i) {
            names.push_back(t->GetChild(i)->name());
        }
        return names;
    }
};

TEST_F(TransformTest, WorldPointsGoThroughTheWholeChain) {
    Transform* parent = Make("parent");
    parent->SetLocalPosition({10, 0, 0});
    parent->SetLocalRotation(Quaternion::Euler(0, 0, 90));
    parent->SetLocalScale({2, 2, 2});
    Transform* child = Make("child", parent);
    child->SetLocalPosition({1, 0, 0});
    // A local point is scaled, then rotated, then moved: (1,0,0) doubles to (2,0,0), turns 90
    // degrees about z to (0,2,0), and moves by (10,0,0) to (10,2,0).
    EXPECT_EQ(child->position(), Vector3(10, 2, 0));
    EXPECT_EQ(child->lossyScale(), Vector3(2, 2, 2));
    EXPECT_EQ(child->TransformPoint({1, 0, 0}), Vector3(10, 4, 0));
    EXPECT_EQ(child->InverseTransformPoint({10, 4, 0}), Vector3(1, 0, 0));
    child->SetPosition({8, 0, 0});
    // The inverse runs backwards: (8,0,0) less (10,0,0) is (-2,0,0), turned back it is (0,2,0),
    // and halved it is (0,1,0).
    EXPECT_EQ(child->localPosition(), Vector3(0, 1, 0));
}

TEST_F(TransformTest, SetParentKeepsTheWorldPoseOrTheLocalOne) {
    struct Case {
        bool worldPositionStays;
        Vector3 expectedLocal;
        Vector3 expectedWorld;
    };
    // With the parent at 3 and the child at 5, keeping the world position gives local 5 - 3 = 2;
    // keeping the local one gives world 3 + 5 = 8.
    const Case cases[] = {{true, {2, 0, 0}, {5, 0, 0}}, {false, {5, 0, 0}, {8, 0, 0}}};
    for (const Case& c : cases) {
        Transform* parent = Make("parent");
        parent->SetPosition({3, 0, 0});
        Transform* child = Make("child");
        child->SetPosition({5, 0, 0});
        child->SetParent(parent, c.worldPositionStays);
        EXPECT_EQ(child->localPosition(), c.expectedLocal) << c.worldPositionStays;
        EXPECT_EQ(child->position(), c.expectedWorld) << c.worldPositionStays;
    }
}

TEST_F(TransformTest, ParentingUnderItselfOrADescendantIsRefused) {
    Transform* a = Make("a");
    Transform* b = Make("b", a);
    // Each of these two calls would close a loop in the hierarchy. Each must log one error and
    // leave the parents as they were.
    b->transform()->SetParent(b);
    a->SetParent(b);
    EXPECT_EQ(a->parent(), nullptr);
    EXPECT_EQ(b->parent(), a);
    EXPECT_EQ(LogTexts(engine::LogType::Error).size(), 2u);
}

TEST_F(TransformTest, SiblingOrderCanBeChanged) {
    Transform* parent = Make("parent");
    for (const char* name : {"a", "b", "c", "d"}) {
        Make(name, parent);
    }
    parent->GetChild(3)->SetAsFirstSibling();
    EXPECT_EQ(ChildNames(parent), (std::vector<std::string>{"d", "a", "b", "c"}));
    parent->GetChild(0)->SetAsLastSibling();
    // The index is the final position, counted without the moved child: from a, b, c, d, taking
    // out "a" leaves b, c, d, and slot 2 lies between c and d.
    parent->GetChild(0)->SetSiblingIndex(2);
    EXPECT_EQ(ChildNames(parent), (std::vector<std::string>{"b", "c", "a", "d"}));
    EXPECT_EQ(parent->Find("a")->GetSiblingIndex(), 2u);
    // An index past the end is clamped, so "c" lands last.
    parent->GetChild(1)->SetSiblingIndex(99);
    EXPECT_EQ(ChildNames(parent), (std::vector<std::string>{"b", "a", "d", "c"}));
}

TEST_F(TransformTest, RootsKeepTheirOrderInTheScene) {
    Make("first");
    Transform* second = Make("second");
    second->SetAsFirstSibling();
    const auto roots = engine::SceneManager::GetActiveScene().GetRootGameObjects();
    ASSERT_EQ(roots.size(), 2u);
    EXPECT_EQ(roots[0]->name(), "second");
    EXPECT_EQ(second->GetSiblingIndex(), 0u);
}

TEST_F(TransformTest, FindFollowsAPathOfNames) {
    Transform* root = Make("root");
    Transform* panel = Make("Panel", root);
    Transform* title = Make("Title", panel);
    EXPECT_EQ(root->Find("Panel/Title"), title);
    EXPECT_EQ(root->Find("Panel"), panel);
    // Each path step looks at direct children only, so a grandchild needs its full path.
    EXPECT_EQ(root->Find("Title"), nullptr);
    EXPECT_EQ(root->Find("Panel/Missing"), nullptr);
    EXPECT_THROW(root->GetChild(1), std::out_of_range);
}

// A stand-in for the UI rectangle: a transform type with a field of its own.
class WideTransform : public Transform {
public:
    float width = 0.0f;
    std::string previousType;

protected:
    void TookOverFrom(const Transform& previous) override {
        // typeid on a polymorphic reference yields the dynamic type, so the old transform must
        // still be a complete object when this hook runs.
        previousType = engine::ReadableTypeName(typeid(previous));
        width = 100.0f;
    }
};

TEST_F(TransformTest, AddingATransformTypeReplacesTheTransformInPlace) {
    Transform* parent = Make("parent");
    Make("before", parent);
    Transform* plain = Make("middle", parent);
    Make("after", parent);
    Make("grandchild", plain);
    plain->SetLocalPosition({1, 2, 3});
    Ref<Transform> oldRef = plain;
    // The object is fetched before the swap because the old transform no longer counts as alive
    // afterwards, as oldRef shows; plain is not used again.
    GameObject* object = plain->gameObject();

    auto* wide = object->AddComponent<WideTransform>();

    EXPECT_FALSE(oldRef);
    EXPECT_EQ(object->transform(), wide);
    EXPECT_EQ(object->GetComponent<Transform>(), wide);
    // The new transform takes the old one's place in the component list instead of joining it.
    EXPECT_EQ(object->components().size(), 1u);
    EXPECT_EQ(wide->previousType, "engine::Transform");
    EXPECT_EQ(wide->width, 100.0f);
    EXPECT_EQ(wide->parent(), parent);
    EXPECT_EQ(wide->GetSiblingIndex(), 1u);
    EXPECT_EQ(wide->localPosition(), Vector3(1, 2, 3));
    ASSERT_EQ(wide->childCount(), 1u);
    EXPECT_EQ(wide->GetChild(0)->parent(), wide);
    // Adding the type that is already there returns the existing transform.
    EXPECT_EQ(object->AddComponent<WideTransform>(), wide);
}

TEST_F(TransformTest, EulerAnglesRoundTripThroughRotation) {
    Transform* t = Make("t");
    t->SetLocalEulerAngles({30, 45, 60});
    EXPECT_EQ(t->localEulerAngles(), Vector3(30, 45, 60));
    Transform* child = Make("child", t);
    // World angles under a rotated parent must be converted to local ones when set and back again
    // when read.
    child->SetEulerAngles({10, 20, 30});
    EXPECT_EQ(child->eulerAngles(), Vector3(10, 20, 30));
}

}  // namespace
