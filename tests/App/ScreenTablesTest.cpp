// Every screen the program registers at start-up, by its descriptor: its table builds where its address
// loads with every member bound, and it opens as its descriptor says.
#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Assets/Addressables.h"
#include "Platform/Assets/TemplateBuilder.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/TestHost.h"
#include "Platform/Engine/Transform.h"
#include "Platform/UI/RectTransform.h"
#include "Screens.h"
#include "UI/TopBar.h"
#include "UI/SafeArea.h"
#include "UI/UIController.h"
#include "Utilities/GameObjects.h"
#include "Utilities/Screens/ScreenDesc.h"
#include "Utilities/Screens/ScreenLoader.h"
#include "Utilities/Screens/ScreenRegistry.h"

namespace {

using assets::TemplateBuilder;
using assets::TemplateTable;
using engine::GameObject;

class ScreenTablesTest : public ::testing::Test, public engine::TestHost {
protected:
    ScreenTablesTest() { RegisterScreens(); }

    static std::vector<const ScreenDesc*> Screens(bool (*which)(const ScreenDesc&)) {
        std::vector<const ScreenDesc*> screens;
        const auto& registered = ScreenRegistry::Registered();
        std::copy_if(registered.begin(), registered.end(), std::back_inserter(screens),
                     [which](const ScreenDesc* desc) { return which(*desc); });
        return screens;
    }
    static bool OfTheHub(const ScreenDesc& desc) { return !desc.IsScene() && desc.parent != ScreenParent::Opener; }
    static bool PlacedByItsOpener(const ScreenDesc& desc) {
        return !desc.IsScene() && desc.parent == ScreenParent::Opener;
    }
    static bool AScene(const ScreenDesc& desc) { return desc.IsScene(); }
};

// Names need only differ among siblings, not across the template: a path ("Panel/Title") finds a node by the
// names on its way, so only two siblings of one name would hide one of them, while every button of a screen
// may well have a child called "Label".
void ExpectSiblingsNamedApart(const GameObject& object) {
    std::set<std::string> names;
    for (std::size_t i = 0; i < object.ChildObjectCount(); ++i) {
        const GameObject& child = *object.ChildObject(i);
        EXPECT_TRUE(names.insert(child.name()).second) << "two children of '" << object.name() << "' are called '"
                                                       << child.name() << "'";
        ExpectSiblingsNamedApart(child);
    }
}

bool Registered(std::string_view address) {
    const auto& screens = ScreenRegistry::Registered();
    return std::any_of(screens.begin(), screens.end(),
                       [address](const ScreenDesc* desc) { return desc->address == address; });
}

std::vector<std::string> RootNames(const TemplateTable& table) {
    std::vector<std::string> names;
    for (const assets::TemplateNode& row : table.nodes) {
        if (row.parent.none()) {
            names.emplace_back(row.name);
        }
    }
    return names;
}

std::string LastSegment(std::string_view address) { return std::string(address.substr(address.rfind('/') + 1)); }

TEST_F(ScreenTablesTest, EachBuildsWhereItsAddressLoadsWithEveryMemberBoundToItsOwnNodeOrTemplate) {
    const std::vector<const ScreenDesc*>& screens = ScreenRegistry::Registered();
    ASSERT_FALSE(screens.empty());
    EXPECT_EQ(screens.size(), TemplateBuilder::Registered().size()) << "every table has its descriptor";
    // The scripts of an inactive tree do not wake, so no screen starts its work here.
    GameObject* holder = GameObject::Create("holder");
    holder->SetActive(false);
    for (const ScreenDesc* desc : screens) {
        const std::string address(desc->address);
        SCOPED_TRACE(address);
        const TemplateTable& table = desc->table();
        if (desc->IsScene()) {
            EXPECT_TRUE(engine::SceneManager::HasScene(address));
        } else {
            auto load = assets::Addressables::LoadAssetAsync<GameObject>(address);
            load->WaitForCompletion();
            EXPECT_NE(load->ResultAs<GameObject>(), nullptr);
        }
        if (desc->parent == ScreenParent::SafeArea && desc->order == ScreenOrder::BehindTopBar) {
            EXPECT_TRUE(address.starts_with("prefabs/")) << "a dialog is made from \"prefabs/\" and its class's name";
        }

        GameObject* root = GameObject::Create(address);
        root->transform()->SetParent(holder->transform(), false);
        const std::size_t before = holder->ChildObjectCount();
        std::vector<GameObject*> nodes;
        ASSERT_NO_THROW(nodes = TemplateBuilder::Build(table, *root, holder->transform()));
        EXPECT_EQ(holder->ChildObjectCount() - before + 1, RootNames(table).size()) << "a root made for each";
        for (std::size_t row = 0; row < table.nodes.size(); ++row) {
            for (const assets::Binding& binding : table.nodes[row].binds) {
                if (!binding.templateAddress.empty()) {
                    EXPECT_TRUE(Registered(binding.templateAddress)) << binding.templateAddress << " has no descriptor";
                }
                GameObject* bound = TemplateBuilder::BoundNode(binding, *nodes[row]);
                ASSERT_NE(bound, nullptr);
                EXPECT_TRUE(binding.holds(*nodes[binding.script.index], *bound))
                    << "row " << row << " ('" << table.nodes[row].name << "') is not what its member holds";
            }
        }
        ExpectSiblingsNamedApart(*root);
    }
}

// The hub's screens, opened twice with a sibling made in between: made once, kept, counted, and each time
// put where its order says, beside a top bar in the safe area.
TEST_F(ScreenTablesTest, EachScreenOfTheHubIsMadeOnceAndStandsWhereItsOrderSays) {
    UIController& hub = *UIController::CreateInstance();
    auto* bar = GameObjects::NewChild<TopBar>(*hub.SafeArea()->transform(), "TopBar");
    hub.TopBar = bar;
    GameObjects::NewChild(*hub.SafeArea()->transform(), "AboveTheBar");
    const std::vector<const ScreenDesc*> screens = Screens(OfTheHub);
    ASSERT_FALSE(screens.empty());
    for (const ScreenDesc* desc : screens) {
        SCOPED_TRACE(std::string(desc->address));
        engine::Transform* first = hub.Open<engine::Transform>(*desc);
        ASSERT_NE(first, nullptr);
        engine::Transform* parent = desc->parent == ScreenParent::Hub ? hub.transform() : hub.SafeArea()->transform();
        EXPECT_EQ(first->parent(), parent);
        GameObjects::NewChild(*parent, "Later");
        const std::size_t madeAt = first->GetSiblingIndex();
        EXPECT_EQ(hub.Open<engine::Transform>(*desc), first) << "made once";
        EXPECT_EQ(hub.Kept<engine::Transform>(*desc), first);
        EXPECT_EQ(hub.OpenCount(*desc), 2);
        const std::size_t at = first->GetSiblingIndex();
        switch (desc->order) {
            case ScreenOrder::AsMade:
                EXPECT_EQ(at, madeAt);
                break;
            case ScreenOrder::InFront:
                EXPECT_EQ(at + 1, parent->childCount());
                break;
            case ScreenOrder::BehindTopBar:
                EXPECT_EQ(at + 1, bar->transform()->GetSiblingIndex());
                break;
            case ScreenOrder::InFrontOfTopBar:
                EXPECT_EQ(at, bar->transform()->GetSiblingIndex() + 1);
                break;
        }
    }
}

// What an opener places itself (the loading screen's popups, a list's rows) is a new copy at each make, in
// the order made, wired as its table says.
TEST_F(ScreenTablesTest, EachScreenItsOpenerPlacesIsANewCopyUnderThatParentAtEachMake) {
    const std::vector<const ScreenDesc*> screens = Screens(PlacedByItsOpener);
    ASSERT_FALSE(screens.empty());
    for (const ScreenDesc* desc : screens) {
        SCOPED_TRACE(std::string(desc->address));
        GameObject* list = GameObject::Create("List");
        list->AddComponent<ui::RectTransform>();
        std::vector<GameObject*> rows;
        for (int i = 0; i < 3; ++i) {
            rows.push_back(ScreenLoader::Make(*desc, list->transform()));
            ASSERT_NE(rows.back(), nullptr);
        }
        EXPECT_EQ(std::set<GameObject*>(rows.begin(), rows.end()).size(), 3u);
        ASSERT_EQ(list->ChildObjectCount(), 3u);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            EXPECT_EQ(list->ChildObject(i), rows[i]);
            EXPECT_EQ(rows[i]->ChildObjectCount(), rows[0]->ChildObjectCount());
        }
    }
}

// Each scene loads with every root its table names, the first named after the scene, and lives through its
// first frame.
TEST_F(ScreenTablesTest, EachSceneLoadsWithEveryRootOfItsTable) {
    const std::vector<const ScreenDesc*> scenes = Screens(AScene);
    ASSERT_FALSE(scenes.empty());
    for (const ScreenDesc* desc : scenes) {
        SCOPED_TRACE(std::string(desc->address));
        const std::string name = LastSegment(desc->address);
        engine::SceneManager::LoadScene(name, engine::LoadSceneMode::Additive);
        Frames(1);
        std::vector<std::string> roots;
        for (const GameObject* root : engine::SceneManager::GetSceneByName(name).GetRootGameObjects()) {
            roots.push_back(root->name());
        }
        std::vector<std::string> expected = RootNames(desc->table());
        expected.front() = name;
        EXPECT_EQ(roots, expected);
    }
}

}  // namespace
