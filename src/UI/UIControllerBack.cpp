// The back key: one press closes one thing, the first that applies in the order below; with nothing open it
// asks whether to quit. Also the quit dialog, and the queries whether a dialog covers the main screen.
#include <algorithm>
#include <utility>

#include "Gameplay/Dictionary/DictionaryDialog.h"
#include "Gameplay/Dictionary/DictionaryNodes.h"
#include "Gameplay/LevelManager.h"
#include "Gameplay/Words/WordManager.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/StaticState.h"
#include "Platform/Engine/Transform.h"
#include "Platform/UI/Button.h"
#include "Progression/RewardSequence.h"
#include "Progression/RewardSequenceNodes.h"
#include "Progression/TaskListManager.h"
#include "Progression/VizurXPWalletInfoDialog.h"
#include "Progression/VizurXPWalletInfoDialogNodes.h"
#include "Progression/XPRewardRoad.h"
#include "Progression/XPRewardRoadNodes.h"
#include "Shop/NewShop.h"
#include "UI/ConfirmExitTabNodes.h"
#include "UI/InputLogger.h"
#include "UI/OnboardingView.h"
#include "UI/PiggyBankScreen.h"
#include "UI/PiggyBankScreenNodes.h"
#include "UI/SettingsController.h"
#include "UI/UIController.h"
#include "UI/UnbuiltScreens.h"
#include "UI/VaultScreen.h"
#include "UI/VaultScreenNodes.h"
#include "UI/YesNoTab.h"
#include "World/ExploreMap.h"

namespace {

// The quit dialog opens its input-log area under this name and UI__CancelQuittingGame closes it
// under the same one, so the two calls must keep sharing it.
constexpr const char* kQuitArea = "quit_game";

// Holds the replaceable way of quitting. It is returned by reference so that SetQuitAction can
// write the slot UI__QuitGame reads; the local Tag type keeps it apart from other state of the
// same function type. An empty function means the default quit.
std::function<void()>& QuitAction() {
    struct Tag;
    return engine::StaticState::Fresh<std::function<void()>, Tag>();
}

// An active descendant of the hub carrying T.
template <class T>
T* ActiveChild(const UIController& hub) {
    return hub.gameObject()->GetComponentInChildren<T>(false);
}

// Accepts null, so callers can pass the result of a lookup directly. A dialog that is already
// closing does not count as showing.
template <class T>
bool Showing(const T* dialog) {
    return dialog != nullptr && dialog->IsOpeningOrOpen();
}

// One test of the chain: true when it applied (whatever it then did), which ends the press.
using BackStep = bool (*)(UIController&);

// Comes first in the chain, so a press while the quit dialog is up dismisses that dialog before
// anything beneath it is touched.
bool CancelQuit(UIController& hub) {
    if (!hub.m_ExitTab || !hub.m_ExitTab->activeSelf()) {
        return false;
    }
    hub.UI__CancelQuittingGame();
    return true;
}

bool TutorialDialog(UIController& hub) {
    // The search includes inactive objects, so finding a view proves nothing by itself;
    // IsDialogVisible decides whether this step applies.
    OnboardingView* view = engine::Object::FindObjectOfType<OnboardingView>(true);
    if (view == nullptr || !view->IsDialogVisible()) {
        return false;
    }
    // The tutorial view gets the first chance to handle the key. If it declines, the quit question
    // is asked instead, and in both cases the press ends here.
    if (!view->HandleBackButtonPressed()) {
        hub.OpenQuitGameDialog();
    }
    return true;
}

bool NamePanel(UIController&) { return UnbuiltScreens::Showing("name panel"); }

// A running tutorial keeps the player in it: the key asks to quit rather than closing what lies under it.
bool ActiveTutorial(UIController& hub) {
    if (!UIController::IsOnboardingActive()) {
        return false;
    }
    hub.OpenQuitGameDialog();
    return true;
}

bool GoldenTicket(UIController&) { return UnbuiltScreens::Showing("golden ticket"); }

// Only an active question counts; without one the press goes on to the next step.
bool Question(UIController& hub) {
    YesNoTab* question = ActiveChild<YesNoTab>(hub);
    if (question == nullptr) {
        return false;
    }
    question->Close();
    return true;
}

// A closing offer or vault takes the press without doing anything more.
bool OfferOrVault(UIController& hub) {
    if (UnbuiltScreens::Showing("deal popup") || UnbuiltScreens::Showing("sandwich offer")) {
        return true;
    }
    VaultScreen* vault = ActiveChild<VaultScreen>(hub);
    if (vault == nullptr) {
        return false;
    }
    // A vault that is active but already closing skips OnContinue and still ends the press, so a
    // quick second press cannot reach the screen beneath it.
    if (vault->IsOpeningOrOpen()) {
        vault->OnContinue();
    }
    return true;
}

bool Road(UIController& hub, const ScreenDesc& desc) {
    XPRewardRoad* road = hub.Kept<XPRewardRoad>(desc);
    // A road that is not ready for close does not apply, so the press moves on to the later steps
    // instead of being swallowed.
    if (road == nullptr || !road->IsReadyForClose()) {
        return false;
    }
    // As its Close does: a level-up waiting on the road's close hands back (its rewards, the arrival's rest)
    // rather than leave the player on an empty screen with the rewards unpaid.
    road->Hide();
    return true;
}

bool FriendsRoad(UIController& hub) { return Road(hub, kFriendsXPRewardRoad); }
bool VizurRoad(UIController& hub) { return Road(hub, kVizurXPRewardRoad); }

bool LetterPowerDetails(UIController&) { return UnbuiltScreens::Showing("letter power details"); }

bool Dictionary(UIController& hub) {
    DictionaryDialog* dictionary = hub.Kept<DictionaryDialog>(kDictionary);
    if (dictionary == nullptr || !dictionary->IsShowing()) {
        return false;
    }
    // What the key does inside the dictionary is left to the dictionary; the chain ends here
    // whatever it decides.
    dictionary->OnEscapePressed();
    return true;
}

bool Shop(UIController&) {
    if (!NewShop::IsShowing()) {
        return false;
    }
    NewShop::CloseShop();
    return true;
}

// Unlike OfferOrVault, a dialog that is already closing makes this return false, so the press
// passes on to the next step.
template <class T>
bool HideKept(UIController& hub, const ScreenDesc& desc) {
    T* dialog = hub.Kept<T>(desc);
    if (!Showing(dialog)) {
        return false;
    }
    dialog->Hide(true);
    return true;
}

// OfferOrVault stands earlier and ends the press for an active vault found under the hub, so this
// step is reached only when that search found none.
bool Vault(UIController& hub) { return HideKept<VaultScreen>(hub, kVaultScreen); }

// The screens of the meta game to come, each in its place of the order.
bool MetaScreens(UIController&) {
    return UnbuiltScreens::Showing("customisation") || UnbuiltScreens::Showing("letter powers") ||
           UnbuiltScreens::Showing("events") || UnbuiltScreens::Showing("friends") ||
           UnbuiltScreens::Showing("collections and journals") || UnbuiltScreens::Showing("journal story");
}

bool WalletInfo(UIController& hub) { return HideKept<VizurXPWalletInfoDialog>(hub, kVizurXPWalletInfoDialog); }
bool PiggyBank(UIController& hub) { return HideKept<PiggyBankScreen>(hub, kPiggyBankScreen); }

bool TaskList(UIController& hub) {
    TaskListManager* list = hub.TaskList.Get();
    if (list == nullptr || !list->IsOpen()) {
        return false;
    }
    list->Close(false);
    return true;
}

// The map has no landmark detail of its own yet: a press on the open map leaves it.
bool Map(UIController& hub) {
    const ExploreMap* map = ExploreMap::Instance();
    if (map == nullptr || !map->IsOpen()) {
        return false;
    }
    hub.ExitMapToMainUI();
    return true;
}

// A true result also proves that SettingsTab() is not null; Level and MainScreen rely on this when
// they dereference it without a check of their own.
bool SettingsShowing(const UIController& hub) {
    const SettingsController* settings = hub.SettingsTab();
    return settings != nullptr && SettingsController::IsShowing();
}

// In a level the key asks to leave it through the settings screen; a word being traced is let go first.
bool Level(UIController& hub) {
    const LevelManager* level = LevelManager::Instance();
    if (level == nullptr || !level->IsLevelPlaying()) {
        return false;
    }
    // Tested before the words, so with the settings already open over a level a further press goes
    // to QuitLevelPressed. From plain play, one press therefore opens the settings and the next
    // one asks them to quit the level.
    if (SettingsShowing(hub)) {
        hub.SettingsTab()->QuitLevelPressed();
        return true;
    }
    WordManager* words = WordManager::Instance();
    // True means the word manager used the press itself, in which case the settings must stay
    // closed.
    if (words != nullptr && words->OnEscapePressed()) {
        return true;
    }
    hub.LoadSettingsTab([](SettingsController& settings) { settings.ShowScreen(true); });
    return true;
}

// Returns true whatever the state, which makes it the end of the chain: a step placed after it in
// kBackSteps would never run.
bool MainScreen(UIController& hub) {
    if (SettingsShowing(hub)) {
        hub.SettingsTab()->OnEscapePressed();
    } else {
        hub.OpenQuitGameDialog();
    }
    return true;
}

// The order is the behaviour. With a question open over the dictionary, the first press stops at
// the sixth step and closes the question; the next gets as far as the eleventh and goes to the
// dictionary. ActiveTutorial stands before Question, so during a tutorial the key asks to quit and
// leaves an open question alone. A new step belongs before whatever it can cover.
constexpr BackStep kBackSteps[] = {
    &CancelQuit, &TutorialDialog, &NamePanel,   &ActiveTutorial, &GoldenTicket, &Question, &OfferOrVault,
    &FriendsRoad, &VizurRoad,     &LetterPowerDetails, &Dictionary, &Shop,     &Vault,    &MetaScreens,
    &WalletInfo,  &PiggyBank,     &TaskList,    &Map,            &Level,        &MainScreen,
};

// An exception may be given as a game object or as a component on it; a component is compared
// through its game object, so a sibling component excepts the screen too. A null entry matches
// nothing.
bool Excepted(const engine::GameObject& object, std::span<const engine::Object* const> except) {
    return std::any_of(except.begin(), except.end(), [&object](const engine::Object* entry) {
        if (const auto* component = dynamic_cast<const engine::Component*>(entry)) {
            return component->gameObject() == &object;
        }
        return entry == &object;
    });
}

// Looks at the object's own active flag, so unlike Showing it still counts a screen that is
// closing but not yet deactivated.
bool Open(const engine::Component* screen, std::span<const engine::Object* const> except) {
    return screen != nullptr && screen->gameObject()->activeSelf() && !Excepted(*screen->gameObject(), except);
}

// The dialogs that do not count as full screen; HasOpenDialogs leaves them out when it is asked
// for full-screen ones only.
bool KeptOpen(const UIController& hub, std::span<const engine::Object* const> except) {
    return Open(hub.Kept<DictionaryDialog>(kDictionary), except) ||
           Open(hub.Kept<PiggyBankScreen>(kPiggyBankScreen), except) ||
           Open(hub.Kept<VaultScreen>(kVaultScreen), except) ||
           Open(hub.Kept<VizurXPWalletInfoDialog>(kVizurXPWalletInfoDialog), except);
}

bool FullScreenOpen(const UIController& hub, std::span<const engine::Object* const> except) {
    if (Open(hub.Kept<XPRewardRoad>(kFriendsXPRewardRoad), except) ||
        Open(hub.Kept<XPRewardRoad>(kVizurXPRewardRoad), except)) {
        return true;
    }
    const RewardSequence* rewards = hub.Kept<RewardSequence>(kRewardSequence);
    // Open runs first because it also rejects null, which makes the following call on rewards
    // valid. The exceptions apply to the roads and the reward sequence only; the shop and the
    // screens asked by name count whenever they show.
    return (Open(rewards, except) && rewards->IsOpeningOrOpen()) || UnbuiltScreens::Showing("letter powers") ||
           NewShop::IsShowing() || UnbuiltScreens::Showing("events") ||
           UnbuiltScreens::Showing("friends") || UnbuiltScreens::Showing("collections and journals") ||
           UnbuiltScreens::Showing("customisation");
}

bool HideRoad(UIController& hub, const ScreenDesc& desc, std::span<const engine::Object* const> except) {
    XPRewardRoad* road = hub.Kept<XPRewardRoad>(desc);
    if (road == nullptr || std::find(except.begin(), except.end(), road) != except.end()) {
        return false;
    }
    // Read before HideMe, which may change it. The result tells whether an active road was hidden,
    // not merely whether a road exists.
    const bool wasActive = road->gameObject()->activeSelf();
    road->HideMe(false);
    return wasActive;
}

}  // namespace

void UIController::OnBackButtonPressed() {
    // Stops at the first step that returns true. Since MainScreen does so in every case, each
    // press is answered by exactly one step.
    for (BackStep step : kBackSteps) {
        if (step(*this)) {
            return;
        }
    }
}

void UIController::OpenQuitGameDialog() {
    // Level progress is cached before the question appears, so it is already stored if the answer
    // is yes.
    if (LevelManager* level = LevelManager::Instance()) {
        level->CacheLevelProgress();
    }
    InputLogger::OpenArea(kQuitArea);
    // The dialog is built once and kept until it is cancelled; a repeated call only brings it back
    // to the front. If building fails, m_ExitTab stays empty and a later call tries again.
    if (!m_ExitTab) {
        engine::GameObject* tab = Make(kConfirmExitTab, transform());
        if (tab == nullptr) {
            return;
        }
        m_ExitTab = engine::Ref<engine::GameObject>(tab);
        // Finds the buttons by object name, inactive ones included, and replaces their listeners.
        // The captured tab pointer is used only during this call and is not stored in a listener.
        const auto answer = [tab](const char* name, auto act) {
            for (ui::Button* button : tab->GetComponentsInChildren<ui::Button>(true)) {
                if (button->gameObject()->name() == name) {
                    button->onClick().RemoveAllListeners();
                    button->onClick().AddListener(act);
                }
            }
        };
        answer("yes", [] { UI__QuitGame(); });
        // The listener holds a Ref rather than a bare this, so a click after the hub has been
        // destroyed does nothing.
        answer("no", [hub = engine::Ref<UIController>(this)] {
            if (UIController* live = hub.Get()) {
                live->UI__CancelQuittingGame();
            }
        });
    }
    // Later siblings are drawn over earlier ones, so this puts the dialog above the hub's other
    // children.
    m_ExitTab->transform()->SetAsLastSibling();
}

void UIController::UI__CancelQuittingGame() {
    InputLogger::CloseArea({kQuitArea});
    engine::Object::Destroy(m_ExitTab.Get());
    // Cleared at once so that CancelQuit stops applying and the next OpenQuitGameDialog builds a
    // fresh dialog.
    m_ExitTab = nullptr;
}

void UIController::UI__QuitGame() {
    if (const std::function<void()>& quit = QuitAction()) {
        quit();
    } else {
        engine::Application::Quit();
    }
}

// Passing an empty function restores the default, Application::Quit.
void UIController::SetQuitAction(std::function<void()> quit) { QuitAction() = std::move(quit); }

// The main screen comes back as the map's opening hid it, and the player arrives on it.
void UIController::ExitMapToMainUI() {
    if (ExploreMap* map = ExploreMap::Instance()) {
        map->CloseMap();
    }
    // The map is closed first, then all four pieces are shown, the last argument asking for
    // animation, and only then is the arrival announced.
    SetUIVisible(true, true, true, true, true);
    OnMainMenuEnteredReady();
}

bool UIController::HasOpenDialogs(bool onlyFullscreen, std::span<const engine::Object* const> except) {
    const UIController* hub = Instance();
    if (hub == nullptr) {
        return false;
    }
    return (!onlyFullscreen && KeptOpen(*hub, except)) || FullScreenOpen(*hub, except);
}

bool UIController::CloseFullScreenDialogs(std::span<const engine::Object* const> except) {
    UIController* hub = Instance();
    if (hub == nullptr) {
        return false;
    }
    // Has to be read before CloseShop, since afterwards the shop could no longer report that it
    // had been open.
    const bool shop = NewShop::IsShowing();
    NewShop::CloseShop();
    const bool friends = HideRoad(*hub, kFriendsXPRewardRoad, except);
    const bool vizur = HideRoad(*hub, kVizurXPRewardRoad, except);
    // The results are gathered in variables first: calling HideRoad inside this expression would
    // stop at the first true one and leave a later road open.
    return shop || friends || vizur;
}
