#include <fmt/format.h>

#include <string>

#include "GameSetup/GameNotificationsManager.h"
#include "GameSetup/ServicesHandler.h"
#include "Platform/Analytics/Analytics.h"
#include "Platform/Assets/Addressables.h"
#include "Platform/Assets/DownloadOperation.h"
#include "Platform/Backend/PlayFabClient.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Localization/Localization.h"
#include "Platform/SignIn/PlatformSignIn.h"
#include "PlayFab/LVCallResult.h"
#include "PlayFab/PlayFabManager.h"
#include "PlayFab/PlayFabRequestQueue.h"
#include "GameSetup/ResetManager.h"
#include "Services/Ads/AdManager.h"
#include "Utilities/CoroutineManager.h"
#include "Utilities/DoTween.h"
#include "Utilities/AudioManager.h"
#include "Utilities/LVDebug.h"

namespace {

std::string Translation(std::string_view term) {
    return loc::Localization::GetTranslation(term).value_or("");
}

// The bar's text of each loading step; the steps without one leave the text as it is.
const char* LoadingStateTerm(LoadingState state) {
    switch (state) {
        case LoadingState::kLoginSuccess:
            return "UI/loading_loginSuccess";
        case LoadingState::kAthenticate:
            return "UI/loading_CheckingStatus";
        case LoadingState::kCatalog:
            return "UI/loading_ReceivingCatalogItems";
        case LoadingState::kShop:
            return "UI/loading_ReceivingStoreItems";
        case LoadingState::kTitleData:
            return "UI/loading_ReceivingConfiguration";
        case LoadingState::kPlayerData:
            return "UI/loading_ReceivingProgress";
        case LoadingState::kStart:
            break;
    }
    return nullptr;
}

}  // namespace

// The handler asks for the live hub each time, so a hub that is gone leaves a handler that only allows.
void ServicesHandler::OnAwake() {
    EnsureComponents();
    engine::Application::AddWantsToQuit(&ServicesHandler::WantsToQuit);
    leavingGame_.Subscribe([this] { UpdateNotificationsBeforeQuit(); });
    resumedGame_.Subscribe([this] { CancelReminders(); });
}

// The preference is set at start and cleared at the start of the game: finding it set means the run before
// stopped in between, and its events never reached the backend through the analytics service alone.
// No consent is asked here: the publisher framework's consent manager gathers it, and players who answered
// change it through the settings screen's privacy button.
void ServicesHandler::PreGDPRInitialize(std::function<void()> onContinue) {
    EnsureComponents();
    if (!LVDebug::Verify(!shouldSendPlaystreamEventsInitialized_, LogTag::System,
                         "shouldSendPlaystreamEvents is called multiple times")) {
        if (onContinue) {
            onContinue();
        }
        return;
    }
    shouldSendPlaystreamEventsInitialized_ = true;
    const bool interrupted = engine::PlayerPrefs::GetInt(ShouldSendPlaystreamEventsKey, 0) == 1;
    SetShouldSendPlaystreamEvents(interrupted);
    if (!interrupted) {
        engine::PlayerPrefs::SetInt(ShouldSendPlaystreamEventsKey, 1);
        engine::PlayerPrefs::Save();
    }
    ListenToRequestQueue();
    SubscribeToAttribution();
    SendAppsFlyerEvent("app_launched", AppsFlyerContent::None, AFData{});
    StartNotifications();
    auto initialization = assets::Addressables::InitializeAsync();
    auto afterAddressables = [this, onContinue = std::move(onContinue)](engine::AsyncOperation&) {
        HandleAddressableDownload();
        if (onContinue) {
            onContinue();
        }
    };
    if (initialization->isDone()) {
        afterAddressables(*initialization);
    } else {
        initialization->completed().Subscribe(std::move(afterAddressables));
    }
}

// A delivered notification needs nothing of the hub; an expired one has the standing ones made again.
void ServicesHandler::StartNotifications() {
    auto* notifications = gameObject()->GetComponent<GameNotificationsManager>();
    if (notifications == nullptr) {
        notifications = gameObject()->AddComponent<GameNotificationsManager>();
    }
    if (!notifications->Initialized()) {
        notifications->Initialize(nullptr, [this](const PendingNotification& expired) { OnExpired(expired); });
    }
}

// The queue lives as long as the hub: its calls make the backend write their events in a run that follows one
// that stopped in loading, and what it announces while full or after a call that cannot go on becomes the
// hub's loading dialogs.
void ServicesHandler::ListenToRequestQueue() {
    PlayFabRequestQueue& queue = PlayFabRequestQueue::Instance();
    queue.TooManyRequestsDialog().Subscribe([this](bool show) {
        if (show) {
            TurnOnTooManyRequestsDialog();
        } else {
            TurnOffTooManyRequestsDialog();
        }
    });
    queue.ConnectionProblem().Subscribe(
        [this](const LVCallResult& result) { connectionError_ = std::make_shared<LVCallResult>(result); });
    queue.HardError().Subscribe([](const LVCallResult& result) {
        CoroutineManager::StartRoutine(ResetManager::CoShowRestartGameDialog(std::make_shared<LVCallResult>(result)));
    });
}

void ServicesHandler::InitializeSDKs() {
    barText_ = Translation("UI/loading_Initializing");
    GoogleInitialization();
    DoTween::Init();
    InstallSupportDesk();
    SendAppsFlyerEvent("app_launch", AppsFlyerContent::BasicProgress | AppsFlyerContent::PlayFab, AFData{});
}

void ServicesHandler::GoogleInitialization() {
    sdk::signin::PlatformSignIn::InitializePlayGames(
        {.scopes = {"profile"}, .requestServerAuthCode = true, .forceRefresh = false, .enableDebugLog = true});
}

// This game never runs inside an engine's editor, so the product-analytics service starts in every build.
void ServicesHandler::Initialize(std::function<void()> continueFlow) {
    barText_ = Translation("UI/loading_Connecting");
    sdk::analytics::Initialize();
    if (continueFlow) {
        continueFlow();
    }
    isInitialized_ = true;
}

// The mark is cleared in memory only: the preferences are saved at quit and with the next change, so a start
// that changes nothing writes them once. A run killed before any of those saves counts as interrupted, which
// only copies its events to the backend once more.
void ServicesHandler::StartOfTheGame() {
    gameReadyToStart_ = true;
    engine::PlayerPrefs::SetInt(ShouldSendPlaystreamEventsKey, 0);
}

void ServicesHandler::AdvanceLoadingState(LoadingState state, std::int32_t advanceAmount) {
    retryLoadingCounter_ = 0;
    connectionError_.reset();
    if (state != loadingState_) {
        loadingState_ = state;
        RefreshBarText();
    }
    loadingCounter_ = std::min(loadingCounter_ + advanceAmount, MaxLoadingCounter);
}

void ServicesHandler::RetryLoadingState(std::int32_t retries, std::int32_t max) {
    retryLoadingCounter_ = retries;
    retryLoadingMax_ = max;
    RefreshBarText();
}

void ServicesHandler::RefreshBarText() {
    const char* term = LoadingStateTerm(loadingState_);
    if (term == nullptr) {
        return;
    }
    barText_ = Translation(term);
    if (retryLoadingCounter_ > 0) {
        barText_ += fmt::format(" <size=10>({0}/{1})</size>", retryLoadingCounter_, retryLoadingMax_);
    }
}

bool ServicesHandler::AuthenticateDone() const {
    const PlayFabManager* manager = PlayFabManager::GetInstance();
    return manager != nullptr && manager->SignIn().authenticateDone;
}

bool ServicesHandler::PlayerDataHasWrongVersion() const {
    const PlayFabManager* manager = PlayFabManager::GetInstance();
    return manager != nullptr && manager->SignIn().playerDataHasWrongVersion;
}

void ServicesHandler::HandleAddressableDownload() {
    packDownloadHandle_ = assets::Addressables::DownloadDependenciesAsync("packs/pack1");
}

// Only the download itself says the pack is in: before it has started, the pack is not.
bool ServicesHandler::IsPackDownloaded() const {
    return packDownloadHandle_ && packDownloadHandle_->isDone() && packDownloadHandle_->PercentComplete() >= 1.0f;
}

float ServicesHandler::GetDownloadPercentage() const {
    if (IsPackDownloaded()) {
        return 1.0f;
    }
    return packDownloadHandle_ ? packDownloadHandle_->PercentComplete() : 0.0f;
}

bool ServicesHandler::HasInternetAndIsConnected() { return sdk::playfab::PlayFabClient::IsNetworkReachable(); }

void ServicesHandler::OnApplicationPause(bool paused) {
    if (paused) {
        leavingGame_.Invoke();
    } else {
        resumedGame_.Invoke();
    }
}

void ServicesHandler::OnApplicationFocus(bool focused) {
    if (focused && PlayFabManager::GetInstance() != nullptr && PlayFabIsDoneLoading()) {
        StartCoroutine(HandleNotificationsNextFrame());
    }
    if (AudioManager* audio = focused ? AudioManager::Instance() : nullptr) {
        audio->ResetAudio();
    }
}

void ServicesHandler::Update() {
    if (::AdManager* ads = AdManager()) {
        ads->Update();
    }
}

bool ServicesHandler::WantsToQuit() {
    if (ServicesHandler* hub = Instance()) {
        hub->leavingGame_.Invoke();
    }
    return true;
}
