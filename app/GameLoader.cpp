/*
 * Takes the player from the loading screen to the first scene. Awake builds the bar, the buttons
 * and the dialog layer; Start then sets off a chain of callbacks through login, ads and services
 * that ends in two routines side by side. CoVideoChecker makes the UI hub and checks the app
 * version, CoLoader waits for data and content, and the shared videoFinished flag holds the second
 * back until the first is through. Update moves the bar and LateUpdate keeps the popups. Once
 * OnLoadingDone has cleared isLoading, LateUpdate picks the scene: news first, then deep links,
 * then CoStartGame.
 */
#include "GameLoader.h"

#include <fmt/format.h>

#include "Data/Config/ConfigValues.h"
#include "Data/Config/TitleDataManager.h"
#include "Data/Journey/PlayerTask.h"
#include "Data/Journey/RegionPlayerData.h"
#include "Data/Player/UserData.h"
#include "GameSetup/HXCore/GameSettings.h"
#include "GameSetup/HXCore/Rivoviro.h"
#include "GameSetup/ResetManager.h"
#include "GameSetup/RestartGameTab.h"
#include "GameSetup/RestartGameTabNodes.h"
#include "GameSetup/ServicesHandler.h"
#include "GameSetup/SplashLoader.h"
#include "Platform/Engine/Clipboard.h"
#include "Platform/Engine/Input.h"
#include "Platform/Engine/StaticState.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Tween/Tweener.h"
#include "Platform/Tween/UITweens.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Platform/Json/Json.h"
#include "PlayFab/AppVersion.h"
#include "PlayFab/LVCallResult.h"
#include "PlayFab/PlayFabManager.h"
#include "PlayFab/PlayFabRequestQueue.h"
#include "Services/Ads/AdManager.h"
#include "UI/ForcedUpdateScreen.h"
#include "UI/ForcedUpdateScreenNodes.h"
#include "UI/LoadSceneTask.h"
#include "UI/MainUIWidgetsNodes.h"
#include "UI/NoInternetPopup.h"
#include "UI/NoInternetPopupNodes.h"
#include "UI/SafeArea.h"
#include "UI/SettingsController.h"
#include "UI/SpriteProviderNodes.h"
#include "UI/UIController.h"
#include "Utilities/AudioManager.h"
#include "Utilities/CoroutineManager.h"
#include "Utilities/DoTween.h"
#include "Utilities/GameObjects.h"
#include "Utilities/LVAddressables.h"
#include "Utilities/LVDebug.h"
#include "Utilities/Screens/ScreenLoader.h"
#include "Utilities/SpriteProvider.h"
#include "Utilities/TMP_Texts.h"

namespace {

struct LoaderStatics {
    bool isLoading = false;
    bool videoFinished = false;
    std::string debugBarText;
    GameLoader::Hooks hooks;
};

LoaderStatics& Statics() { return engine::StaticState::Fresh<LoaderStatics>(); }

constexpr int kHexleyInitPriority = 5;
// In seconds, counted down by Update before the support button shows by itself;
// UpdateDownloadState picks the longer one when the content pack is still missing.
constexpr float kSupportButtonDelay = 20.0f;
constexpr float kSupportButtonDelayWhileDownloading = 50.0f;
constexpr float kServicesWait = 1.5f;
constexpr float kBackKeyQuitWait = 0.1f;

void Crumb(std::string_view name) { ServicesHandler::LeaveBreadCrumb(name); }

ServicesHandler* Hub() { return ServicesHandler::Instance(); }

// The identity the tween library knows an engine object's tweens by.
const void* TweenKey(const engine::Object* object) { return object; }

}  // namespace

GameLoader::Hooks& GameLoader::BootHooks() { return Statics().hooks; }

bool GameLoader::IsLoading() { return Statics().isLoading; }

// CoLoader does not start the game before this flag is set. CoVideoChecker clears it as it begins
// and calls this as its last step.
void GameLoader::OnVideoDone() { Statics().videoFinished = true; }

bool GameLoader::NeedsToDisplayError() {
    const ServicesHandler* hub = Hub();
    return hub != nullptr && hub->PlayerDataHasWrongVersion();
}

void GameLoader::TraceDebugBarText(const std::string& message, int lineNumber, const std::string& caller) {
    Statics().debugBarText = fmt::format("{0}({1}): {2}", caller, lineNumber, message);
}

// The setting counts only when it is a number above zero: 12.5 is taken, while 0, -5, the string
// "30" or a missing key give the default.
float GameLoader::WaitLimitSeconds() {
    const GameSettings* settings = Rivoviro::GameSettings().GetGameSettings();
    if (settings != nullptr) {
        const serial::Doc& core = settings->Section("gameCoreSettings");
        const auto limit = core.find("bootWaitLimitSeconds");
        if (limit != core.end() && limit->is_number() && limit->get<double>() > 0.0) {
            return static_cast<float>(limit->get<double>());
        }
    }
    return kDefaultWaitLimitSeconds;
}

// A player without a region, or whose region has no active task, counts as new too.
bool GameLoader::IsNewPlayer(const RegionPlayerData* region) {
    const PlayerTask* task = region != nullptr ? region->ActiveTask.get() : nullptr;
    return task == nullptr || task->IsNewUser();
}

namespace {

// The loading screen's dialogs draw over the UI hub, which shows behind them once the game has loaded.
constexpr int kDialogSortingOrder = 100;

// A layer covering the whole screen, drawn and tapped above the hub.
ui::RectTransform* NewLayer(engine::Transform& parent, std::string_view name) {
    auto* rect = GameObjects::NewChild<ui::RectTransform>(parent, name);
    rect->gameObject()->AddComponent<ui::Canvas>()->SetSortingOrder(kDialogSortingOrder);
    return rect;
}

}  // namespace

// The services hub is created before all else, since Start and the steps after it use Hub() as
// present.
void GameLoader::Awake() {
    ServicesHandler::CreateInstance();
    m_Holder = GameObjects::New("Holder");
    m_Holder->transform()->SetParent(transform(), false);
    m_ErrorHolder = NewLayer(*transform(), "ErrorHolder")->gameObject();
    m_LoadingBar = GameObjects::NewChild<ui::RectTransform>(*transform(), "LoadingBar");
    // Start reads this size back as the full bar before it empties it.
    m_LoadingBar->SetSizeDelta(m_BarMax);
    m_Shine = GameObjects::NewChild<ui::RectTransform>(*m_LoadingBar->transform(), "Shine");
    m_Shiner = m_Shine->gameObject()->AddComponent<ui::Image>();
    MakeButtons();
    ServicesHandler::CurrentGameLoader() = this;
    ServicesHandler::YesNoTabParentDuringLoad() = m_ErrorHolder->transform();
    // The event holds a Ref and not a bare pointer, so that an event that fires after the loader
    // is gone does nothing.
    m_HexleyInitEvent = EventsQueue::MakeEvent([loader = engine::Ref<GameLoader>(this)] {
        if (loader) {
            loader->OnHexleyInitDone();
        }
    });
    Rivoviro::Core().GetEventsQueue().Subscribe(m_HexleyInitEvent, kHexleyInitPriority);
    PlayFabRequestQueue::IsLoadingSource() = &GameLoader::IsLoading;
    PlayFabRequestQueue& queue = PlayFabRequestQueue::Instance();
    // Both handlers capture the bare loader, so their tokens must be kept: OnDestroy unsubscribes
    // with them, and without that a later signal would reach a destroyed object.
    m_ConnectionProblemToken = queue.ConnectionProblem().Subscribe(
        [this](const LVCallResult& result) { SetConnectionProblemPopupActive(result); });
    m_ConnectionRestoredToken = queue.ConnectionRestored().Subscribe([this] { HideConnectionProblemPopup(); });
    UpdateIDButton();
}

namespace {

// Gives the button back hidden and its text through `label`; UpdateIDButton and ShowSupportButton
// make the buttons active later.
ui::Button* NewLabelledButton(engine::Transform& parent, std::string_view name, ui::Text*& label) {
    auto* rect = GameObjects::NewChild<ui::RectTransform>(parent, name);
    rect->SetSizeDelta({240.0f, 48.0f});
    rect->gameObject()->AddComponent<ui::Image>();
    auto* button = rect->gameObject()->AddComponent<ui::Button>();
    label = GameObjects::NewChild<ui::Text>(*rect->transform(), "Label");
    rect->gameObject()->SetActive(false);
    return button;
}

}  // namespace

// Hidden until they have something to offer: the id once it is known, support after a while or at a failure.
void GameLoader::MakeButtons() {
    ui::Text* supportLabel = nullptr;
    m_SupportButton = NewLabelledButton(*transform(), "SupportButton", supportLabel);
    supportLabel->SetText("Support");
    m_SupportButton->onClick().AddListener([] {
        if (ServicesHandler* hub = Hub()) {
            hub->ShowSupportConversation();
        }
    });
    ui::Text* idLabel = nullptr;
    m_IDButton = NewLabelledButton(*transform(), "IDButton", idLabel);
    m_IDButtonLabel = idLabel;
    // Copies the label as it is shown, so the id ABC reaches the clipboard as "ID: ABC".
    m_IDButton->onClick().AddListener([label = engine::Ref<ui::Text>(idLabel)] {
        if (label) {
            engine::Clipboard::SetText(label->text());
        }
    });
}

void GameLoader::Start() {
    Statics().isLoading = true;
    SettingsController::LoadSettings();
    ServicesHandler::RestartGameTabPrefab() =
        LVAddressables::LoadAssetGameObject<RestartGameTab>(std::string(kRestartGameTab.address));
    // The full size must be read before the next line sets the width to zero: UpdateBar scales its
    // targets from m_BarMax.
    m_BarMax = m_LoadingBar->sizeDelta();
    m_LoadingBar->SetSizeDelta({0.0f, m_BarMax.y});
    SetBarText(Hub()->BarText());
    StartShine();
    // The first link of the chain: AfterPreGDPRInitialize, AfterAdsInitialize and
    // AfterServicesInitialize each run when the step before reports back. The Ref ends the chain
    // quietly if the loader is gone by then.
    Hub()->PreGDPRInitialize([loader = engine::Ref<GameLoader>(this)] {
        if (loader) {
            loader->AfterPreGDPRInitialize();
        }
    });
}

void GameLoader::OnDestroy() {
    // SelectSceneToMoveTo's callback tests this pointer, so clearing it keeps a late answer from
    // starting the game on a destroyed loader.
    ServicesHandler::CurrentGameLoader() = nullptr;
    ServicesHandler::YesNoTabParentDuringLoad() = nullptr;
    Rivoviro::Core().GetEventsQueue().Unsubscribe(m_HexleyInitEvent);
    // GetInstance may give null, and then there is nothing to unsubscribe from.
    if (PlayFabRequestQueue* queue = PlayFabRequestQueue::GetInstance()) {
        queue->ConnectionProblem().Unsubscribe(m_ConnectionProblemToken);
        queue->ConnectionRestored().Unsubscribe(m_ConnectionRestoredToken);
    }
}

// The login is only started here, and its outcome is awaited later, by CoVideoChecker through the
// player's id and by CoLoader through PlayFabIsDoneLoading. Without an ad manager the chain goes
// straight on.
void GameLoader::AfterPreGDPRInitialize() {
    PlayFabManager::CreateInstance().Login();
    AdManager* ads = ServicesHandler::AdManager();
    if (ads == nullptr) {
        AfterAdsInitialize();
        return;
    }
    const std::string attributionId = ServicesHandler::GetDeviceInfoData().value("appsFlyerId", std::string());
    ads->Initialize(attributionId, [loader = engine::Ref<GameLoader>(this)] {
        if (loader) {
            loader->AfterAdsInitialize();
        }
    });
}

void GameLoader::AfterAdsInitialize() {
    Hub()->InitializeSDKs();
    Hub()->Initialize([this] { AfterServicesInitialize(); });
}

// Both routines run at the same time and meet at videoFinished, so neither may be left out:
// CoLoader alone would wait at that flag.
void GameLoader::AfterServicesInitialize() {
    Crumb("app_launch_2");
    StartCoroutine(CoVideoChecker());
    StartCoroutine(CoLoader([this] { OnLoadingDone(); }));
    CoroutineManager::RunAfterDelay(0.5f, engine::Ref<engine::Object>(this), [this] { UpdateDownloadState(); });
}

engine::Routine GameLoader::CoVideoChecker() {
    Statics().videoFinished = false;
    // The restart dialog ends this wait as well, because a sign-in that failed may never bring an
    // id.
    while (UserData::Instance().PlayFabId.empty() && !ResetManager::TryingShowRestartGameDialog()) {
        co_yield nullptr;
    }
    AudioManager::CreateInstance();
    if (UIController::Instance() == nullptr) {
        // The hub is made only when there is none yet, and the frame given up after it lets the
        // new objects come up before the routine goes on.
        MakeMainUI();
        co_yield nullptr;
        Crumb("app_launch_4");
    }
    while (!Hub()->AuthenticateDone()) {
        co_yield nullptr;
    }
    if (Hub()->PlayerDataHasWrongVersion()) {
        // Both returns in this branch skip OnVideoDone, so CoLoader stays at its videoFinished
        // wait and the game does not start behind the screen, unless other code calls OnVideoDone.
        m_ForcedUpdateScreen = ScreenLoader::Make<ForcedUpdateScreen>(kForcedUpdateScreen, NewForcedUpdateArea());
        if (!m_ForcedUpdateScreen) {
            co_return;
        }
        const auto& previous = PlayFabManager::Instance().PrevAppVersion();
        // Data last saved by 1.5 and opened in 1.4 gives PlayerData; an equal, older or unknown
        // earlier version gives UnsupportedVersion.
        const bool savedByNewer = previous && *previous > AppVersion::Current();
        m_ForcedUpdateScreen->Show(savedByNewer ? ForcedUpdateReason::PlayerData : ForcedUpdateReason::UnsupportedVersion);
        co_return;
    }
    // A frame is given up only when the hook says that it loaded something.
    if (BootHooks().loadStoryPopup()) {
        co_yield nullptr;
        Crumb("app_launch_5");
    }
    OnVideoDone();
}

// The sprite provider and the main UI object with its hub. A hub whose template cannot be made still comes up
// bare, so that the boot never waits for one that will not come.
void GameLoader::MakeMainUI() {
    if (SpriteProvider::Instance() == nullptr) {
        ScreenLoader::Make(kSpriteProvider, nullptr);
    }
    // Both conditions are needed: the object may be made and still bring no UIController with it.
    if (ScreenLoader::Make(kMainUIWidgets, nullptr) == nullptr || UIController::Instance() == nullptr) {
        LVDebug::LogError(LogTag::UI, "The main UI object cannot be made: the game goes on with a bare UI hub");
        UIController::CreateInstance();
    }
}

// A wait with no end of its own: after the limit the boot goes on without it, and says so.
engine::Routine GameLoader::CoWaitLimited(std::function<bool()> done, const char* what) {
    // Read once at the start, so a setting that changes during the wait does not move its end. The
    // condition is tested before the limit: one that already holds costs no frame, and one that
    // comes true at the limit still counts as done.
    const float limit = WaitLimitSeconds();
    float waited = 0.0f;
    while (!done()) {
        if (waited >= limit) {
            LVDebug::LogWarning(LogTag::System, fmt::format("Loading goes on without {} after {} s", what, limit));
            co_return;
        }
        // Unscaled time, so that a slowed or stopped game clock cannot stretch the limit.
        waited += engine::Time::unscaledDeltaTime();
        co_yield nullptr;
    }
}

// The waits come in a fixed order: the player's data, the services, the deep links, the content
// pack, then the UI. Those for the data and the UI have no limit, while the others give up after a
// time and let the boot go on.
engine::Routine GameLoader::CoLoader(std::function<void()> onLoadingDone) {
    Crumb("app_launch_3");
    while (!BootHooks().storyDirectorReady() || !ServicesHandler::PlayFabIsDoneLoading()) {
        co_yield nullptr;
    }
    Crumb("app_launch_6");
    float servicesWaited = 0.0f;
    // At most 1.5 s: services that are not ready by then do not hold the boot, and no warning is
    // logged here, unlike in CoWaitLimited.
    while (!Hub()->IsInitialized() && servicesWaited < kServicesWait) {
        servicesWaited += engine::Time::unscaledDeltaTime();
        co_yield nullptr;
    }
    Crumb("app_launch_7");
    Crumb("app_launch_9");
    co_yield CoWaitLimited([] { return BootHooks().deepLinksLoaded(); }, "the deep links");
    Crumb("app_launch_10");
    co_yield nullptr;
    Crumb("app_launch_11");
    // A player who can play without the pack passes at once, even while it is still downloading.
    co_yield CoWaitLimited([] { return Hub()->IsPackDownloaded() || UserData::CanPlayWithoutAddressables(); },
                           "the content pack");
    PlayFabManager::Instance().OnAllFinishedLoading();
    // Held here until CoVideoChecker is through, so the hub and the story popup have had their
    // turn before the game starts.
    while (!Statics().videoFinished) {
        co_yield nullptr;
    }
    Crumb("app_launch_11a");
    Hub()->StartOfTheGame();
    Crumb("app_launch_11b");
    while (UIController::Instance() == nullptr) {
        co_yield nullptr;
    }
    Crumb("app_launch_11c");
    UIController::Instance()->StartOfTheGame();
    if (AdManager* ads = ServicesHandler::AdManager()) {
        ads->UpdateShouldShowBanner();
    }
    Crumb("app_launch_12");
    if (onLoadingDone) {
        onLoadingDone();
    }
}

// Looks at the pack once: only when it is missing at this moment does the bar turn to download
// percentages, and UpdateBar goes back to the loading steps when the pack arrives.
void GameLoader::UpdateDownloadState() {
    m_SupportButtonDelay = kSupportButtonDelay;
    if (!Hub()->IsPackDownloaded()) {
        m_LoadingTerm = "loading_screen_download";
        m_CanShowDownloadBar = true;
        m_SupportButtonDelay = kSupportButtonDelayWhileDownloading;
    }
}

void GameLoader::OnLoadingDone() {
    // Update counts down positive values only, so a negative one switches the timer off and the
    // button no longer comes up by itself.
    m_SupportButtonDelay = -1.0f;
    AFData data;
    data["pf_environment"] = PlayFabManager::Instance().GetActiveEnvironmentName();
    data["is_editor"] = std::int64_t{0};
    ServicesHandler::SendAppsFlyerEvent("ready_to_play", AppsFlyerContent::All, data);
    Crumb("app_launch_13:ready_to_play");
    // From here on the back key belongs to the UI hub, and UpdatePopups takes the no-network popup
    // away. The loader itself lives on, since LateUpdate still has to make the scene switch.
    Statics().isLoading = false;
    m_ShouldTriggerSceneSwitch = true;
}

void GameLoader::Update() {
    if (Hub() == nullptr) {
        return;
    }
    UpdateBar();
    UpdateIDButton();
    // Fires once: the frame that takes the delay to zero or below shows the button, and later
    // frames no longer enter.
    if (m_SupportButtonDelay > 0.0f) {
        m_SupportButtonDelay -= engine::Time::deltaTime();
        if (m_SupportButtonDelay <= 0.0f) {
            ShowSupportButton();
        }
    }
    // A failed connection or a retry offers support at once, whatever is left of the delay.
    if (Hub()->ConnectionError() != nullptr || Hub()->RetryLoadingCounter() > 0) {
        ShowSupportButton();
    }
    // The loading screen's back key quits; once loading is done the UI hub answers it (with its question).
    if (IsLoading() && engine::Input::GetKeyDown(engine::KeyCode::Escape)) {
        StartCoroutine(CoQuitOnBackKey());
    }
}

// The quit goes through the UI hub's quit, as the quit dialog's yes does; before the hub exists it waits 0.1 s.
engine::Routine GameLoader::CoQuitOnBackKey() {
    if (UIController::Instance() == nullptr) {
        co_yield engine::WaitForSeconds{kBackKeyQuitWait};
    }
    UIController::UI__QuitGame();
}

// Killed with the loader: the sequence's target is the loader itself.
void GameLoader::StartShine() {
    ui::RectTransform* shine = m_Shine.Get();
    if (shine == nullptr) {
        return;
    }
    const float y = shine->anchoredPosition().y;
    tween::SequencePtr sweep = DoTween::Sequence(this, ShineSequenceId, TweenComplete::Kill);
    // The callback is the first step of every loop and puts the shine back at its start; without
    // it the second sweep would begin where the first one ended.
    sweep->AppendCallback(shine, [rect = engine::Ref<ui::RectTransform>(shine), y] {
        if (rect) {
            rect->SetAnchoredPosition({ShineStartX, y});
        }
    });
    tween::TweenerPtr<engine::Vector2> move = tween::DOAnchorPos(*shine, {ShineEndX, y}, ShineSweepSeconds);
    move->SetEase(tween::Ease::Linear);
    sweep->Append(move);
    // -1 repeats the sweep without end, so only a kill stops it.
    sweep->SetLoops(-1);
}

void GameLoader::SetLoadingBarAnimationPaused(bool paused) {
    // UpdatePopups calls this on every late frame. Without this test the fade would be killed and
    // begun anew each time and would hardly move.
    if (paused == m_ShinerPaused) {
        return;
    }
    m_ShinerPaused = paused;
    if (ui::Image* shiner = m_Shiner.Get()) {
        // Kills the image's own fade and not the sweep, whose target is the loader: a paused shine
        // goes on moving, faded out.
        DoTween::Kill(TweenKey(shiner));
        DoTween::DoFade(shiner, paused ? 0.0f : 1.0f, ShineFadeSeconds);
    }
}

// A new width replaces the move under way, so that the bar never runs after an old target.
void GameLoader::TweenBarTo(float width) {
    ui::RectTransform* bar = m_LoadingBar.Get();
    // While downloading, UpdateBar asks on every frame. An unchanged target leaves the move under
    // way alone, where a restart would keep stretching its time.
    if (bar == nullptr || width == m_BarTargetWidth) {
        return;
    }
    m_BarTargetWidth = width;
    DoTween::Kill(TweenKey(bar));
    const engine::Ref<ui::RectTransform> target(bar);
    // The getter reads the bar's present width, so a replaced move goes on from where the bar
    // stands instead of jumping.
    auto move = tween::To<engine::Vector2>([target] { return target ? target->sizeDelta() : engine::Vector2{}; },
                                           [target](engine::Vector2 size) {
                                               if (target) {
                                                   target->SetSizeDelta(size);
                                               }
                                           },
                                           {width, m_BarMax.y}, BarTweenSeconds);
    // The target is what the Kill above finds this move by on the next call.
    move->SetTarget(bar);
    move->SetEase(tween::Ease::Linear);
}

void GameLoader::UpdateBar() {
    const ServicesHandler& hub = *Hub();
    if (!m_CanShowDownloadBar || hub.IsPackDownloaded()) {
        if (hub.LoadingCounter() != m_CurrentLoadingState) {
            m_CurrentLoadingState = hub.LoadingCounter();
            // The casts keep the ratio from being cut to a whole number: for a full width of 400,
            // a counter at half of MaxLoadingCounter sends the bar to 200, where integer division
            // would give 0.
            TweenBarTo(m_BarMax.x * static_cast<float>(m_CurrentLoadingState) /
                       static_cast<float>(ServicesHandler::MaxLoadingCounter));
        }
        m_LoadingTerm = "loading_screen";
        SetBarText(hub.BarText());
        return;
    }
    // The text drops the decimals and the bar does not: 0.456 shows as "45%" and, for a full width
    // of 400, sends the bar to 182.4.
    const float fraction = hub.GetDownloadPercentage();
    SetBarText(fmt::format("{0}%", static_cast<int>(fraction * 100.0f)));
    TweenBarTo(fraction * m_BarMax.x);
}

float GameLoader::BarWidth() const { return m_LoadingBar ? m_LoadingBar->sizeDelta().x : 0.0f; }

ui::RectTransform* GameLoader::LoadingBar() const { return m_LoadingBar.Get(); }

ui::RectTransform* GameLoader::Shine() const { return m_Shine.Get(); }

ui::Image* GameLoader::Shiner() const { return m_Shiner.Get(); }

void GameLoader::SetBarText(const std::string& text) {
    m_BarText = text;
    // Built from the plain text on each call, so the debug text is added once and does not pile
    // up.
    if (!Statics().debugBarText.empty()) {
        m_BarText += "   " + Statics().debugBarText;
    }
}

void GameLoader::UpdateIDButton() {
    // Called from Awake and then on every frame. An active button already has its id, so the label
    // is written once, on the first call that finds an id.
    if (!m_IDButton || m_IDButton->gameObject()->activeSelf()) {
        return;
    }
    const std::string id = UserData::RecentPlayFabID();
    if (!id.empty()) {
        m_IDButtonLabel->SetText("ID: " + id);
        m_IDButton->gameObject()->SetActive(true);
    }
}

void GameLoader::ShowSupportButton() {
    if (m_SupportButton) {
        m_SupportButton->gameObject()->SetActive(true);
    }
}

bool GameLoader::SupportButtonShown() const { return m_SupportButton && m_SupportButton->gameObject()->activeSelf(); }

std::string GameLoader::IDButtonLabel() const {
    return m_IDButton && m_IDButton->gameObject()->activeSelf() ? m_IDButtonLabel->text() : std::string();
}

void GameLoader::LateUpdate() {
    UpdatePopups();
    UpdateSceneSwitch();
}

// The UI hub's safe area once the hub is shown, so that the popups sit with the game's other dialogs; the hub
// waits hidden until the game is loaded, and a popup under it then would never be seen.
engine::Transform* GameLoader::PopupParent() const {
    // A hub that exists but is still hidden is passed over, and the popup goes to the error layer
    // that Awake registered.
    if (UIController* ui = UIController::Instance(); ui != nullptr && ui->gameObject()->activeInHierarchy()) {
        if (const ::SafeArea* safeArea = ui->SafeArea()) {
            return safeArea->transform();
        }
    }
    return ServicesHandler::YesNoTabParentDuringLoad().Get();
}

void GameLoader::UpdatePopups() {
    const bool dialogsOpen = Hub() != nullptr && Hub()->HasLoadingDialogsOpen();
    SetLoadingBarAnimationPaused(dialogsOpen);
    // An open loading dialog goes first: the popup is taken away while one is up and made anew
    // afterwards if the network is still missing.
    const bool showNoInternet = !dialogsOpen && IsLoading() && !ServicesHandler::HasInternetAndIsConnected();
    if (!showNoInternet) {
        if (m_NoInternetPopup) {
            GameObjects::Destroy(m_NoInternetPopup->gameObject());
            m_NoInternetPopup = nullptr;
        }
        return;
    }
    // If the popup cannot be made, the reference stays empty and the next late frame tries again.
    if (!m_NoInternetPopup) {
        m_NoInternetPopup = ScreenLoader::Make<NoInternetPopup>(kNoInternetPopup, PopupParent());
    }
    if (!m_NoInternetPopup) {
        return;
    }
    // Set again on every frame, because PopupParent's answer changes when the hub is first shown
    // and the popup has to move with it.
    m_NoInternetPopup->transform()->SetParent(PopupParent(), false);
    m_NoInternetPopup->gameObject()->SetActive(true);
}

void GameLoader::SetConnectionProblemPopupActive(const LVCallResult& result) {
    // A second problem reuses the popup that is already up and only replaces its texts. It is a
    // different object from the no-network popup, so each comes and goes on its own.
    if (!m_ConnectionProblemPopup) {
        m_ConnectionProblemPopup = ScreenLoader::Make<NoInternetPopup>(kNoInternetPopup, PopupParent());
    }
    if (!m_ConnectionProblemPopup) {
        return;
    }
    m_ConnectionProblemPopup->transform()->SetParent(PopupParent(), true);
    m_ConnectionProblemPopup->gameObject()->SetActive(true);
    // Turned off before the texts are set, as the result brings words that are already localized.
    TMP_Texts::DisableLocalize(m_ConnectionProblemPopup->Header.Get());
    TMP_Texts::DisableLocalize(m_ConnectionProblemPopup->Message.Get());
    m_ConnectionProblemPopup->Header->SetText(result.GetLocalizedHeader());
    m_ConnectionProblemPopup->Message->SetText(result.GetLocalizedDisplayMessage());
    // Captured by copy: `result` is a reference that may not outlive this call, while the details
    // may be asked for later.
    m_ConnectionProblemPopup->SetDetails([result] { return result.GetErrorDetails(); });
}

void GameLoader::HideConnectionProblemPopup() {
    if (m_ConnectionProblemPopup) {
        GameObjects::Destroy(m_ConnectionProblemPopup->gameObject());
        m_ConnectionProblemPopup = nullptr;
    }
}

// The screen's whole area (a layer of its own, drawn as the dialogs are) in the content holder and, inside it,
// the safe area that the forced-update screen fits itself to; the safe area is not the hub's, which alone keeps
// the cached one.
engine::Transform* GameLoader::NewForcedUpdateArea() const {
    ui::RectTransform* whole = NewLayer(*m_Holder->transform(), "ScreenArea");
    auto* area = GameObjects::NewChild<ui::RectTransform>(*whole->transform(), "SafeArea");
    // Inactive while the component is added and set up, so that the safe area first becomes active
    // with both fields in place.
    area->gameObject()->SetActive(false);
    auto* safeArea = area->gameObject()->AddComponent<::SafeArea>();
    safeArea->m_SaveCachedSafeArea = false;
    safeArea->rectTransform = area;
    area->gameObject()->SetActive(true);
    return area->transform();
}

NoInternetPopup* GameLoader::NoInternet() const { return m_NoInternetPopup.Get(); }

NoInternetPopup* GameLoader::ConnectionProblem() const { return m_ConnectionProblemPopup.Get(); }

ForcedUpdateScreen* GameLoader::ForcedUpdate() const { return m_ForcedUpdateScreen.Get(); }

// The framework's ready handler, or the timer that stands in for it, lets the first scene come: the timer
// runs only once loading is done, and the switch happens on the late frame after it ran out.
void GameLoader::UpdateSceneSwitch() {
    if (!m_ShouldTriggerSceneSwitch) {
        return;
    }
    if (m_HexleyInitDone) {
        // Cleared before the scene is chosen, since this runs on every late frame and the choice
        // must be made just once.
        m_ShouldTriggerSceneSwitch = false;
        SelectSceneToMoveTo();
        return;
    }
    m_HexleyEventTimer -= engine::Time::deltaTime();
    if (m_HexleyEventTimer <= 0.0f) {
        m_HexleyInitDone = true;
    }
}

void GameLoader::SelectSceneToMoveTo() {
    const bool newPlayer = IsNewPlayer(UserData::Instance().CurrentRegion.get());
    // The location is 1 for a new player and 0 otherwise; the boot's hook casts it to
    // NewsScreenLocation, so the two must stay in step. Deep links are handled only once the news
    // reports back.
    BootHooks().checkNews(newPlayer ? 1 : 0, [newPlayer] {
        Crumb("app_launch_14:news");
        BootHooks().handleDeepLinks([newPlayer] {
            // News and links can take any number of frames, so the loader is looked up again here
            // and not captured; if it is gone, nothing starts.
            if (ServicesHandler::CurrentGameLoader()) {
                auto* loader = static_cast<GameLoader*>(ServicesHandler::CurrentGameLoader().Get());
                // Run by CoroutineManager and not by the loader, whose scene the routine is about
                // to leave.
                CoroutineManager::StartRoutine(loader->CoStartGame(newPlayer));
            }
        });
    });
}

engine::Routine GameLoader::CoStartGame(bool newPlayer) {
    Crumb("app_launch_15:deep_links");
    BootHooks().setGameRunning();
    const TitleDataManager* titleData = TitleDataManager::Instance();
    // Only a new player whose title data names a story gets one; an old player, missing config or
    // an empty id all lead to the main menu.
    const std::string introStory =
        newPlayer && titleData && titleData->ConfigValues() ? titleData->ConfigValues()->introStoryId : std::string();
    if (introStory.empty()) {
        // Set before the yield, as in the other branch: the loader may be gone with its scene when
        // the routine resumes, and after it only a breadcrumb is left.
        m_MovedTo = FirstScene::MainMenu;
        // An unset hook skips the scene change, and the routine still leaves its last breadcrumb.
        if (BootHooks().toMainMenu) {
            co_yield BootHooks().toMainMenu();
        }
    } else {
        m_MovedTo = FirstScene::IntroStory;
        m_IntroStory = introStory;
        if (UIController* hub = UIController::Instance()) {
            // Hides the hub's parts before the landmark scene loads, so that they do not show over
            // the story.
            hub->SetUIVisible(false, false, false, false, false);
        }
        std::function<engine::Routine()> onLoaded;
        // Without the hook `onLoaded` stays empty and the landmark scene is loaded with no story
        // to play. The id is captured by copy, so it does not depend on this routine's own local.
        if (BootHooks().playIntroStory) {
            onLoaded = [introStory] { return BootHooks().playIntroStory(introStory); };
        }
        co_yield LoadSceneTask::CoLoadScene(SplashLoader::LandmarkScene, true, onLoaded);
    }
    Crumb("app_launch_20:transition");
}
