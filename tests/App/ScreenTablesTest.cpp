// Every object template and scene the program registers at start-up, built from its table.
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Assets/Addressables.h"
#include "Platform/Assets/TemplateBuilder.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/TestHost.h"
#include "Platform/Engine/Transform.h"
#include "Screens.h"

namespace {

using assets::TemplateBuilder;
using assets::TemplateTable;
using engine::GameObject;

class ScreenTablesTest : public ::testing::Test, public engine::TestHost {
protected:
    ScreenTablesTest() { RegisterScreens(); }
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

TEST_F(ScreenTablesTest, EachBuildsWhereItsAddressLoadsWithEveryMemberBoundToItsOwnNode) {
    const std::vector<const TemplateTable*>& tables = TemplateBuilder::Registered();
    ASSERT_FALSE(tables.empty());
    // The scripts of an inactive tree do not wake, so no screen starts its work here.
    GameObject* holder = GameObject::Create("holder");
    holder->SetActive(false);
    for (const TemplateTable* table : tables) {
        const std::string address(table->address);
        SCOPED_TRACE(address);
        if (TemplateBuilder::IsScene(*table)) {
            EXPECT_TRUE(engine::SceneManager::HasScene(address));
        } else {
            auto load = assets::Addressables::LoadAssetAsync<GameObject>(address);
            load->WaitForCompletion();
            EXPECT_NE(load->ResultAs<GameObject>(), nullptr);
        }

        GameObject* root = GameObject::Create(address);
        root->transform()->SetParent(holder->transform(), false);
        std::vector<GameObject*> nodes;
        ASSERT_NO_THROW(nodes = TemplateBuilder::Build(*table, *root));
        for (std::size_t row = 0; row < table->nodes.size(); ++row) {
            for (const assets::Binding& binding : table->nodes[row].binds) {
                EXPECT_TRUE(binding.holds(*nodes[binding.script.index], *nodes[row]))
                    << "row " << row << " ('" << table->nodes[row].name << "') is not what its member holds";
            }
        }
        ExpectSiblingsNamedApart(*root);
    }
}

}  // namespace
