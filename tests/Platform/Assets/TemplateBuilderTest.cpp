/*
 * Builds object trees from tables of rows and checks their shape, the members bound in them and
 * the refusals of malformed tables. A row names its parent, the components to add and the script
 * members to point at it. The tests either call TemplateBuilder::Build on a root they made, or
 * register a table and let Addressables or SceneManager build it by address. Entry and Panel are
 * the scripts being wired, and PanelTable() is the table most tests share.
 */
#include "Platform/Assets/TemplateBuilder.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Assets/Addressables.h"
#include "Platform/Engine/Scene.h"
#include "Platform/Engine/Script.h"
#include "Platform/Engine/TestHost.h"
#include "Platform/Engine/Transform.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"

namespace {

using assets::Add;
using assets::Bind;
using assets::TemplateBuilder;
using assets::TemplateNode;
using assets::TemplateTable;
using engine::GameObject;

// The script of a list item. Its icon is bound on the item's own node, while Panel's list collects
// the items themselves.
class Entry : public engine::Script {
public:
    engine::Ref<ui::Image> m_Icon;
};

// Remembers at wake-up what it was wired with: a template's scripts must see their members set by then.
class Panel : public engine::Script {
public:
    engine::Ref<ui::Text> m_Title;
    // A plain pointer beside the Ref members, as a binding must be able to fill either kind.
    ui::Image* m_Frame = nullptr;
    engine::Ref<GameObject> m_Body;
    std::vector<engine::Ref<Entry>> m_Entries;

    // A Ref converts to true when it points at a live object, so the flag tells whether the title
    // was bound before the wake-up.
    void Awake() override { titledAtAwake = static_cast<bool>(m_Title); }
    bool titledAtAwake = false;
};

// The values double as row numbers, so their order must match the rows of the table. Build refuses
// a row whose id differs from its position.
enum class PanelNode : std::uint8_t { Root, Title, Body, First, Second, Frame };

// A panel with the kinds of binding a screen uses: a component by Ref and by pointer, a node itself, a list
// filled in row order, and the list items' own scripts bound to their parts.
const TemplateTable& PanelTable() {
    using N = PanelNode;
    // Makes the two list rows, which differ only in id and name. A Bind without an argument looks
    // for the script on row 0, here the Panel, whereas Bind(id) looks on the given row, so each
    // Entry gets the Image of its own node and not that of its sibling.
    const auto entry = [](N id, const char* name) {
        return TemplateNode{.id = id,
                            .name = name,
                            .parent = N::Body,
                            .make = Add<ui::RectTransform, Entry, ui::Image>(),
                            .binds = {Bind<&Panel::m_Entries>(), Bind<&Entry::m_Icon>(id)}};
    };
    // The rows and the table are static because the function returns a reference that is used
    // after it ends. Every call also yields the same table address, which the comparisons with
    // Registered() depend on.
    static const TemplateNode nodes[] = {
        {.id = N::Root, .make = Add<ui::RectTransform, Panel>()},
        {.id = N::Title,
         .name = "Title",
         .parent = N::Root,
         .make = Add<ui::RectTransform, ui::Text>([](ui::RectTransform&, ui::Text& text) { text.SetText("Shop"); }),
         .binds = {Bind<&Panel::m_Title>()}},
        {.id = N::Body,
         .name = "Body",
         .parent = N::Root,
         .make = Add<ui::RectTransform>(),
         .active = false,
         .binds = {Bind<&Panel::m_Body>()}},
        entry(N::First, "Entry"),
        entry(N::Second, "Entry (1)"),
        {.id = N::Frame,
         .name = "Frame",
         .parent = N::Root,
         .make = Add<ui::RectTransform, ui::Image>(),
         .binds = {Bind<&Panel::m_Frame>()}},
    };
    static const TemplateTable table{.address = "prefabs/Panel", .nodes = nodes};
    return table;
}

// Lists direct children only, in their order under the object.
std::vector<std::string> ChildNames(const GameObject& object) {
    std::vector<std::string> names;
    for (std::size_t i = 0; i < object.ChildObjectCount(); ++i) {
        names.push_back(object.ChildObject(i)->name());
    }
    return names;
}

class TemplateBuilderTest : public ::testing::Test, public engine::TestHost {};

TEST_F(TemplateBuilderTest, TheRowsMakeTheTreeInRowOrderAndEachBindingTakesItsOwnNode) {
    // The root is built below an inactive holder, so nothing in the tree is active in the
    // hierarchy while the rows are being added and bound.
    GameObject* holder = GameObject::Create("holder");
    holder->SetActive(false);
    GameObject* root = GameObject::Create("Panel");
    root->transform()->SetParent(holder->transform(), false);
    const std::vector<GameObject*> nodes = TemplateBuilder::Build(PanelTable(), *root);

    // The result has one object per row, in row order, so an index is the value of PanelNode: 2 is
    // Body and 5 is Frame.
    ASSERT_EQ(nodes.size(), 6u);
    EXPECT_EQ(nodes[0], root);
    // Frame is the last of the six rows but the third child, because the two entries before it
    // belong to Body.
    EXPECT_EQ(ChildNames(*root), (std::vector<std::string>{"Title", "Body", "Frame"}));
    EXPECT_EQ(ChildNames(*nodes[2]), (std::vector<std::string>{"Entry", "Entry (1)"}));
    // Body's own flag is off as its row says, while the entry beneath it keeps its own flag on.
    EXPECT_FALSE(nodes[2]->activeSelf());
    EXPECT_TRUE(nodes[3]->activeSelf());
    EXPECT_EQ(nodes[1]->GetComponent<ui::Text>()->text(), "Shop");
    // The RectTransform named in the row serves as the object's transform; it is not a second one
    // beside it.
    EXPECT_NE(dynamic_cast<ui::RectTransform*>(nodes[3]->transform()), nullptr);

    const Panel& panel = *root->GetComponent<Panel>();
    EXPECT_EQ(panel.m_Title.Get(), nodes[1]->GetComponent<ui::Text>());
    EXPECT_EQ(panel.m_Body.Get(), nodes[2]);
    EXPECT_EQ(panel.m_Frame, nodes[5]->GetComponent<ui::Image>());
    ASSERT_EQ(panel.m_Entries.size(), 2u);
    // The entries are rows 3 and 4, so i = 0 checks First and i = 1 checks Second. Each must sit
    // at its place in the list and hold the image of its own node.
    for (std::size_t i = 0; i < 2; ++i) {
        const Entry* entry = nodes[3 + i]->GetComponent<Entry>();
        EXPECT_EQ(panel.m_Entries[i].Get(), entry);
        EXPECT_EQ(entry->m_Icon.Get(), nodes[3 + i]->GetComponent<ui::Image>());
    }
}

// Every copy is built afresh from the table: its members point into itself, never into the template, and
// its scripts wake wired.
TEST_F(TemplateBuilderTest, ACopyOfARegisteredTemplateIsWiredToItselfBeforeItWakes) {
    TemplateBuilder::Register(PanelTable());
    auto load = assets::Addressables::LoadAssetAsync<GameObject>("prefabs/Panel");
    load->WaitForCompletion();
    GameObject* loaded = load->ResultAs<GameObject>();
    ASSERT_NE(loaded, nullptr);
    GameObject* copy = assets::Addressables::Instantiate(loaded, nullptr);
    ASSERT_NE(copy, nullptr);

    const Panel& panel = *copy->GetComponent<Panel>();
    EXPECT_TRUE(panel.titledAtAwake);
    EXPECT_EQ(panel.m_Title.Get(), copy->transform()->Find("Title")->gameObject()->GetComponent<ui::Text>());
    // The path leads through Body, which is inactive, so Find must reach below inactive objects.
    // at(1) throws if the list is too short, where plain indexing would read past its end.
    EXPECT_EQ(panel.m_Entries.at(1).Get(), copy->transform()->Find("Body/Entry (1)")->gameObject()->GetComponent<Entry>());
    // The copy's title must be a different object from the title of the loaded template.
    EXPECT_NE(panel.m_Title, loaded->GetComponent<Panel>()->m_Title);
}

TEST_F(TemplateBuilderTest, ASceneTableBuildsOneRootNamedAfterTheScene) {
    // The ids are a second enum, unrelated to PanelNode: a table may use any enum of its own for
    // its rows.
    enum class MenuNode : std::uint8_t { Root, Title };
    static const TemplateNode nodes[] = {
        {.id = MenuNode::Root, .make = Add<Panel>()},
        {.id = MenuNode::Title, .name = "Title", .parent = MenuNode::Root, .make = Add<ui::Text>(),
         .binds = {Bind<&Panel::m_Title>()}},
    };
    // The "Scenes/" address is what sets this table apart from the panel's. It is loaded as
    // "Menu", and the root row, which has no name, takes that name.
    static const TemplateTable menu{.address = "Scenes/Menu", .nodes = nodes};
    TemplateBuilder::Register(menu);
    TemplateBuilder::Register(PanelTable());
    EXPECT_TRUE(TemplateBuilder::IsScene(menu));
    // Tables are listed in the order of their registration, scenes and object templates together.
    EXPECT_EQ(TemplateBuilder::Registered(), (std::vector<const TemplateTable*>{&menu, &PanelTable()}));

    engine::SceneManager::LoadScene("Menu");
    // The scene is looked at after a frame has run, as loading it is not expected to be finished
    // when LoadScene returns.
    Frames(1);
    const std::vector<GameObject*> roots = engine::SceneManager::GetSceneByName("Menu").GetRootGameObjects();
    ASSERT_EQ(roots.size(), 1u);
    EXPECT_EQ(roots[0]->name(), "Menu");
    EXPECT_TRUE(roots[0]->GetComponent<Panel>()->titledAtAwake);
}

// A scene's rows without a parent are roots of their own, in row order after the first.
TEST_F(TemplateBuilderTest, ASceneTableWithSeveralRootsBuildsEachAtTheTopOfTheScene) {
    enum class WorldNode : std::uint8_t { Root, Map, Title, Camera };
    // Title stands between two roots in the table but names Root as its parent, so the roots are
    // World, Map and Camera. Map has no components to add and is still a valid row.
    static const TemplateNode nodes[] = {
        {.id = WorldNode::Root, .make = Add<Panel>()},
        {.id = WorldNode::Map, .name = "Map"},
        {.id = WorldNode::Title, .name = "Title", .parent = WorldNode::Root, .make = Add<ui::Text>(),
         .binds = {Bind<&Panel::m_Title>()}},
        {.id = WorldNode::Camera, .name = "Camera", .make = Add<Entry>()},
    };
    static const TemplateTable world{.address = "Scenes/World", .nodes = nodes};
    TemplateBuilder::Register(world);

    engine::SceneManager::LoadScene("World");
    Frames(1);
    const std::vector<GameObject*> roots = engine::SceneManager::GetSceneByName("World").GetRootGameObjects();
    std::vector<std::string> names;
    for (const GameObject* root : roots) {
        names.push_back(root->name());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"World", "Map", "Camera"}));
    EXPECT_EQ(ChildNames(*roots[0]), (std::vector<std::string>{"Title"}));
    EXPECT_TRUE(roots[0]->GetComponent<Panel>()->titledAtAwake);
}

// What a list keeps to make its rows from: the loaded template, the same for every copy of the list.
TEST_F(TemplateBuilderTest, AMemberBoundToAnotherTemplateHoldsThatTemplateLoadedOnce) {
    // Takes the same template in two forms: as the script on the template's root and as the root
    // object itself.
    class List : public engine::Script {
    public:
        engine::Ref<Entry> m_RowPrefab;
        engine::Ref<GameObject> m_RowObject;
    };
    enum class RowNode : std::uint8_t { Root, Icon };
    static const TemplateNode rowNodes[] = {
        {.id = RowNode::Root, .make = Add<ui::RectTransform, Entry>()},
        {.id = RowNode::Icon, .name = "Icon", .parent = RowNode::Root, .make = Add<ui::RectTransform, ui::Image>(),
         .binds = {Bind<&Entry::m_Icon>()}},
    };
    static const TemplateTable row{.address = "prefabs/Row", .nodes = rowNodes};
    enum class ListNode : std::uint8_t { Root };
    static const TemplateNode listNodes[] = {
        {.id = ListNode::Root,
         .make = Add<List>(),
         .binds = {assets::BindTemplate<&List::m_RowPrefab>(row.address),
                   assets::BindTemplate<&List::m_RowObject>(row.address)}},
    };
    static const TemplateTable list{.address = "prefabs/List", .nodes = listNodes};
    // Both tables are registered before the list is loaded, because building the list loads the
    // row template by its address. A binding whose template cannot be loaded is refused.
    TemplateBuilder::Register(row);
    TemplateBuilder::Register(list);

    GameObject* first = assets::Addressables::Instantiate(
        [] {
            auto load = assets::Addressables::LoadAssetAsync<GameObject>("prefabs/List");
            load->WaitForCompletion();
            return load->ResultAs<GameObject>();
        }(),
        nullptr);
    ASSERT_NE(first, nullptr);
    const List& made = *first->GetComponent<List>();
    // The test loads the row template itself and must get the very object the list was bound to,
    // not another copy.
    auto loadRow = assets::Addressables::LoadAssetAsync<GameObject>("prefabs/Row");
    loadRow->WaitForCompletion();
    GameObject* loadedRow = loadRow->ResultAs<GameObject>();
    EXPECT_EQ(made.m_RowPrefab.Get(), loadedRow->GetComponent<Entry>());
    EXPECT_EQ(made.m_RowObject.Get(), loadedRow);
    EXPECT_TRUE(made.m_RowPrefab->m_Icon) << "the bound template is wired too";

    // This list is built directly, without going through a loaded list template, and must still be
    // bound to the same row template as the first.
    GameObject* second = GameObject::Create("List");
    TemplateBuilder::Build(list, *second);
    EXPECT_EQ(second->GetComponent<List>()->m_RowPrefab, made.m_RowPrefab);
}

TEST_F(TemplateBuilderTest, ALaterTableOfTheSameAddressTakesThePlaceOfTheEarlierOne) {
    // The replacement has a single row with another script, so finding an Entry on the loaded root
    // shows which of the two tables was used.
    static const TemplateNode bare[] = {{.id = PanelNode::Root, .make = Add<Entry>()}};
    static const TemplateTable other{.address = "prefabs/Panel", .nodes = bare};
    TemplateBuilder::Register(PanelTable());
    TemplateBuilder::Register(other);
    // The earlier table is gone from the list, which holds one entry for the address and not two.
    EXPECT_EQ(TemplateBuilder::Registered(), (std::vector<const TemplateTable*>{&other}));
    auto load = assets::Addressables::LoadAssetAsync<GameObject>("prefabs/Panel");
    load->WaitForCompletion();
    ASSERT_NE(load->ResultAs<GameObject>(), nullptr);
    EXPECT_NE(load->ResultAs<GameObject>()->GetComponent<Entry>(), nullptr);
}

TEST_F(TemplateBuilderTest, AMalformedTableIsRefusedNamingItsRow) {
    enum class Node : std::uint8_t { Root, A, B };
    // Each case pairs a malformed table with the part of the message expected for it, and "what"
    // names the case when an expectation fails.
    struct Case {
        const char* what;
        std::vector<TemplateNode> nodes;
        const char* refusal;
    };
    // Row numbers in the refusals count from 0 and ids are shown by value: in the first case B,
    // with value 2, stands at row 1, hence "its id is 2". Most of the later cases have ids in step
    // with their rows, so that they get past that check and reach the fault they are about.
    const Case cases[] = {
        {"rows out of step with their ids",
         {{.id = Node::Root}, {.id = Node::B, .name = "B", .parent = Node::Root}},
         "row 1 ('B'): its id is 2"},
        {"a parent that comes later",
         {{.id = Node::Root}, {.id = Node::A, .name = "A", .parent = Node::B}, {.id = Node::B, .name = "B", .parent = Node::Root}},
         "row 1 ('A'): its parent must be an earlier row"},
        {"a second root of an object template", {{.id = Node::Root}, {.id = Node::A, .name = "A"}},
         "row 1 ('A'): its parent must be an earlier row (only a scene has further roots)"},
        {"a root with a parent", {{.id = Node::Root, .parent = Node::Root}}, "row 0 (''): the root has no parent"},
        {"a binding whose node lacks the part",
         {{.id = Node::Root, .make = Add<Panel>()},
          {.id = Node::A, .name = "A", .parent = Node::Root, .binds = {Bind<&Panel::m_Title>()}}},
         "row 1 ('A'): a binding finds no script on row 0 or no part"},
        {"a binding whose script row carries no such script",
         {{.id = Node::Root},
          {.id = Node::A, .name = "A", .parent = Node::Root, .make = Add<ui::Text>(), .binds = {Bind<&Panel::m_Title>()}}},
         "row 1 ('A'): a binding finds no script on row 0"},
        {"a binding of a row that does not exist",
         {{.id = Node::Root}, {.id = Node::A, .name = "A", .parent = Node::Root, .make = Add<Panel, ui::Text>(),
                               .binds = {Bind<&Panel::m_Title>(Node::B)}}},
         "row 1 ('A'): a binding names no row"},
        {"a binding of a template that cannot load",
         {{.id = Node::Root, .make = Add<Panel>(), .binds = {assets::BindTemplate<&Panel::m_Body>("prefabs/Missing")}}},
         "row 0 (''): the template 'prefabs/Missing' it binds cannot be loaded"},
        {"a binding of the template itself",
         {{.id = Node::Root, .make = Add<Panel>(), .binds = {assets::BindTemplate<&Panel::m_Body>("prefabs/Broken")}}},
         "bound, through its own rows or a bound template's, to itself"},
        {"no rows", {}, "'prefabs/Broken' has no rows"},
    };
    for (const Case& c : cases) {
        const TemplateTable table{.address = "prefabs/Broken", .nodes = c.nodes};
        // Registered under its address before the build, because one case binds "prefabs/Broken"
        // from within itself. The address must be known for that build to run into itself and not
        // stop at a template that cannot be loaded.
        TemplateBuilder::Register(table);
        GameObject* root = GameObject::Create("Broken");
        try {
            TemplateBuilder::Build(table, *root);
            // Reached only if Build accepted the table. The failure is recorded without ending the
            // test, so the remaining cases still run.
            ADD_FAILURE() << c.what << ": built";
        } catch (const std::logic_error& refused) {
            const std::string message = refused.what();
            // Every refusal must name the table's address as well as the reason, since a row
            // number alone would not say which table to look in.
            EXPECT_NE(message.find("prefabs/Broken"), std::string::npos) << c.what << ": " << message;
            EXPECT_NE(message.find(c.refusal), std::string::npos) << c.what << ": " << message;
        }
        // The root belongs to the test and is still there after a refused build, so it is
        // destroyed at once and the next case starts without it.
        engine::Object::DestroyImmediate(root);
    }
}

}  // namespace
