#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Platform/Engine/Object.h"
#include "Platform/Engine/Script.h"
#include "UI/MainMenuConfig.h"
#include "UI/MainMenuSideButton.h"

class IDItem;
class MainMenuBottomMenu;
namespace ui {
class Button;
class RectTransform;
}  // namespace ui

// One side column of the main menu: its rectangle, the template of its event and deal buttons (right
// column) and its buttons, top to bottom.
struct MainMenuSideButtons {
    engine::Ref<ui::RectTransform> Parent;
    engine::Ref<MainMenuSideButton> EventButtonPrefab;
    std::vector<engine::Ref<MainMenuSideButton>> Buttons;
};

// The panel over the world on the main screen: the play button (with the tasks button beside it once the
// player has completed a task), the bottom tabs, a left column of feature buttons the configuration lists and
// a right column of event and deal buttons that follows the running events and deals. It slides in and out as
// one piece when the hub shows or hides it, and restacks its side buttons every frame while it is up.
class MainMenu : public engine::Script {
public:
    // An item of the right column: an event's track or a shop widget whose deal runs.
    struct SideItem {
        const IDItem* item = nullptr;
        MainMenuButtonID id = MainMenuButtonID::None;
    };
    // Where the right column learns what runs at a server time: the shop's running deals in catalogue order
    // and the visible events' first tracks in configuration order. The shop and the events set them; unset,
    // there is nothing to show.
    using ItemSource = std::function<void(std::int64_t serverTime, std::vector<const IDItem*>& items)>;
    static void SetDealSource(ItemSource source);
    static void SetEventSource(ItemSource source);

    static constexpr std::size_t EventsAndDealsSide = 1;
    static constexpr float ButtonMargin = -12.0F;
    static constexpr const char* ShowHideAnimationID = "MainMenu.Show";
    static constexpr std::size_t MaxDeals = 4;
    static constexpr std::size_t MaxRightItems = 5;
    // Where the pieces stand shown and hidden.
    static constexpr float ColumnX = 120.0F;
    static constexpr float BottomHiddenY = -220.0F;
    static constexpr float BottomEntryY = -200.0F;
    static constexpr float PlayShownY = 365.0F;
    static constexpr float PlayHiddenY = -160.0F;
    static constexpr float PlayBesideTasksX = 270.0F;

    engine::Ref<MainMenuBottomMenu> BottomButtons;
    engine::Ref<ui::Button> PlayButton;
    engine::Ref<ui::Button> TasksButton;
    std::array<MainMenuSideButtons, 2> SideButtons;
    // What the template sets of the columns; the menu takes them into `SideButtons` when it is built.
    engine::Ref<ui::RectTransform> m_LeftColumn;
    engine::Ref<ui::RectTransform> m_RightColumn;
    engine::Ref<MainMenuSideButton> m_EventButtonPrefab;

    // The right column's items: the events first, then at most four deals, five at most together, the events
    // keeping at least one place (none while the events are locked).
    static void ChooseRightItems(const std::vector<const IDItem*>& deals, const std::vector<const IDItem*>& events,
                                 bool eventsUnlocked, std::vector<SideItem>& items);

    // Builds the bottom tabs and the left column of the configuration; the hub calls it once the game starts.
    void Create(const MainMenuConfig& config);
    void CreateSideButtons(const std::vector<std::string>& left);
    void UpdateSideButtons();
    void UpdateRightSideButtons(std::int64_t serverTime);
    void UpdateLayout();
    // The delay is waited before a show's slide.
    void Show(bool show, bool animated, float delay);
    bool IsShown() const { return m_Shown; }
    void UpdatePlayButtons();

    template <class T>
    T* GetSideButton() const {
        for (const MainMenuSideButtons& column : SideButtons) {
            for (const auto& button : column.Buttons) {
                if (T* found = button ? button->gameObject()->GetComponent<T>() : nullptr) {
                    return found;
                }
            }
        }
        return nullptr;
    }
    std::vector<MainMenuSideButton*> EventButtons() const { return RightButtonsOf(MainMenuButtonID::Event); }
    std::vector<MainMenuSideButton*> DealButtons() const { return RightButtonsOf(MainMenuButtonID::Deal); }

protected:
    void Update() override;

private:
    std::vector<MainMenuSideButton*> RightButtonsOf(MainMenuButtonID id) const;
    void SetTargets(bool show, bool bottomShown);
    void TakeColumns();
    void SetInteractable(bool show);
    void Slide(bool show, float delay, float bottomY);
    ui::RectTransform* BottomRect() const;
    static std::int64_t ServerTimeNow();

    bool m_Shown = false;
    // Counts the calls of Show: a slide waiting for its frame runs only while no later call came.
    std::int32_t m_ShowCalls = 0;
    // Kept between frames, so that a frame whose column does not change allocates nothing.
    std::vector<const IDItem*> m_Deals;
    std::vector<const IDItem*> m_Events;
    std::vector<SideItem> m_Items;
};
