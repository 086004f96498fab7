/*
 * Brings the hub from its waiting state to the running game and keeps the screens opened through
 * it. Start hides the HUD pieces and switches the object off unless the game has started;
 * StartOfTheGame switches it on and makes the main menu. Screens go through OpenScreen, which
 * keeps one entry per address in m_Screens, while Make hands out copies that are not recorded.
 * Clouds, safe area and sparks holder are likewise made when first needed.
 */
#include "UI/UIController.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <variant>

#include "Data/Player/UserData.h"
#include "Data/Journey/RegionPlayerData.h"
#include "GameSetup/ServicesHandler.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Input.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/Transform.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "PlayFab/PlayFabManager.h"
#include "PlayFab/ServerSettings.h"
#include "Progression/ActiveTaskWidget.h"
#include "Progression/TaskListManager.h"
#include "UI/CloudTransitionNodes.h"
#include "UI/ConnectionDialogs.h"
#include "UI/HelpPages.h"
#include "UI/MainMenu.h"
#include "UI/MainMenuConfig.h"
#include "UI/MainMenuNodes.h"
#include "UI/NoWifiIndicator.h"
#include "UI/NoWifiIndicatorNodes.h"
#include "UI/SafeArea.h"
#include "UI/SettingsController.h"
#include "UI/TopBarCurrencyWidget.h"
#include "Utilities/AudioManager.h"
#include "Utilities/CoroutineManager.h"
#include "Utilities/GameObjects.h"
#include "GameSetup/LoadingState.h"
#include "Utilities/Screens/ScreenLoader.h"
#include "Utilities/TMP_Texts.h"
#include "Utilities/Transforms.h"

namespace {

// Parked far above the screen until the game starts.
constexpr float kTopBarParkedY = 9999.0F;

// Returns the end iterator when no entry has the address, so callers must compare before they
// dereference. The deduced type lets const and non-const members share it.
template <class Screens>
auto FindScreen(Screens& screens, std::string_view address) {
    return std::find_if(screens.begin(), screens.end(),
                        [address](const auto& screen) { return screen.address == address; });
}

template <class T>
void SetActive(const engine::Ref<T>& part, bool active) {
    if (part) {
        part->gameObject()->SetActive(active);
    }
}

}  // namespace

UIController* UIController::CreateInstance() {
    // Looked up before the base call, which would make the answer always true. The search includes
    // inactive objects, because a hub from the start-up template waits inactive. Only a hub that
    // did not exist before is marked as started, which keeps Start from switching it off.
    const bool existed = Instance() != nullptr || engine::Object::FindObjectOfType<UIController>(true) != nullptr;
    UIController* hub = PersistentSingleton<UIController>::CreateInstance();
    if (!existed && hub != nullptr) {
        hub->m_GameStarted = true;
    }
    return hub;
}

void UIController::OnAwake() {
    gameObject()->AddComponent<ConnectionScreens>();
    // The services' restart dialog comes over the hub once the loading screen is gone.
    ServicesHandler::DialogParentAfterLoad() = transform();
}

// Until the game is loaded the hub waits inactive, its bar parked above the screen and its buttons away.
void UIController::Start() {
    if (ui::Button* blocker = m_AnimationBlocker.Get()) {
        // Cleared first so that a tap runs the handler once, even if the button already had
        // listeners.
        blocker->onClick().RemoveAllListeners();
        blocker->onClick().AddListener([self = engine::Ref<UIController>(this)] {
            if (self) {
                self->OnAnimationBlockerClicked();
            }
        });
    }
    if (!m_GameStarted) {
        // The rest of Start still runs after this, so the pieces are hidden and wired although the
        // object is now inactive.
        gameObject()->SetActive(false);
    }
    // The leading :: is needed because the member TopBar hides the class of the same name inside
    // the hub.
    if (::TopBar* bar = TopBar.Get()) {
        bar->gameObject()->SetActive(false);
        bar->EnableWidgets(false);
        ShowTopWidget(false, false);
        if (bar->m_DictionaryButton) {
            bar->m_DictionaryButton->gameObject()->SetActive(false);
        }
    }
    SetActive(m_ActiveTaskWidget, false);
    SwitchInfoButton(false, true);
    SetActive(TaskList, false);
    SetActive(MainMenu, false);
    if (m_SkipButtonLabel) {
        TMP_Texts::SetTermCallback(*m_SkipButtonLabel, "UI/skip_button");
    }
    if (ui::CanvasGroup* skip = m_SkipButtonCanvasGroup.Get()) {
        skip->SetAlpha(0.0F);
        skip->gameObject()->SetActive(false);
    }
    WireStoryButtons();
    AdjustCanvasScaling();
    if (NoWifiIndicator* icon = Kept<NoWifiIndicator>(kNoWifiIndicator)) {
        icon->Show(false);
    }
    MakeSparksParent();
    // Done last, so the parked height is what remains of the bar's position when Start ends; its x
    // is kept.
    if (::TopBar* bar = TopBar.Get(); bar != nullptr && bar->rectTransform) {
        bar->rectTransform->SetAnchoredPosition({bar->rectTransform->anchoredPosition().x, kTopBarParkedY});
    }
}

// Sparks fly behind the coins: a holder of their own directly behind the coins' holder.
void UIController::MakeSparksParent() {
    // A holder that is already set is kept. Without the coins' holder, or when that has no parent,
    // there is nothing to place the sparks behind.
    if (SparksParent || !CoinsParent || CoinsParent->parent() == nullptr) {
        return;
    }
    auto* sparks = GameObjects::NewChild<ui::RectTransform>(*CoinsParent->parent(), "SparksParent");
    // Anchors on opposite corners with a zero size delta make the holder as large as its parent,
    // whatever size that takes.
    sparks->SetAnchorMin({0.0F, 0.0F});
    sparks->SetAnchorMax({1.0F, 1.0F});
    sparks->SetSizeDelta({0.0F, 0.0F});
    Transforms::MoveBehind(sparks, CoinsParent.Get(), true, true);
    SparksParent = sparks->transform();
}

void UIController::StartOfTheGame() {
    // Set before the object is activated, because a Start that runs afterwards reads it and would
    // otherwise switch the hub off again.
    m_GameStarted = true;
    gameObject()->SetActive(true);
    SwitchInfoButton(true, true);
    HandleMapOrLandmarkFAQ();
    SettingsController::InitializeValues();
    MakeMainMenu();
    if (::TopBar* bar = TopBar.Get()) {
        for (const auto& widget : bar->m_CurrencyWidgets) {
            if (widget) {
                widget->UpdateToCurrentValue();
            }
        }
    }
    ServicesHandler::SendCampaignEvent();
}

// The menu is made hidden, its tabs and left column from the configuration; the hand-over to the main screen
// shows it.
void UIController::MakeMainMenu() {
    if (MainMenu) {
        return;
    }
    // When the template cannot be made the reference stays empty, so a later call tries again.
    MainMenu = engine::Ref<::MainMenu>(Open<::MainMenu>(kMainMenu));
    if (MainMenu) {
        MainMenu->Create(MainMenuConfig::Current());
        MainMenu->Show(false, false, 0.0F);
        LinkPlayButtonShine();
    }
}

void UIController::HandleMapOrLandmarkFAQ() {
    const auto& region = UserData::Instance().CurrentRegion;
    if (region != nullptr) {
        // No current landmark means the player is on the map. Without a region the button keeps
        // the help it had.
        HandleHelpButton(region->currentLandmark.empty() ? HelpButtonSubjects::Map2D : HelpButtonSubjects::Tasks);
    }
}

void UIController::HandleHelpButton(HelpButtonSubjects subject) {
    ui::Button* help = InfoButton.Get();
    if (help == nullptr) {
        return;
    }
    // The old listener goes before the page is looked up, so a subject without a page does not
    // leave the previous page's help on the button.
    help->onClick().RemoveAllListeners();
    const std::optional<HelpPage> page = HelpPageOf(subject);
    if (!page.has_value()) {
        return;
    }
    // The page is copied into the listener, since the local is gone by the time of the press; the
    // services are looked up only then and may be absent.
    help->onClick().AddListener([page = *page] {
        ServicesHandler* services = ServicesHandler::Instance();
        if (services == nullptr) {
            return;
        }
        if (const auto* article = std::get_if<HelpShiftArticleID>(&page)) {
            services->ShowSingleFAQ(*article);
        } else {
            services->ShowFAQSection(std::get<HelpShiftFAQSection>(page));
        }
    });
}

void UIController::Update() {
    // A negative value means that no skip is being timed, so -1 stays -1, while a timer set to 0
    // grows by each frame's time.
    if (SkipTimer >= 0.0F) {
        SkipTimer += engine::Time::deltaTime();
    }
    if (ServicesHandler* services = ServicesHandler::Instance()) {
        services->RequestUnreadHelpShiftMessagesCount(60);
    }
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape)) {
        OnBackButtonPressed();
    }
}

// Being static, it may be called before there is a hub; the message is then dropped, not kept for
// later.
void UIController::FloatMessage(const std::string& term) {
    UIController* hub = Instance();
    if (hub == nullptr || !hub->m_FloaterPrefab) {
        return;
    }
    TextFloater::CreateFloater(hub->m_FloaterPrefab.Get(), hub->FloatersParent(), hub->Centre(), term, 0.6F,
                               engine::Color::white(), true, 50.0F, TextFloater::FloatUpID, TextFloater::FloaterDuration,
                               TextFloater::FloaterFadeDuration, 0.1F);
}

engine::Vector2 UIController::Centre() const { return Transforms::CenterOf(this); }

float UIController::SafeAreaCentreX() { return Transforms::CenterOf(SafeArea()).x; }

bool UIController::AutoSolve() {
    // Without a backend manager there are no settings to read, and the switch counts as off.
    const PlayFabManager* manager = PlayFabManager::GetInstance();
    return manager != nullptr && ServerSettings::Get(manager->CurrentServerSettings().autoSolve);
}

void UIController::SetAutoSolve(bool on) { ServerSettings::Set(on, "autoSolve"); }

bool UIController::InstantlyCompleteTask() {
    const PlayFabManager* manager = PlayFabManager::GetInstance();
    return manager != nullptr && ServerSettings::Get(manager->CurrentServerSettings().instantTaskFinish);
}

void UIController::SetInstantlyCompleteTask(bool on) { ServerSettings::Set(on, "instantTaskFinish"); }

engine::Routine UIController::ShowTransitionClouds(float preWait) {
    if (engine::Animator* clouds = Open<engine::Animator>(kCloudTransition)) {
        // The clouds are a kept screen that may be inactive from an earlier transition, so they
        // are activated on each showing.
        clouds->gameObject()->SetActive(true);
    }
    AudioManager::PlaySound(SFXType::loading_steamclouds);
    // The sign of preWait picks the wait: 0.2 waits 0.2 s and then for the clouds to close, 0
    // waits only for the clouds, and a negative value ends the routine once clouds and sound have
    // started.
    if (preWait > 0.0f) {
        co_yield engine::WaitForSeconds{preWait};
    }
    if (preWait >= 0.0f) {
        co_yield WaitForCloudTransitionAppear();
    }
}

engine::Routine UIController::WaitForCloudTransitionAppear() {
    // The animator is fetched anew on each pass, so the wait also ends when the clouds are
    // destroyed meanwhile, instead of using a stale pointer.
    while (engine::Animator* clouds = CloudTransition()) {
        const std::string state = clouds->CurrentStateName();
        if (state != "trans_cloud" && state != "trans_cloud_start") {
            break;
        }
        co_yield CoroutineManager::EndOfFrame;
    }
}

engine::Animator* UIController::CloudTransition() const { return Kept<engine::Animator>(kCloudTransition); }

::SafeArea* UIController::SafeArea() {
    // Made on demand, so this is not a plain getter: the first call may add a child to the hub.
    // The anchors stretch it over the whole hub.
    if (!m_SafeArea) {
        auto* rect = GameObjects::NewChild<ui::RectTransform>(*transform(), "SafeArea");
        rect->SetAnchorMin({0.0F, 0.0F});
        rect->SetAnchorMax({1.0F, 1.0F});
        auto* area = rect->gameObject()->AddComponent<::SafeArea>();
        area->m_SaveCachedSafeArea = false;
        m_SafeArea = area;
    }
    return m_SafeArea.Get();
}

engine::Transform* UIController::ParentOf(const ScreenDesc& desc) {
    if (desc.parent == ScreenParent::Opener) {
        // A screen placed by its opener has no parent the hub could choose, so asking for one is a
        // programming error and throws.
        throw std::logic_error("The screen '" + std::string(desc.address) +
                               "' is made under the parent its opener names");
    }
    return desc.parent == ScreenParent::SafeArea ? SafeArea()->transform() : transform();
}

engine::GameObject* UIController::OpenScreen(const ScreenDesc& desc, bool& made) {
    // Resolved first, so that the throw for an opener's screen leaves m_Screens and the counts
    // untouched.
    engine::Transform* parent = ParentOf(desc);
    auto kept = FindScreen(m_Screens, desc.address);
    if (kept == m_Screens.end()) {
        // The iterator returned by insert is used from here on, since growing the vector
        // invalidates the old one. The entry holds only a view of the address, so the descriptor's
        // text must outlive the hub.
        kept = m_Screens.insert(m_Screens.end(), Screen{.address = desc.address, .object = {}, .opens = 0});
    }
    // Each request counts, also one whose template then cannot be made.
    ++kept->opens;
    engine::Transform* topBar = TopBar ? TopBar->transform() : nullptr;
    // True for a new entry and for one whose object has been destroyed; the latter is filled again
    // in place and its count goes on.
    made = !kept->object;
    if (made) {
        kept->object = ScreenLoader::Make(desc, parent, topBar);
    } else {
        // A reused screen is put back at the place its order names, as other screens may have been
        // added or moved since it was last opened.
        ScreenLoader::Place(*kept->object->transform(), desc.order, topBar);
    }
    return kept->object.Get();
}

engine::GameObject* UIController::Make(const ScreenDesc& desc, engine::Transform* parent) {
    // With a parent given, ParentOf is not asked, so screens placed by their opener can be made
    // here too; without one they throw.
    return ScreenLoader::Make(desc, parent != nullptr ? parent : ParentOf(desc), TopBar ? TopBar->transform() : nullptr);
}

engine::GameObject* UIController::KeptScreen(const ScreenDesc& desc) const {
    const auto kept = FindScreen(m_Screens, desc.address);
    // Null both for a screen never opened and for one whose object is gone, although the latter
    // still has its entry.
    return kept != m_Screens.end() ? kept->object.Get() : nullptr;
}

std::int32_t UIController::OpenCount(const ScreenDesc& desc) const {
    const auto kept = FindScreen(m_Screens, desc.address);
    // The count outlives the object: a screen opened twice and then destroyed still gives 2.
    return kept != m_Screens.end() ? kept->opens : 0;
}
