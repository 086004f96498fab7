/*
 * Follows a screen from its descriptor to its place among its siblings. A descriptor names an
 * address and a function that returns its template table; once it is registered, ScreenLoader can
 * make copies under a parent and Place can order them around the top bar. ListRows builds on the
 * same templates, loading one as a prefab and reusing its copies as the number of rows shown
 * changes. The fixture registers the row descriptor before each test, and Names reads back the
 * resulting sibling order.
 */
#include "Utilities/Screens/ScreenLoader.h"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Assets/TemplateBuilder.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/TestHost.h"
#include "Platform/Engine/Transform.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Utilities/GameObjects.h"
#include "Utilities/LVAddressables.h"
#include "Utilities/Screens/ListRows.h"
#include "Utilities/Screens/ScreenDesc.h"
#include "Utilities/Screens/ScreenRegistry.h"

namespace {

using engine::GameObject;

enum class RowNode : std::uint8_t { Root, Label };

// Declared ahead because the two refer to each other: the descriptor needs the function's address,
// and the function reads the descriptor's address string.
const assets::TemplateTable& RowTemplate();
constexpr ScreenDesc kRow{.address = "prefabs/Row", .table = &RowTemplate};

const assets::TemplateTable& RowTemplate() {
    // Nodes and table are static, so the returned reference stays valid; both are built on the
    // first call.
    static const assets::TemplateNode nodes[] = {
        {.id = RowNode::Root, .make = assets::Add<ui::RectTransform, ui::Image>()},
        {.id = RowNode::Label,
         .name = "Label",
         .parent = RowNode::Root,
         .make = assets::Add<ui::RectTransform, ui::Text>()},
    };
    static const assets::TemplateTable table{.address = kRow.address, .nodes = nodes};
    return table;
}

// A bare root under a different address, used where a descriptor and its table must disagree.
const assets::TemplateTable& OtherTemplate() {
    static const assets::TemplateNode nodes[] = {{.id = RowNode::Root}};
    static const assets::TemplateTable table{.address = "prefabs/Other", .nodes = nodes};
    return table;
}

class ScreenLoaderTest : public ::testing::Test, protected engine::TestHost {
protected:
    ScreenLoaderTest() { ScreenRegistry::Register(kRow); }

    static std::vector<std::string> Names(const engine::Transform& parent) {
        std::vector<std::string> names;
        for (std::size_t i = 0; i < parent.childCount(); ++i) {
            names.push_back(parent.GetChild(i)->gameObject()->name());
        }
        return names;
    }

    // Base classes are constructed before members, so the test host is already up when this object
    // is made.
    GameObject* panel = GameObjects::New("Panel");
};

TEST_F(ScreenLoaderTest, ADescriptorIsRegisteredOnlyWithATableOfItsOwnAddress) {
    constexpr ScreenDesc withoutTable{.address = "prefabs/Row"};
    constexpr ScreenDesc misnamed{.address = "prefabs/Row", .table = &OtherTemplate};
    EXPECT_THROW(ScreenRegistry::Register(withoutTable), std::logic_error);
    EXPECT_THROW(ScreenRegistry::Register(misnamed), std::logic_error);
    // The refused registrations left the earlier one in place. The comparison is by pointer: the
    // registry refers to the descriptor itself rather than to a copy.
    ASSERT_EQ(ScreenRegistry::Registered(), (std::vector<const ScreenDesc*>{&kRow}));

    // The address is the key, so a second descriptor with the same one replaces the first instead
    // of joining it.
    constexpr ScreenDesc again{.address = "prefabs/Row", .order = ScreenOrder::InFront, .table = &RowTemplate};
    ScreenRegistry::Register(again);
    EXPECT_EQ(ScreenRegistry::Registered(), (std::vector<const ScreenDesc*>{&again})) << "the later takes the place";
}

TEST_F(ScreenLoaderTest, EachMakeIsANewCopyUnderTheParentAndAnAddressWithoutATableMakesNone) {
    GameObject* first = ScreenLoader::Make(kRow, panel->transform());
    GameObject* second = ScreenLoader::Make(kRow, panel->transform());
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(Names(*panel->transform()), (std::vector<std::string>{"Row(Clone)", "Row(Clone)"}));
    EXPECT_NE(first->transform()->Find("Label"), nullptr);
    EXPECT_NE(ScreenLoader::Make<ui::Image>(kRow, panel->transform()), nullptr);
    // The typed form looks for the component on the root alone. The Label child does have a Text,
    // but that does not count.
    EXPECT_EQ(ScreenLoader::Make<ui::Text>(kRow, panel->transform()), nullptr) << "the root carries no label";

    // Carrying a table function is not enough: this descriptor was never registered, so Make finds
    // nothing to copy.
    constexpr ScreenDesc unregistered{.address = "prefabs/Unregistered", .table = &OtherTemplate};
    EXPECT_EQ(ScreenLoader::Make(unregistered, panel->transform()), nullptr);
}

TEST_F(ScreenLoaderTest, EachOrderPutsTheScreenInItsPlaceBesideTheTopBar) {
    struct Case {
        ScreenOrder order;
        std::vector<std::string> siblings;
    };
    const Case cases[] = {
        {ScreenOrder::AsMade, {"Screen", "A", "TopBar", "B"}},
        {ScreenOrder::InFront, {"A", "TopBar", "B", "Screen"}},
        {ScreenOrder::BehindTopBar, {"A", "Screen", "TopBar", "B"}},
        {ScreenOrder::InFrontOfTopBar, {"A", "TopBar", "Screen", "B"}},
    };
    for (const Case& c : cases) {
        GameObject* parent = GameObjects::New("Parent");
        // Made first, so that each order except AsMade has to move it. For BehindTopBar the bar
        // stands at index 2, but taking the screen out shifts it to 1, so the screen belongs at 1;
        // using 2 would put it in front of the bar.
        GameObject* screen = GameObjects::NewChild(*parent->transform(), "Screen");
        GameObjects::NewChild(*parent->transform(), "A");
        engine::Transform* bar = GameObjects::NewChild(*parent->transform(), "TopBar")->transform();
        GameObjects::NewChild(*parent->transform(), "B");
        ScreenLoader::Place(*screen->transform(), c.order, bar);
        EXPECT_EQ(Names(*parent->transform()), c.siblings) << static_cast<int>(c.order);
    }
}

TEST_F(ScreenLoaderTest, AScreenPlacedBesideATopBarElsewhereMovesToTheBarsParentKeepingItsPlaceOnScreen) {
    GameObject* safeArea = GameObjects::New("SafeArea");
    // The offset makes a wrong move visible. If the screen kept its local position under the new
    // parent, it would end up displaced by (10, 20).
    safeArea->transform()->SetPosition({10, 20, 0});
    engine::Transform* bar = GameObjects::NewChild(*safeArea->transform(), "TopBar")->transform();
    GameObject* screen = GameObjects::NewChild(*panel->transform(), "Dialog");
    screen->transform()->SetPosition({100, 200, 0});

    ScreenLoader::Place(*screen->transform(), ScreenOrder::BehindTopBar, bar);
    EXPECT_EQ(screen->transform()->parent(), safeArea->transform());
    EXPECT_EQ(Names(*safeArea->transform()), (std::vector<std::string>{"Dialog", "TopBar"}));
    EXPECT_EQ(screen->transform()->position(), (engine::Vector3{100, 200, 0}));

    // Without a bar the screen goes to the front of the parent it already has.
    ScreenLoader::Place(*screen->transform(), ScreenOrder::BehindTopBar, nullptr);
    EXPECT_EQ(Names(*safeArea->transform()), (std::vector<std::string>{"TopBar", "Dialog"})) << "no bar: in front";
}

TEST_F(ScreenLoaderTest, ListRowsAreCopiesOfTheBoundTemplateMadeOnceAndHiddenWhenFewerAreShown) {
    ListRows<ui::Image> rows;
    EXPECT_EQ(rows.Add(), nullptr) << "no template yet";
    // The load succeeds because the fixture registered a descriptor for this address.
    auto* prefab = LVAddressables::LoadAssetGameObject<ui::Image>(std::string(kRow.address));
    ASSERT_NE(prefab, nullptr);
    rows.Use(prefab, panel->transform());

    rows.Show(3);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(Names(*panel->transform()), (std::vector<std::string>{"Row", "Row", "Row"}));
    // Remembered so that the later Show(3) can be seen to bring back this very object.
    ui::Image* third = rows[2];
    rows.Show(1);
    // size counts the rows made, hidden ones included, not the rows shown.
    EXPECT_EQ(rows.size(), 3u) << "kept";
    EXPECT_TRUE(rows[0]->gameObject()->activeSelf());
    EXPECT_FALSE(rows[1]->gameObject()->activeSelf());
    EXPECT_FALSE(third->gameObject()->activeSelf());
    rows.Show(3);
    EXPECT_EQ(rows[2], third) << "shown again, not made again";
    EXPECT_TRUE(third->gameObject()->activeSelf());
    // All three rows are in use, so Add makes a fourth, as the child count confirms.
    EXPECT_NE(rows.Add(), nullptr);
    EXPECT_EQ(panel->transform()->childCount(), 4u);

    rows.Clear();
    EXPECT_EQ(rows.size(), 0u);
    // The list is empty at once, but the children are counted after a frame has run, which leaves
    // time for destruction that is put off to the end of the frame.
    Frames(1);
    EXPECT_EQ(panel->transform()->childCount(), 0u);
}

}  // namespace
