/*
 * Pins down when the engine calls each hook of a script: on creation, activation, enabling,
 * reparenting and destruction. Probe scripts log their hooks as "name.Hook" to the shared Calls()
 * list; a test changes the objects, perhaps runs frames, and compares the calls taken since the
 * last look. Several tests put callbacks into a probe to make changes in the middle of a hook.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/Engine/Script.h"
#include "Platform/Engine/TestHost.h"
#include "Platform/Engine/Transform.h"
#include "Probe.h"

namespace {

using engine::GameObject;
using engine::Object;
using engine::Ref;
using enginetest::Calls;
using enginetest::Probe;
using Strings = std::vector<std::string>;

class Lifecycle : public ::testing::Test, public engine::TestHost {
protected:
    // The list outlives the fixture, so calls left by an earlier test are cleared here.
    Lifecycle() { Calls().clear(); }

    // The active state is set before the component is added, so with active = false the probe is
    // returned before its Awake.
    static Probe* MakeProbe(const std::string& name, bool active = true) {
        GameObject* object = GameObject::Create(name);
        object->SetActive(active);
        return object->AddComponent<Probe>();
    }

    // Returns the calls so far without LateUpdate, which would only lengthen the expected lists,
    // and empties the list so that the next check starts fresh.
    static Strings TakeCalls() {
        Strings taken = enginetest::Without(Calls(), ".LateUpdate");
        Calls().clear();
        return taken;
    }
};

TEST_F(Lifecycle, ScriptOnActiveObjectWakesAtOnceAndStartsBeforeItsFirstUpdate) {
    MakeProbe("a");
    EXPECT_EQ(TakeCalls(), (Strings{"a.Awake", "a.OnEnable"}));
    Frames(2);
    EXPECT_EQ(TakeCalls(), (Strings{"a.Start", "a.Update", "a.Update"}));
}

TEST_F(Lifecycle, ScriptOnInactiveObjectWakesWhenTheObjectIsFirstActivated) {
    Probe* probe = MakeProbe("a", false);
    Frames(1);
    EXPECT_TRUE(TakeCalls().empty());
    probe->gameObject()->SetActive(true);
    EXPECT_EQ(TakeCalls(), (Strings{"a.Awake", "a.OnEnable"}));
    probe->gameObject()->SetActive(false);
    probe->gameObject()->SetActive(true);
    Frames(1);
    // Awake is not repeated on the second activation. Start was still due, as no frame had run
    // while the object was active.
    EXPECT_EQ(TakeCalls(), (Strings{"a.OnDisable", "a.OnEnable", "a.Start", "a.Update"}));
}

TEST_F(Lifecycle, DisabledScriptWakesButStartsOnlyOnceEnabled) {
    GameObject* object = GameObject::Create("a");
    object->SetActive(false);
    Probe* probe = object->AddComponent<Probe>();
    // Has to happen while the object is inactive; otherwise OnEnable would already have run in
    // AddComponent.
    probe->SetEnabled(false);
    object->SetActive(true);
    Frames(1);
    EXPECT_EQ(TakeCalls(), (Strings{"a.Awake"}));
    probe->SetEnabled(true);
    Frames(1);
    probe->SetEnabled(false);
    Frames(1);
    EXPECT_EQ(TakeCalls(), (Strings{"a.OnEnable", "a.Start", "a.Update", "a.OnDisable"}));
}

TEST_F(Lifecycle, DeactivatingAParentDisablesTheScriptsBelowIt) {
    Probe* parent = MakeProbe("parent");
    Probe* child = MakeProbe("child");
    child->transform()->SetParent(parent->transform());
    Frames(1);
    TakeCalls();
    parent->gameObject()->SetActive(false);
    // The child keeps its own active flag and is inactive only through its parent.
    EXPECT_FALSE(child->gameObject()->activeInHierarchy());
    EXPECT_TRUE(child->gameObject()->activeSelf());
    Frames(1);
    EXPECT_EQ(TakeCalls(), (Strings{"parent.OnDisable", "child.OnDisable"}));
}

TEST_F(Lifecycle, MovingUnderAnInactiveParentDisablesAndBackEnables) {
    Probe* parent = MakeProbe("parent", false);
    Probe* child = MakeProbe("child");
    TakeCalls();
    // Reparenting alone triggers the hooks, at once and without a frame. The parent was never
    // active, so it logs nothing.
    child->transform()->SetParent(parent->transform());
    child->transform()->SetParent(nullptr);
    EXPECT_EQ(TakeCalls(), (Strings{"child.OnDisable", "child.OnEnable"}));
}

TEST_F(Lifecycle, ScriptCreatedDuringUpdateStartsNextFrame) {
    Probe* spawner = MakeProbe("spawner");
    bool spawned = false;
    spawner->onUpdate = [&](Probe&) {
        if (!spawned) {
            spawned = true;
            MakeProbe("late");
        }
    };
    Frames(2);
    // In the second frame late.Start comes before spawner.Update, because pending starts run ahead
    // of the updates. The new script gets no Update in the frame that created it.
    EXPECT_EQ(TakeCalls(), (Strings{"spawner.Awake", "spawner.OnEnable", "spawner.Start", "spawner.Update",
                                    "late.Awake", "late.OnEnable", "late.Start", "spawner.Update", "late.Update"}));
}

TEST_F(Lifecycle, DestroyTakesEffectAtTheEndOfTheFrame) {
    Probe* victim = MakeProbe("victim");
    Probe* killer = MakeProbe("killer");
    // A Ref compares equal to null once its object is destroyed, which is how the test sees the
    // moment of destruction.
    Ref<GameObject> victimRef = victim->gameObject();
    killer->onUpdate = [&](Probe&) {
        if (victimRef) {
            Object::Destroy(victimRef);
            EXPECT_TRUE(victimRef) << "still there for the rest of the frame";
        }
    };
    Frames(1);
    EXPECT_EQ(victimRef, nullptr);
    // The victim was updated before the killer ran, and its OnDisable and OnDestroy wait for the
    // end of the frame.
    EXPECT_EQ(TakeCalls(), (Strings{"victim.Awake", "victim.OnEnable", "killer.Awake", "killer.OnEnable",
                                    "victim.Start", "killer.Start", "victim.Update", "killer.Update",
                                    "victim.OnDisable", "victim.OnDestroy"}));
}

TEST_F(Lifecycle, DestroyingAnObjectDisablesTheWholeTreeBeforeAnyDestroyHook) {
    Probe* parent = MakeProbe("parent");
    Probe* child = MakeProbe("child");
    child->transform()->SetParent(parent->transform());
    Ref<Probe> childRef = child;
    TakeCalls();
    Object::DestroyImmediate(parent->gameObject());
    EXPECT_EQ(childRef, nullptr);
    // Two passes over the tree: every OnDisable comes before the first OnDestroy, so no script is
    // destroyed while another is still enabled.
    EXPECT_EQ(TakeCalls(), (Strings{"parent.OnDisable", "child.OnDisable", "parent.OnDestroy", "child.OnDestroy"}));
}

TEST_F(Lifecycle, ScriptThatNeverWokeGetsNoDestroyHook) {
    Probe* sleeper = MakeProbe("sleeper", false);
    Object::DestroyImmediate(sleeper->gameObject());
    // OnDestroy is paired with Awake; without the one, the other is not called.
    EXPECT_TRUE(Calls().empty());
}

TEST_F(Lifecycle, DestroyingAComponentLeavesItsObject) {
    Probe* probe = MakeProbe("a");
    Ref<GameObject> object = probe->gameObject();
    Ref<Probe> probeRef = probe;
    TakeCalls();
    Object::Destroy(probe);
    Frames(1);
    EXPECT_FALSE(probeRef);
    ASSERT_TRUE(object);
    EXPECT_EQ(object->GetComponent<Probe>(), nullptr);
    // The destroyed script still gets Start and Update, since Destroy waits for the end of the
    // frame.
    EXPECT_EQ(TakeCalls(), (Strings{"a.Start", "a.Update", "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(Lifecycle, TheTransformCannotBeDestroyedOnItsOwn) {
    GameObject* object = GameObject::Create("a");
    Object::DestroyImmediate(object->transform());
    EXPECT_NE(object->transform(), nullptr);
    EXPECT_TRUE(Logged(engine::LogType::Error, "Can't destroy Transform component of 'a'"));
}

TEST_F(Lifecycle, ExceptionInAHookIsLoggedAndOtherScriptsRunOn) {
    Probe* faulty = MakeProbe("faulty");
    MakeProbe("fine");
    faulty->onUpdate = [](Probe&) { throw std::runtime_error("update broke"); };
    Frames(2);
    // One entry per frame: a script that throws is not switched off and is called again in the
    // next frame.
    EXPECT_EQ(LogTexts(engine::LogType::Exception),
              (Strings{"std::runtime_error: update broke", "std::runtime_error: update broke"}));
    const Strings calls = TakeCalls();
    EXPECT_EQ(std::count(calls.begin(), calls.end(), "fine.Update"), 2);
}

TEST_F(Lifecycle, AwakeBatchWakesScriptsOnceTheTreeIsComplete) {
    std::string parentSeen;
    {
        // Holds back Awake and OnEnable until the batch goes out of scope, hence the inner block.
        engine::AwakeBatch batch;
        Probe* child = MakeProbe("child");
        child->onAwake = [&](Probe& self) {
            parentSeen = self.transform()->parent() ? self.transform()->parent()->name() : "none";
        };
        Probe* parent = MakeProbe("parent");
        // The child was created first and gets its parent only now. Without the batch its Awake
        // would have run before this and seen none.
        child->transform()->SetParent(parent->transform());
        EXPECT_TRUE(Calls().empty());
    }
    EXPECT_EQ(parentSeen, "parent");
    // Scripts wake in order of creation, each getting Awake and OnEnable before the next, even
    // though the child comes before its parent.
    EXPECT_EQ(TakeCalls(), (Strings{"child.Awake", "child.OnEnable", "parent.Awake", "parent.OnEnable"}));
}

TEST_F(Lifecycle, ObjectDeactivatedInsideABatchWakesOnlyWhenActivated) {
    Probe* probe = nullptr;
    {
        engine::AwakeBatch batch;
        probe = MakeProbe("a");
        // Activity counts when the batch closes, not when the script was added.
        probe->gameObject()->SetActive(false);
    }
    EXPECT_TRUE(Calls().empty());
    probe->gameObject()->SetActive(true);
    EXPECT_EQ(TakeCalls(), (Strings{"a.Awake", "a.OnEnable"}));
}

TEST_F(Lifecycle, ScriptDestroyingItsObjectInAwakeGetsNoEnable) {
    GameObject* object = GameObject::Create("a");
    object->SetActive(false);
    Probe* probe = object->AddComponent<Probe>();
    probe->onAwake = [](Probe& self) { Object::DestroyImmediate(self.gameObject()); };
    Ref<GameObject> ref = object;
    object->SetActive(true);
    EXPECT_FALSE(ref);
    // OnDisable is absent because the script was never enabled, while OnDestroy runs because Awake
    // did.
    EXPECT_EQ(TakeCalls(), (Strings{"a.Awake", "a.OnDestroy"}));
}

TEST_F(Lifecycle, TearDownGivesEveryAwakeScriptItsDestroyHooks) {
    MakeProbe("a");
    TakeCalls();
    engine::Runtime::TearDown();
    EXPECT_EQ(TakeCalls(), (Strings{"a.OnDisable", "a.OnDestroy"}));
}

}  // namespace
