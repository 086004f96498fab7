/*
 * Fills the main screen's side columns and bottom tabs and slides the pieces on and off screen.
 * Create builds the configured parts; from then on Update refreshes the columns: the item sources
 * say what runs at the current server time, ChooseRightItems picks what fits, existing buttons are
 * reused for the picks, and UpdateLayout stacks them. Show either places the pieces directly or
 * hands over to Slide a frame later. The item sources are static state shared by all menus, so
 * they can be set before a menu exists.
 */
#include "UI/MainMenu.h"

#include <algorithm>
#include <utility>

#include "Data/Journey/RegionPlayerData.h"
#include "Data/Journey/RegionsPlayerData.h"
#include "Data/Player/UserData.h"
#include "Meta/EventsManager.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/StaticState.h"
#include "Platform/Tween/Ease.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/RectTransform.h"
#include "PlayFab/PlayFabManager.h"
#include "UI/AnchorTweens.h"
#include "UI/MainMenuBottomMenu.h"
#include "UI/UIController.h"
#include "Utilities/CoroutineManager.h"
#include "Utilities/DoTween.h"
#include "Utilities/LVAddressables.h"
#include "Utilities/Screens/ListRows.h"
#include "Utilities/Strings.h"

namespace {

constexpr float kShowSeconds = 0.3F;
constexpr float kHideSeconds = 0.2F;

struct Sources {
    MainMenu::ItemSource deals;
    MainMenu::ItemSource events;
};

Sources& ItemSources() {
    struct Tag;
    return engine::StaticState::Fresh<Sources, Tag>();
}

// "side_button/" + the name in lower case with underscores; the daily word game's button is the friends'.
std::string SideButtonAddress(const std::string& name, MainMenuButtonID id) {
    return "side_button/" + (id == MainMenuButtonID::Doveva ? std::string("friends") : Strings::ToLowercaseUnderscores(name));
}

// Decides whether the tasks button shows. Missing user data or regions count as no completed task,
// and null region entries are passed over.
bool AnyRegionHasACompletedTask() {
    const UserData* user = UserData::GetInstance();
    if (user == nullptr || user->Regions == nullptr) {
        return false;
    }
    const auto& regions = user->Regions->regions;
    return std::any_of(regions.begin(), regions.end(),
                       [](const auto& region) { return region != nullptr && !region->completedTasks.empty(); });
}

// Insert places the slide at a fixed time in the sequence, so slides given the same `at` run side
// by side, where Append would chain them. A missing rectangle adds nothing.
void SlideX(tween::Sequence& sequence, float at, ui::RectTransform* rect, float x, float seconds, tween::Ease ease) {
    if (rect != nullptr) {
        auto slide = anchortween::DOAnchorPosX(*rect, x, seconds);
        slide->SetEase(ease);
        sequence.Insert(at, slide);
    }
}

void SlideY(tween::Sequence& sequence, float at, ui::RectTransform* rect, float y, float seconds, tween::Ease ease) {
    if (rect != nullptr) {
        auto slide = anchortween::DOAnchorPosY(*rect, y, seconds);
        slide->SetEase(ease);
        sequence.Insert(at, slide);
    }
}

// Writes x alone and keeps the current y, so a button can be moved sideways without disturbing its
// shown or hidden height.
void SetX(ui::RectTransform* rect, float x) {
    if (rect != nullptr) {
        rect->SetAnchoredPosition({x, rect->anchoredPosition().y});
    }
}

void SetY(ui::RectTransform* rect, float y) {
    if (rect != nullptr) {
        rect->SetAnchoredPosition({rect->anchoredPosition().x, y});
    }
}

ui::RectTransform* RectOf(const engine::Ref<ui::Button>& button) {
    return button ? button->gameObject()->GetComponent<ui::RectTransform>() : nullptr;
}

}  // namespace

void MainMenu::SetDealSource(ItemSource source) { ItemSources().deals = std::move(source); }

void MainMenu::SetEventSource(ItemSource source) { ItemSources().events = std::move(source); }

// With 4 deals and 3 events, one event place is left, giving 1 event and 4 deals. With 2 deals and
// 6 events the result is 3 events and 2 deals; with no deals, up to 5 events.
void MainMenu::ChooseRightItems(const std::vector<const IDItem*>& deals, const std::vector<const IDItem*>& events,
                                bool eventsUnlocked, std::vector<SideItem>& items) {
    items.clear();
    const std::size_t dealCount = std::min(deals.size(), MaxDeals);
    if (eventsUnlocked) {
        // The subtraction is unsigned and cannot wrap only because dealCount is capped at MaxDeals
        // (4), below MaxRightItems (5). Keep that relation when changing either limit.
        const std::size_t eventPlaces = std::max<std::size_t>(1, MaxRightItems - dealCount);
        for (const IDItem* event : events) {
            // With limits of 4 and 5 both tests stop at the same count; they part only if the
            // constants stop being one apart.
            if (items.size() + dealCount > MaxDeals || items.size() >= eventPlaces) {
                break;
            }
            items.push_back({event, MainMenuButtonID::Event});
        }
    }
    for (std::size_t i = 0; i < dealCount; ++i) {
        items.push_back({deals[i], MainMenuButtonID::Deal});
    }
}

// The menu is built while its object is still inactive: the columns are taken from the template here.
void MainMenu::TakeColumns() {
    // Called from both Create and CreateSideButtons, so only an unset parent is filled and
    // repeated calls change nothing.
    if (!SideButtons[0].Parent) {
        SideButtons[0].Parent = m_LeftColumn;
    }
    if (!SideButtons[EventsAndDealsSide].Parent) {
        SideButtons[EventsAndDealsSide].Parent = m_RightColumn;
        // The template is taken only together with the parent: a right column whose Parent was
        // assigned beforehand must bring its own EventButtonPrefab.
        SideButtons[EventsAndDealsSide].EventButtonPrefab = m_EventButtonPrefab;
    }
}

void MainMenu::Create(const MainMenuConfig& config) {
    TakeColumns();
    if (BottomButtons) {
        BottomButtons->CreateButtons(config.bottom);
    }
    if (PlayButton) {
        // Cleared first so that a second Create does not leave two listeners and run one click
        // twice.
        PlayButton->onClick().RemoveAllListeners();
        PlayButton->onClick().AddListener([] {
            // The hub is looked up at click time, so the listener holds no pointer that could
            // outlive it.
            if (UIController* hub = UIController::Instance()) {
                hub->OnPlayButtonClicked();
            }
        });
    }
    if (TasksButton) {
        TasksButton->onClick().RemoveAllListeners();
        TasksButton->onClick().AddListener([] {
            if (UIController* hub = UIController::Instance()) {
                hub->OnTasksButtonClicked();
            }
        });
    }
    CreateSideButtons(config.left);
}

void MainMenu::CreateSideButtons(const std::vector<std::string>& left) {
    TakeColumns();
    for (std::size_t side = 0; side < SideButtons.size(); ++side) {
        // The right column is left alone because UpdateRightSideButtons matches its buttons to the
        // running items by itself.
        if (side == EventsAndDealsSide) {
            continue;
        }
        for (const auto& button : SideButtons[side].Buttons) {
            if (button) {
                engine::Object::Destroy(button->gameObject());
            }
        }
        SideButtons[side].Buttons.clear();
    }
    MainMenuSideButtons& column = SideButtons[0];
    for (const std::string& name : left) {
        const MainMenuButtonID id = MainMenuConfig::IdOf(name);
        const std::string address = SideButtonAddress(name, id);
        // A configured name without a button resource is passed over, and the remaining names
        // still get their buttons.
        if (!column.Parent || !LVAddressables::AddressableResourceExists(address)) {
            continue;
        }
        auto* button = LVAddressables::InstantiateGameObject<MainMenuSideButton>(address, column.Parent.Get(), false);
        if (button == nullptr) {
            continue;
        }
        button->Init(id);
        column.Buttons.emplace_back(button);
    }
    UpdateSideButtons();
}

std::int64_t MainMenu::ServerTimeNow() {
    const PlayFabManager* manager = PlayFabManager::GetInstance();
    // In milliseconds; without a manager the sources and buttons are given 0 as the time.
    return manager != nullptr ? manager->GetCurrentServerTimeMiliseconds() : 0;
}

void MainMenu::UpdateSideButtons() {
    UpdateRightSideButtons(ServerTimeNow());
    UpdateLayout();
}

void MainMenu::UpdateRightSideButtons(std::int64_t serverTime) {
    // Emptied before the checks below, so an unset source or locked events leave an empty list
    // instead of the previous frame's items.
    m_Deals.clear();
    m_Events.clear();
    if (ItemSources().deals) {
        ItemSources().deals(serverTime, m_Deals);
    }
    const bool eventsUnlocked = EventsManager::IsFeatureUnlocked();
    if (eventsUnlocked && ItemSources().events) {
        ItemSources().events(serverTime, m_Events);
    }
    ChooseRightItems(m_Deals, m_Events, eventsUnlocked, m_Items);

    MainMenuSideButtons& column = SideButtons[EventsAndDealsSide];
    // References to buttons destroyed elsewhere must go first, since the loops below dereference
    // the entries without testing them.
    std::erase_if(column.Buttons, [](const auto& button) { return !button; });
    while (column.Buttons.size() > m_Items.size()) {
        engine::Object::Destroy(column.Buttons.back()->gameObject());
        column.Buttons.pop_back();
    }
    // Only the shortfall is created: 2 buttons for 3 items means one copy. Without a parent or
    // template the column stays short.
    while (column.Buttons.size() < m_Items.size() && column.Parent && column.EventButtonPrefab) {
        engine::GameObject* copy = CopyListRow(*column.EventButtonPrefab->gameObject(), column.Parent->transform());
        auto* button = copy != nullptr ? copy->GetComponent<MainMenuSideButton>() : nullptr;
        if (button == nullptr) {
            // The list did not grow, so going on would repeat the same failed attempt without end.
            break;
        }
        column.Buttons.emplace_back(button);
    }
    // Both bounds are needed, as the column may hold fewer buttons than there are items when
    // copying stopped early.
    for (std::size_t i = 0; i < column.Buttons.size() && i < m_Items.size(); ++i) {
        MainMenuSideButton& button = *column.Buttons[i];
        // Buttons are matched by position, so one can change kind. When event, event, deal becomes
        // event, deal, the third button is destroyed and the second turns from Event to Deal.
        if (button.ID() != m_Items[i].id) {
            button.Init(m_Items[i].id);
        }
        button.ConfigureForItem(m_Items[i].item);
        // Each button moves to the front in turn, so items 0, 1, 2 end as siblings 2, 1, 0. Their
        // positions come from the order in Buttons, which UpdateLayout follows.
        button.transform()->SetAsFirstSibling();
    }
}

void MainMenu::UpdateLayout() {
    const std::int64_t serverTime = ServerTimeNow();
    for (MainMenuSideButtons& column : SideButtons) {
        float offset = 0.0F;
        for (const auto& button : column.Buttons) {
            if (!button) {
                continue;
            }
            // Runs before the flag below is read, so a change it makes to the button counts in
            // this same pass.
            button->UpdateButton(serverTime, true);
            if (button->IsFeatureEnabledAndUnlocked && button->rectTransform) {
                SetY(button->rectTransform.Get(), offset);
                // The negative margin makes neighbours overlap by 12: buttons 100 high stand at 0,
                // 88 and 176. A button that is locked or disabled takes no space.
                offset += button->rectTransform->sizeDelta().y + ButtonMargin;
            }
        }
    }
}

void MainMenu::Update() { UpdateSideButtons(); }

void MainMenu::UpdatePlayButtons() {
    const bool tasks = AnyRegionHasACompletedTask();
    if (TasksButton) {
        TasksButton->gameObject()->SetActive(tasks);
        SetX(RectOf(TasksButton), -PlayBesideTasksX);
    }
    // With a completed task the two buttons stand at -270 and 270; without one, the play button
    // returns to 0.
    SetX(RectOf(PlayButton), tasks ? PlayBesideTasksX : 0.0F);
}

void MainMenu::SetInteractable(bool show) {
    for (MainMenuSideButtons& column : SideButtons) {
        for (const auto& button : column.Buttons) {
            if (button && button->Button) {
                button->Button->SetInteractable(show);
            }
        }
    }
    if (BottomButtons && BottomButtons->Group) {
        BottomButtons->Group->SetInteractable(show);
    }
    for (const auto* button : {&PlayButton, &TasksButton}) {
        if (*button) {
            (*button)->SetInteractable(show);
        }
    }
}

// m_Shown changes at once, before any slide has run, so IsShown tells the wanted state and not
// whether the pieces have arrived. The delay counts only for an animated show.
void MainMenu::Show(bool show, bool animated, float delay) {
    m_Shown = show;
    if (show) {
        if (BottomButtons) {
            BottomButtons->UpdateUI();
        }
        UpdatePlayButtons();
    }
    // A running slide would overwrite the positions set below, and a running hide would deactivate
    // the menu at its end although it had just been shown again.
    DoTween::Kill(ShowHideAnimationID);
    // Input follows the new state from the start, so on a hide the buttons stop responding before
    // they slide out.
    SetInteractable(show);
    if (BottomButtons) {
        BottomButtons->UpdateLayout();
    }
    // The bottom tabs stay hidden in a shown menu when none of them is accessible; bottomY is then
    // -220.
    const bool bottomShown = show && BottomButtons && BottomButtons->AnyAccessible();
    ui::RectTransform* left = SideButtons[0].Parent.Get();
    ui::RectTransform* right = SideButtons[EventsAndDealsSide].Parent.Get();
    ui::RectTransform* bottom = BottomRect();
    ui::RectTransform* play = RectOf(PlayButton);
    ui::RectTransform* tasks = RectOf(TasksButton);
    // The right column uses the negated value: shown, the columns stand at 120 and -120; hidden,
    // at -120 and 120.
    const float columnX = show ? ColumnX : -ColumnX;
    const float bottomY = bottomShown ? 0.0F : BottomHiddenY;
    const float playY = show ? PlayShownY : PlayHiddenY;
    if (!animated) {
        gameObject()->SetActive(show);
        if (BottomButtons) {
            BottomButtons->gameObject()->SetActive(bottomShown);
        }
        SetX(left, columnX);
        SetX(right, -columnX);
        SetY(bottom, bottomY);
        SetY(play, playY);
        SetY(tasks, playY);
        return;
    }
    // An inactive menu is first put at its entry positions, so the slide does not start from
    // wherever the template or an earlier call left it. An active one, perhaps halfway through a
    // slide, keeps its positions and turns round from there.
    if (!gameObject()->activeSelf()) {
        SetX(left, -ColumnX);
        SetX(right, ColumnX);
        SetY(bottom, BottomEntryY);
        SetY(play, PlayHiddenY);
        SetY(tasks, PlayHiddenY);
    }
    // A hide leaves the objects active here, since they must stay visible while sliding; the
    // callback at the end of Slide switches them off.
    if (show) {
        gameObject()->SetActive(true);
        if (BottomButtons) {
            BottomButtons->gameObject()->SetActive(BottomButtons->AnyAccessible());
        }
    }
    // The slide starts a frame late, from wherever the pieces stand then; a later show or hide cancels it.
    const std::int32_t call = ++m_ShowCalls;
    // The menu is captured as a Ref and tested in the callback because it may be destroyed before
    // the next frame. bottomY is handed over as worked out in this call.
    CoroutineManager::RunNextFrame([self = engine::Ref<MainMenu>(this), call, show, delay, bottomY] {
        if (self && self->m_ShowCalls == call) {
            self->Slide(show, delay, bottomY);
        }
    });
}

void MainMenu::Slide(bool show, float delay, float bottomY) {
    DoTween::Kill(ShowHideAnimationID);
    const float seconds = show ? kShowSeconds : kHideSeconds;
    const tween::Ease ease = show ? tween::Ease::OutCubic : tween::Ease::InCubic;
    const float columnX = show ? ColumnX : -ColumnX;
    const float playY = show ? PlayShownY : PlayHiddenY;
    auto sequence = DoTween::Sequence(tween::Target(this), ShowHideAnimationID);
    // A hide ignores the delay. A show with delay 0.5 starts its slides together at 0.5 and ends
    // them at 0.8 seconds.
    const float at = show ? delay : 0.0F;
    SlideX(*sequence, at, SideButtons[0].Parent.Get(), columnX, seconds, ease);
    SlideX(*sequence, at, SideButtons[EventsAndDealsSide].Parent.Get(), -columnX, seconds, ease);
    SlideY(*sequence, at, BottomRect(), bottomY, seconds, ease);
    SlideY(*sequence, at, RectOf(PlayButton), playY, seconds, ease);
    SlideY(*sequence, at, RectOf(TasksButton), playY, seconds, ease);
    if (!show) {
        // Appended after the inserted slides, so the objects are deactivated only once the pieces
        // have reached their hidden places.
        sequence->AppendCallback(tween::Target(this), [self = engine::Ref<MainMenu>(this)] {
            if (self) {
                self->gameObject()->SetActive(false);
                if (self->BottomButtons) {
                    self->BottomButtons->gameObject()->SetActive(false);
                }
            }
        });
    }
}

ui::RectTransform* MainMenu::BottomRect() const {
    return BottomButtons ? BottomButtons->gameObject()->GetComponent<ui::RectTransform>() : nullptr;
}

// The pointers are borrowed, in column order. The next UpdateRightSideButtons may destroy a button
// or give it another item, so callers should not keep them across frames.
std::vector<MainMenuSideButton*> MainMenu::RightButtonsOf(MainMenuButtonID id) const {
    std::vector<MainMenuSideButton*> found;
    for (const auto& button : SideButtons[EventsAndDealsSide].Buttons) {
        if (button && button->ID() == id) {
            found.push_back(button.Get());
        }
    }
    return found;
}
