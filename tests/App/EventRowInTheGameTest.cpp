// A running event in the task list of the booted game: a spring fair, in the look the sample's art gives
// the theme "spring", once the player has the events.
#include <memory>
#include <string>

#include "BootedGameFixture.h"
#include "Data/Config/TitleDataManager.h"
#include "Data/Economy/UserInventory.h"
#include "Platform/Backend/CatalogModels.h"
#include "PlayFab/PlayFabManager.h"
#include "Progression/EventTaskListWidget.h"
#include "ScreenListing.h"
#include "UI/UnbuiltScreens.h"

namespace {

// A season of ten years from the start of 2026, its track's runs a week long.
constexpr const char* kSpringFair = R"({
    "themes": {"spring": {"task_banner": "spring_tasklist", "task_button": "spring_task_button"}},
    "events": [{"id": "spring_fair", "type": "Season", "theme": "spring", "duration": 3650, "announceDays": 2,
                "startDate": "2026-01-01T00:00:00Z",
                "tracks": [{"id": "spring_fair_week", "duration": 7,
                            "challenges": [[{"id": "words_30", "type": "words", "amount": 30}]]}]}],
    "rewards": {"spring_fair_week": [[{"CO": 20}]], "spring_fair_week_complete": [[{"DI": 5}]]}})";

class EventRowInTheGameTest : public apptest::BootedGameTest {
protected:
    // The list as the main menu opens it, built again once the fair is configured and the events are the
    // player's.
    TaskListManager* OpenTheListWithTheEvents() {
        PointerDriver::EnsureEventSystem();
        TaskListManager* list = apptest::OpenTheTaskListFromTheMenu(*this);
        if (list == nullptr) {
            return nullptr;
        }
        PlayFabManager::GetInstance()->TitleData().InitializeTitleData(nullptr, {{"events", kSpringFair}}, nullptr);
        auto feature = std::make_shared<sdk::playfab::ItemInstance>();
        feature->ItemId = "default_seasonEvents";
        UserData::Instance().Inventory->AddItem(feature);
        list->Close(false);
        Frames(2);
        list->Open(false, false);
        Advance(1.0F);
        return list;
    }

    void TapWithTheFinger(ui::Button& button) {
        pointer_.Tap(ui::ScreenCenterOf(*button.gameObject()));
        for (int frame = 0; frame < 3; ++frame) {
            pointer_.BeforeFrame();
            Frames(1);
        }
    }
};

// The fair's entry heads the list with its picture, title and countdown to its next week; its button, pressed
// with the finger, asks for the events screen on the fair's first track (not built: it is recorded), and the
// list stays open under it.
TEST_F(EventRowInTheGameTest, TheSpringFairsEntryShowsAndItsButtonAsksForTheEventsScreen) {
    TaskListManager* list = OpenTheListWithTheEvents();
    ASSERT_NE(list, nullptr);
    const ScreenListing listing = ScreenListing::OfCurrentScreens();
    const std::string lines = listing.Lines();
    EXPECT_TRUE(listing.Shows("Spring Fair")) << lines;
    EXPECT_NE(lines.find("(spring_tasklist)"), std::string::npos) << lines;
    ASSERT_FALSE(list->AllTaskWidgets().empty());
    const std::string firstTask = list->AllTaskWidgets().front()->m_Description->text();
    EXPECT_LT(lines.find("Spring Fair"), lines.find(firstTask)) << "the events come first:\n" << lines;
    EventTaskListWidget* fair = engine::Object::FindObjectOfType<EventTaskListWidget>();
    ASSERT_NE(fair, nullptr);
    ASSERT_TRUE(fair->m_Timer->activeInHierarchy()) << "a week's run ends within seven days";
    EXPECT_TRUE(listing.Shows(fair->m_TimerLabel->text())) << lines;

    ui::Button* open = listing.ButtonLabelled("Open", 1);
    ASSERT_NE(open, nullptr) << lines;
    EXPECT_EQ(open, fair->Button());
    TapWithTheFinger(*open);
    ASSERT_FALSE(UnbuiltScreens::Asked().empty());
    EXPECT_EQ(UnbuiltScreens::Asked().back(), "events: Load(), then Open(spring_fair track spring_fair_week)");
    EXPECT_TRUE(list->IsOpen());
    EXPECT_NE(ScreenListing::OfCurrentScreens().ButtonLabelled("Play", 1), nullptr) << "the tasks are still there";
}

}  // namespace
