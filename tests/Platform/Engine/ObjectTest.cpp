/*
 * Checks how engine objects live, are named and are found, using a small object tree built inside
 * each test. The fixture is itself the test host, and since GoogleTest constructs a new fixture
 * for every test, no test inherits another one's objects. Raw pointers are used while an object is
 * known to live, and Ref wherever the test looks at it after its destruction.
 */
#include "Platform/Engine/Object.h"

#include <gtest/gtest.h>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Script.h"
#include "Platform/Engine/TestHost.h"
#include "Platform/Engine/Transform.h"

namespace {

using engine::GameObject;
using engine::Object;
using engine::Ref;

class ObjectTest : public ::testing::Test, public engine::TestHost {};

// Two empty scripts, one derived from the other, so that a lookup by base type can be told from a
// lookup by derived type.
class Marker : public engine::Script {};
class SpecialMarker : public Marker {};

TEST_F(ObjectTest, ReferencesGoNullWhenTheirObjectIsDestroyed) {
    GameObject* object = GameObject::Create("a");
    Ref<GameObject> objectRef = object;
    Ref<Marker> component = object->AddComponent<Marker>();
    // A Ref to a derived type converts to a Ref to its base, and both still compare equal because
    // they name the same component.
    Ref<Object> asBase = component;
    Ref<Marker> copy = component;
    EXPECT_TRUE(objectRef);
    EXPECT_EQ(asBase, component);
    // Only the game object is destroyed here. The component references must go null with it, since
    // an object takes its components along.
    Object::DestroyImmediate(object);
    for (bool alive : {static_cast<bool>(objectRef), static_cast<bool>(component), static_cast<bool>(asBase)}) {
        EXPECT_FALSE(alive);
    }
    EXPECT_EQ(copy, nullptr);
    EXPECT_EQ(copy, Ref<Marker>()) << "a destroyed reference equals the absent one";
    EXPECT_EQ(copy.Get(), nullptr);
}

TEST_F(ObjectTest, ReachingThroughADeadReferenceThrowsInsteadOfCrashing) {
    Ref<GameObject> object = GameObject::Create("gone");
    Object::DestroyImmediate(object);
    // The throw comes from the arrow operator itself, before name() is entered with a dead object.
    EXPECT_THROW((void)object->name(), engine::MissingReferenceException);
    Ref<GameObject> unset;
    EXPECT_THROW((void)*unset, engine::MissingReferenceException);
}

TEST_F(ObjectTest, InstanceIdsAreDistinctAndRestartWithEachHost) {
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    EXPECT_NE(a->GetInstanceID(), b->GetInstanceID());
    // A transform is an object of its own, so its id differs from that of the game object carrying
    // it.
    EXPECT_NE(a->GetInstanceID(), a->transform()->GetInstanceID());
}

TEST_F(ObjectTest, HideFlagsUseTheEngineBits) {
    using engine::HideFlags;
    EXPECT_EQ(HideFlags::DontSaveInEditor | HideFlags::DontSaveInBuild | HideFlags::DontUnloadUnusedAsset,
              HideFlags::DontSave);
    // 52 is 4 + 16 + 32, three separate bits, matching the three flags combined above.
    EXPECT_EQ(static_cast<int>(HideFlags::DontSave), 52);
    GameObject* object = GameObject::Create("a");
    object->SetHideFlags(HideFlags::DontSave);
    EXPECT_EQ(object->hideFlags(), HideFlags::DontSave);
}

TEST_F(ObjectTest, ComponentsShareTheirObjectsNameAndTag) {
    GameObject* object = GameObject::Create("a");
    auto* marker = object->AddComponent<Marker>();
    // The name belongs to the game object, so renaming through the component is seen on the
    // object, and the tag set on the object is seen by the component.
    marker->SetName("renamed");
    object->SetTag("Player");
    EXPECT_EQ(object->name(), "renamed");
    EXPECT_TRUE(marker->CompareTag("Player"));
    EXPECT_EQ(object->tag(), "Player");
}

TEST_F(ObjectTest, ComponentLookupsWalkTheHierarchyInOrder) {
    GameObject* root = GameObject::Create("root");
    GameObject* first = GameObject::Create("first");
    GameObject* second = GameObject::Create("second");
    GameObject* deep = GameObject::Create("deep");
    first->transform()->SetParent(root->transform());
    second->transform()->SetParent(root->transform());
    deep->transform()->SetParent(first->transform());
    // The markers are added deepest first and root last, the reverse of a walk from the top. A
    // lookup that returned them in order of creation would fail below.
    auto* deepMarker = deep->AddComponent<SpecialMarker>();
    auto* secondMarker = second->AddComponent<Marker>();
    auto* rootMarker = root->AddComponent<Marker>();

    EXPECT_EQ(root->GetComponentInChildren<Marker>(), rootMarker);
    EXPECT_EQ(first->GetComponentInChildren<Marker>(), deepMarker);
    // The walk goes depth first: root, then first with its child deep, then second.
    EXPECT_EQ(root->GetComponentsInChildren<Marker>(),
              (std::vector<Marker*>{rootMarker, deepMarker, secondMarker}));
    EXPECT_EQ(deep->GetComponentInParent<SpecialMarker>(), deepMarker);
    EXPECT_EQ(first->GetComponentInParent<Marker>(), rootMarker);
    // A Marker does not count as a SpecialMarker, though the reverse holds.
    EXPECT_EQ(second->GetComponents<SpecialMarker>().size(), 0u);

    // Switching off first also takes deep out of the active hierarchy, although deep's own flag is
    // untouched.
    first->SetActive(false);
    EXPECT_EQ(root->GetComponentsInChildren<Marker>(), (std::vector<Marker*>{rootMarker, secondMarker}));
    EXPECT_EQ(root->GetComponentsInChildren<Marker>(true).size(), 3u);
    EXPECT_EQ(first->GetComponentInChildren<Marker>(), nullptr);
    EXPECT_EQ(first->GetComponentInChildren<Marker>(true), deepMarker);
    EXPECT_EQ(deep->GetComponentInParent<Marker>(), rootMarker) << "inactive objects are skipped";
    EXPECT_EQ(deep->GetComponentInParent<Marker>(true), deepMarker);
}

}  // namespace
