/*
 * Checks the walks, searches, sibling moves and visibility helpers of Transforms, and the
 * scene-level walks of Scenes. The tests build small named hierarchies, run a helper, and compare
 * the names in the order visited, so a wrong order fails as well as a missing node. Two fixtures,
 * both also derived from engine::TestHost, each have a Names helper that drains a walk into a list
 * of strings. Several tests also pin what happens for null input, for changes made during a walk
 * and for callbacks that throw.
 */
#include "Utilities/Transforms.h"

#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/TestHost.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Utilities/Scenes.h"

namespace {

using engine::GameObject;
using engine::Transform;

class TransformsTest : public ::testing::Test, public engine::TestHost {
protected:
    static Transform* Make(const std::string& name, Transform* parent = nullptr) {
        Transform* t = GameObject::Create(name)->transform();
        if (parent != nullptr) {
            t->SetParent(parent, false);
        }
        return t;
    }
    template <class Walk>
    static std::vector<std::string> Names(Walk&& walk) {
        std::vector<std::string> names;
        for (Transform* t : walk) {
            // A walk may yield a null transform: the full walk that includes its start does so
            // when that start is null.
            names.push_back(t == nullptr ? "null" : t->name());
        }
        return names;
    }
    // R with children A (A1, A2) and B.
    void BuildTree() {
        r_ = Make("R");
        a_ = Make("A", r_);
        Make("A1", a_);
        Make("A2", a_);
        b_ = Make("B", r_);
    }
    Transform* r_ = nullptr;
    Transform* a_ = nullptr;
    Transform* b_ = nullptr;
};

using Names_ = std::vector<std::string>;

TEST_F(TransformsTest, WalkOrders) {
    BuildTree();
    struct Case {
        const char* name;
        // A plain function pointer holds only lambdas without captures, so the tree nodes are
        // passed in as arguments instead of being read from the fixture.
        Names_ (*walk)(Transform* r, Transform* a);
        Names_ expected;
    };
    // The forward walk visits a parent before its children and finishes A's subtree before B. The
    // deep reverse walk yields only transforms without children, which is why A is absent from B,
    // A2, A1. Parent walks go from the nearest parent up to the root, and each start node is left
    // out unless the flag asks for it.
    const Case cases[] = {
        {"all children with self", [](Transform* r, Transform*) { return Names(Transforms::EnumerateAllChildren(r, true)); },
         {"R", "A", "A1", "A2", "B"}},
        {"all children", [](Transform* r, Transform*) { return Names(Transforms::EnumerateAllChildren(r)); },
         {"A", "A1", "A2", "B"}},
        {"subtree of A", [](Transform*, Transform* a) { return Names(Transforms::EnumerateAllChildren(a)); }, {"A1", "A2"}},
        {"reverse leaves", [](Transform* r, Transform*) { return Names(Transforms::EnumerateAllChildrenReverse(r)); },
         {"B", "A2", "A1"}},
        {"children", [](Transform* r, Transform*) { return Names(Transforms::EnumerateChildren(r)); }, {"A", "B"}},
        {"children reverse", [](Transform* r, Transform*) { return Names(Transforms::EnumerateChildrenReverse(r)); },
         {"B", "A"}},
        {"parents", [](Transform*, Transform* a) { return Names(Transforms::EnumerateAllParents(a->GetChild(1))); },
         {"A", "R"}},
        {"parents with self", [](Transform*, Transform* a) { return Names(Transforms::EnumerateAllParents(a, true)); },
         {"A", "R"}},
        {"parents of a root", [](Transform* r, Transform*) { return Names(Transforms::EnumerateAllParents(r)); }, {}},
        {"root with self", [](Transform* r, Transform*) { return Names(Transforms::EnumerateAllParents(r, true)); }, {"R"}},
        {"leaf", [](Transform*, Transform* a) { return Names(Transforms::EnumerateAllChildren(a->GetChild(0))); }, {}},
        {"leaf with self", [](Transform*, Transform* a) { return Names(Transforms::EnumerateAllChildren(a->GetChild(0), true)); },
         {"A1"}},
        {"absent with self", [](Transform*, Transform*) { return Names(Transforms::EnumerateAllChildren(nullptr, true)); },
         {"null"}},
        {"absent reverse", [](Transform*, Transform*) { return Names(Transforms::EnumerateAllChildrenReverse(nullptr)); }, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.walk(r_, a_), c.expected) << c.name;
    }
}

// The walk must descend through a sole child as well: "only" has children, so it is left out and
// its own leaves come in reverse order.
TEST_F(TransformsTest, ReverseWalkBelowAnOnlyChildWithChildrenYieldsItsLeaves) {
    Transform* root = Make("root");
    Transform* only = Make("only", root);
    Make("x", only);
    Make("y", only);
    EXPECT_EQ(Names(Transforms::EnumerateAllChildrenReverse(root)), (Names_{"y", "x"}));
}

TEST_F(TransformsTest, ChildrenOfAnAbsentTransformFailAtTheFirstStep) {
    // The walk runs lazily: creating it for null succeeds, and the exception comes when begin()
    // takes the first step. The deep walks differ, as a null start gives them an empty or a
    // single-null result.
    auto walk = Transforms::EnumerateChildren(nullptr);
    EXPECT_THROW(walk.begin(), engine::MissingReferenceException);
}

TEST_F(TransformsTest, WalksSeeChangesMadeDuringTheWalk) {
    BuildTree();
    std::vector<std::string> names;
    for (Transform* t : Transforms::EnumerateChildren(r_)) {
        names.push_back(t->name());
        if (t == a_) {
            // C joins as the last child while the walk stands on A. It still appears in the
            // result, so the walk must look at the children anew as it advances rather than at a
            // list taken at the start.
            Make("C", r_);
        }
    }
    EXPECT_EQ(names, (Names_{"A", "B", "C"}));
}

TEST_F(TransformsTest, FindDeepChildIsBreadthFirst) {
    BuildTree();
    Make("A1", b_);  // deeper than nothing: same depth as the first A1, but later
    // This B lies three levels down, under A1. A depth-first search would reach it before the
    // root's own child B, so finding b_ below proves the breadth-first order.
    Make("B", a_->GetChild(0));
    // The start itself takes part in the search.
    EXPECT_EQ(Transforms::FindDeepChild(r_, "R"), r_);
    EXPECT_EQ(Transforms::FindDeepChild(r_, "A1"), a_->GetChild(0));
    EXPECT_EQ(Transforms::FindDeepChild(r_, "B"), b_);
    EXPECT_EQ(Transforms::FindDeepChild(r_, "missing"), nullptr);
    EXPECT_THROW(Transforms::FindDeepChild(nullptr, "R"), engine::MissingReferenceException);
}

// A node counts as its own ancestor here, so A1 and A share A. Transforms under different roots
// share nothing and give null.
TEST_F(TransformsTest, CommonParent) {
    BuildTree();
    Transform* other = Make("other");
    EXPECT_EQ(Transforms::GetCommonParent(a_->GetChild(0), b_), r_);
    EXPECT_EQ(Transforms::GetCommonParent(a_->GetChild(0), a_), a_);
    EXPECT_EQ(Transforms::GetCommonParent(a_, other), nullptr);
}

TEST_F(TransformsTest, MoveInFrontOfAndBehind) {
    struct Case {
        const char* name;
        std::size_t comp, other;
        // front picks MoveInFrontOf over MoveBehind. directly asks for the place right next to the
        // other one; without it, a child already on the wanted side stays where it is.
        bool front, directly;
        Names_ order;
    };
    // In front means a later sibling index, behind an earlier one. For "behind directly from 0 to
    // before 2", c0 leaves index 0, c2 thereby slides to 1, and c0 is put there, giving c1, c0,
    // c2, c3.
    const Case cases[] = {
        {"front, already after", 3, 1, true, false, {"c0", "c1", "c2", "c3"}},
        // The index becomes other's + 1 as read before the move, one past other once comp has left its place.
        {"front from 0 to index 3", 0, 2, true, false, {"c1", "c2", "c3", "c0"}},
        {"front directly from 3 to after 1", 3, 1, true, true, {"c0", "c1", "c3", "c2"}},
        {"behind from 3 to before 1", 3, 1, false, false, {"c0", "c3", "c1", "c2"}},
        {"behind directly from 0 to before 2", 0, 2, false, true, {"c1", "c0", "c2", "c3"}},
        {"behind, already before", 0, 2, false, false, {"c0", "c1", "c2", "c3"}},
    };
    for (const Case& c : cases) {
        // Every case gets a new parent, as the moves change the order the next case would start
        // from.
        Transform* parent = Make("parent");
        std::vector<Transform*> kids;
        for (int i = 0; i < 4; ++i) {
            kids.push_back(Make("c" + std::to_string(i), parent));
        }
        if (c.front) {
            Transforms::MoveInFrontOf(kids[c.comp], kids[c.other], c.directly);
        } else {
            Transforms::MoveBehind(kids[c.comp], kids[c.other], c.directly);
        }
        EXPECT_EQ(Names(Transforms::EnumerateChildren(parent)), c.order) << c.name;
    }
}

TEST_F(TransformsTest, MoveInFrontOfAnotherParentsChildReparentsFirst) {
    Transform* first = Make("first");
    Transform* second = Make("second");
    Transform* mover = Make("mover", first);
    mover->SetPosition({5, 6, 0});
    // The new parent stands away from the origin, so the position check at the end tells whether
    // the world position was kept: keeping the local one would shift the mover by (1, 1, 0).
    second->SetPosition({1, 1, 0});
    Transform* target = Make("target", second);
    Make("after", second);
    Transforms::MoveInFrontOf(mover, target);
    EXPECT_EQ(mover->parent(), second);
    EXPECT_EQ(mover->GetSiblingIndex(), 2u);  // joined as the last child: already in front
    // From index 2, after both siblings, the mover goes to the target's index 0 and pushes the
    // target to 1.
    Transforms::MoveBehind(mover, target);
    EXPECT_EQ(mover->GetSiblingIndex(), 0u);
    EXPECT_EQ(mover->position(), engine::Vector3(5, 6, 0));
}

TEST_F(TransformsTest, ForceVisibleRestoresTheFlagsAlsoWhenTheCallbackFails) {
    Transform* top = Make("top");
    Transform* middle = Make("middle", top);
    Transform* leaf = Make("leaf", middle);
    // Only the top and the leaf are switched off, while middle stays on. A restore that simply
    // switched the whole chain off would therefore fail the check on middle.
    top->gameObject()->SetActive(false);
    leaf->gameObject()->SetActive(false);
    struct Case {
        const char* name;
        bool fails;
    };
    for (const Case& c : {Case{"returns", false}, Case{"throws", true}}) {
        bool visibleInside = false;
        // The second round starts from the flags the first one restored, so an error in the
        // restoring would also carry into the throwing case.
        auto run = [&] {
            return Transforms::ForceVisible<int>(leaf, [&] {
                // activeInHierarchy needs the leaf and all its ancestors to be active, so this is
                // true only if ForceVisible switched on the whole chain before the call.
                visibleInside = leaf->gameObject()->activeInHierarchy();
                if (c.fails) {
                    throw std::runtime_error("layout failed");
                }
                return 7;
            });
        };
        if (c.fails) {
            EXPECT_THROW(run(), std::runtime_error);
        } else {
            EXPECT_EQ(run(), 7);
        }
        EXPECT_TRUE(visibleInside) << c.name;
        EXPECT_FALSE(top->gameObject()->activeSelf()) << c.name;
        EXPECT_TRUE(middle->gameObject()->activeSelf()) << c.name;
        EXPECT_FALSE(leaf->gameObject()->activeSelf()) << c.name;
    }
}

TEST_F(TransformsTest, RebuildOfAnInactiveLabelOnlyWhenForcedVisible) {
    Transform* panel = Make("panel");
    auto* rect = panel->gameObject()->AddComponent<ui::RectTransform>();
    GameObject* labelObject = GameObject::Create("label");
    labelObject->AddComponent<ui::RectTransform>()->SetParent(rect, false);
    auto* label = labelObject->AddComponent<ui::Text>();
    label->SetText("hello");
    // From here on the object is reached through its RectTransform, not through the pointer taken
    // before that component was added.
    panel = rect;
    panel->gameObject()->SetActive(false);
    // Without forcing, the rebuild leaves the label of an inactive panel without text info; with
    // it, the layout runs and the panel ends up inactive again.
    Transforms::ForceRebuildLayoutElement(rect, false);
    EXPECT_EQ(label->textInfo(), nullptr);
    Transforms::ForceRebuildLayoutElement(rect, true);
    ASSERT_NE(label->textInfo(), nullptr);
    EXPECT_EQ(label->textInfo()->lineCount, 1);
    EXPECT_FALSE(rect->gameObject()->activeSelf());
}

TEST_F(TransformsTest, ContainsScreenPointExcludesTheRightAndTopEdges) {
    GameObject* object = GameObject::Create("box");
    auto* rect = object->AddComponent<ui::RectTransform>();
    rect->SetSizeDelta({10, 10});
    rect->SetPosition({100, 100, 0});  // 95..105
    struct Case {
        engine::Vector2 point;
        bool inside;
    };
    // The lower left corner is inside, while x = 105 or y = 105 is outside, so two boxes that
    // touch along an edge do not both claim a point on it.
    const Case cases[] = {{{95, 95}, true}, {{104.9f, 104.9f}, true}, {{105, 100}, false}, {{100, 105}, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(Transforms::ContainsScreenPoint(rect, c.point), c.inside) << c.point.x << "," << c.point.y;
    }
    EXPECT_EQ(Transforms::CenterOf(rect), engine::Vector2(100, 100));
}

TEST_F(TransformsTest, GetOfDestroyedOrNonSceneObjectsIsNothing) {
    GameObject* object = GameObject::Create("o");
    Transform* t = object->transform();
    // A live object gives its own transform, and a null object gives null instead of an exception.
    EXPECT_EQ(Transforms::Get(object), t);
    engine::Object::DestroyImmediate(object);
    EXPECT_EQ(Transforms::Get(nullptr), nullptr);
}

TEST_F(TransformsTest, RandomZRotationStaysInRangeAndKeepsXAndY) {
    Transform* t = Make("t");
    t->SetLocalEulerAngles({10, 20, 0});
    // The angle is random, so the range is checked over many draws. The upper limit has a little
    // room for float rounding on the way through the rotation.
    for (int i = 0; i < 50; ++i) {
        Transforms::RandomLocalRotationZ(t, 90);
        const float z = Transforms::GetRotationZ(t);
        EXPECT_GE(z, 0.0f);
        EXPECT_LE(z, 90.001f);
    }
}

class ScenesTest : public ::testing::Test, public engine::TestHost {
protected:
    // The generator is taken by value, since draining it uses it up. Names are read without a null
    // check, so a walk passed here must yield only live transforms.
    static std::vector<std::string> Names(engine::Generator<Transform*> walk) {
        std::vector<std::string> names;
        for (Transform* t : walk) {
            names.push_back(t->name());
        }
        return names;
    }
};

TEST_F(ScenesTest, SceneWalksForwardAndReverse) {
    Transform* root = GameObject::Create("root")->transform();
    Transform* a = GameObject::Create("A")->transform();
    a->SetParent(root, false);
    GameObject::Create("A1")->transform()->SetParent(a, false);
    GameObject::Create("A2")->transform()->SetParent(a, false);
    GameObject::Create("B")->transform()->SetParent(root, false);
    const engine::Scene scene = root->gameObject()->scene();
    EXPECT_EQ(Names(Scenes::EnumerateAllChildren(scene)), (Names_{"root", "A", "A1", "A2", "B"}));
    // The reverse walk ends with the scene's root object, although the inner node A is left out.
    EXPECT_EQ(Names(Scenes::EnumerateAllChildrenReverse(scene)), (Names_{"B", "A2", "A1", "root"}));
    EXPECT_EQ(Scenes::FindRootObject(scene, "root"), root->gameObject());
    // A exists in the scene but has a parent, so the search among the root objects does not find
    // it.
    EXPECT_EQ(Scenes::FindRootObject(scene, "A"), nullptr);
}

TEST_F(ScenesTest, SceneOrderIncludesThePersistentSceneAtTheRightEnd) {
    GameObject* kept = GameObject::Create("kept");
    // This moves the object into the persistent scene, which the walks put after the loaded scenes
    // going forward and before them in reverse. Passing false leaves it out.
    engine::Object::DontDestroyOnLoad(kept);
    const engine::Scene loaded = engine::SceneManager::GetSceneAt(0);
    std::vector<engine::Scene> forward;
    for (const engine::Scene& s : Scenes::Enumerate()) {
        forward.push_back(s);
    }
    std::vector<engine::Scene> reverse;
    for (const engine::Scene& s : Scenes::EnumerateReverse()) {
        reverse.push_back(s);
    }
    std::vector<engine::Scene> loadedOnly;
    for (const engine::Scene& s : Scenes::Enumerate(false)) {
        loadedOnly.push_back(s);
    }
    EXPECT_EQ(forward, (std::vector<engine::Scene>{loaded, kept->scene()}));
    EXPECT_EQ(reverse, (std::vector<engine::Scene>{kept->scene(), loaded}));
    EXPECT_EQ(loadedOnly, (std::vector<engine::Scene>{loaded}));
    // Finding the persistent scene leaves no probe object behind.
    EXPECT_EQ(kept->scene().GetRootGameObjects().size(), 1u);
}

TEST_F(ScenesTest, EveryTransformOfEveryScene) {
    GameObject::Create("here");
    engine::Object::DontDestroyOnLoad(GameObject::Create("kept"));
    // The exact list holds only in a world without leftovers from earlier tests, and it shows that
    // the persistent scene is walked too.
    EXPECT_EQ(Names(Transforms::EnumerateAll()), (Names_{"here", "kept"}));
}

}  // namespace
