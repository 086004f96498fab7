/*
 * Runs the sign-in from the choice of the title to the loaded player. Login resets the loading
 * state, tries the login managers one after another and then lets the provider sign in.
 * OnAuthenticate takes the server's settings and decides whether loading may go on;
 * OnAuthenticateResultReceived then sets the clock and passes the player's data on. Unsent local
 * sections are laid over that data before UserData is built from it, and the repair of the data
 * follows. The parts share signIn_, titleId_ and the pair of time anchors, so the clock must be
 * set before the player's data is read.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "Data/Config/TitleDataManager.h"
#include "Data/Player/PlayerDataResult.h"
#include "Data/Player/SavedSections.h"
#include "Data/Player/UserData.h"
#include "GameSetup/HXCore/AppsFlyerEventsListener.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Engine/RealtimeClock.h"
#include "Platform/Engine/Time.h"
#include "Platform/Json/Json.h"
#include "Platform/Json/Serial.h"
#include "PlayFab/AuthenticateResult.h"
#include "PlayFab/CloudCall.h"
#include "PlayFab/LVCallResult.h"
#include "PlayFab/LoginManager.h"
#include "PlayFab/PlayFabEvents.h"
#include "PlayFab/PlayFabManager.h"
#include "PlayFab/PlayFabProvider.h"
#include "PlayFab/PlayFabRequestQueue.h"
#include "PlayFab/QueuedPlayFabRequest.h"
#include "Services/Deeplinking/DeepLinksManager.h"
#include "Shop/NewShopData.h"
#include "Utilities/AnalyticsEvents.h"
#include "Utilities/LVDebug.h"

// The title id of each environment is a deployment setting: a build is given its own with
// -DRINGWORD_TITLE_ID_<NAME>=<id>.
#ifndef RINGWORD_TITLE_ID_DEV
#define RINGWORD_TITLE_ID_DEV "1D0E1"
#endif
#ifndef RINGWORD_TITLE_ID_DEV1
#define RINGWORD_TITLE_ID_DEV1 "1D0E2"
#endif
#ifndef RINGWORD_TITLE_ID_QA
#define RINGWORD_TITLE_ID_QA "1A0C3"
#endif
#ifndef RINGWORD_TITLE_ID_PRODS
#define RINGWORD_TITLE_ID_PRODS "1B0F4"
#endif
#ifndef RINGWORD_TITLE_ID_PROD
#define RINGWORD_TITLE_ID_PROD "1E0A5"
#endif

namespace {

// A breadcrumb's text of an error message: blanks as "_", at most 80 characters.
std::string CrumbText(std::string message) {
    std::replace(message.begin(), message.end(), ' ', '_');
    // The limit includes the dots: a text of 81 characters is cut to 77 plus "...", which makes
    // 80.
    return message.size() <= 80 ? message : message.substr(0, 77) + "...";
}

}  // namespace

const std::vector<std::pair<std::string_view, std::string_view>>& PlayFabManager::TitleIds() {
    static const std::vector<std::pair<std::string_view, std::string_view>> ids = {
        {"DEV", RINGWORD_TITLE_ID_DEV},     {"DEV1", RINGWORD_TITLE_ID_DEV1}, {"QA", RINGWORD_TITLE_ID_QA},
        {"PRODS", RINGWORD_TITLE_ID_PRODS}, {"PROD", RINGWORD_TITLE_ID_PROD},
    };
    return ids;
}

// A title id already in use wins over the saved environment, so a switch made by OnAuthenticate
// holds for the rest of the session.
std::string PlayFabManager::GetTitleIDForPlayFab() {
    if (!titleId_.empty()) {
        return titleId_;
    }
    const std::string environment = engine::PlayerPrefs::GetString(EnvironmentKey, DefaultTitleKey);
    for (const auto& [name, id] : TitleIds()) {
        if (name == environment) {
            titleId_ = id;
            return titleId_;
        }
    }
    // The saved name is not in the table, so the default title is used. It is not kept in
    // titleId_, and the next call looks at the saved environment again.
    for (const auto& [name, id] : TitleIds()) {
        if (name == DefaultTitleKey) {
            return std::string(id);
        }
    }
    return {};
}

// The reverse lookup: the name belonging to the id in use, or an empty text when the id is not in
// the table. If two environments share an id, the one listed first is named.
std::string PlayFabManager::GetActiveEnvironmentName() {
    const std::string inUse = GetTitleIDForPlayFab();
    for (const auto& [name, id] : TitleIds()) {
        if (id == inUse) {
            return std::string(name);
        }
    }
    return {};
}

PlayFabProvider& PlayFabManager::Provider() {
    if (!provider_) {
        provider_ = std::make_unique<PlayFabProvider>();
    }
    return *provider_;
}

void PlayFabManager::SetLoginManagers(std::vector<std::shared_ptr<LoginManager>> managers) {
    loginManagers_ = std::move(managers);
    // Nulls are dropped first, because the sorting, the lookup and the logout all use the managers
    // without a check.
    std::erase(loginManagers_, nullptr);
    for (const auto& manager : loginManagers_) {
        manager->Init();
    }
    SortLoginManagers();
}

void PlayFabManager::SortLoginManagers() {
    std::stable_sort(loginManagers_.begin(), loginManagers_.end(),
                     [](const auto& a, const auto& b) { return a->Service() < b->Service(); });
}

// The pointer is borrowed from loginManagers_ and ends with the next SetLoginManagers; null means
// that no manager serves this service.
LoginManager* PlayFabManager::GetLoginManager(LoginService service) const {
    const auto found = std::find_if(loginManagers_.begin(), loginManagers_.end(),
                                    [service](const auto& manager) { return manager->Service() == service; });
    return found == loginManagers_.end() ? nullptr : found->get();
}

// Works through the managers one at a time, each starting the next when it has answered. If
// manager 0 is not supported and 1 is, `next` holds index 1 and goes on at 2. `done` runs once the
// end of the list is reached, at once if it is empty.
void PlayFabManager::QuickAuthenticateAllServices(std::size_t index, std::function<void()> done) {
    while (index < loginManagers_.size() && !loginManagers_[index]->DeviceSupportsService()) {
        ++index;
    }
    if (index >= loginManagers_.size()) {
        if (done) {
            done();
        }
        return;
    }
    // Either outcome goes on with the next manager; `done` is shared, as only one of the two runs.
    auto next = [index, done = std::make_shared<std::function<void()>>(std::move(done))] {
        // The answer may come late, so the manager is looked up anew instead of being captured; if
        // it is gone, the chain ends without `done`.
        if (PlayFabManager* manager = GetInstance()) {
            manager->QuickAuthenticateAllServices(index + 1, *done);
        }
    };
    loginManagers_[index]->ConnectDeviceToPlatformQuick(next, next);
}

// Leaves the service to keep untouched; `force` chooses between an outright Logout and the
// manager's own TryLogout.
void PlayFabManager::LogoutOtherServices(LoginService keep, bool force) {
    for (const auto& manager : loginManagers_) {
        if (manager->Service() == keep) {
            continue;
        }
        if (force) {
            manager->Logout();
        } else {
            manager->TryLogout();
        }
    }
}

// The managers were set up when they were handed over; a sign-in again only keeps them in service order.
void PlayFabManager::CreateManagers() {
    SortLoginManagers();
    Provider();
    // Drops the counters, errors and flags of an earlier attempt. A flag that must outlast a new
    // Login() therefore has to be set after it.
    signIn_ = {};
    cleanUpRewards_.clear();
}

void PlayFabManager::Login() {
    CreateManagers();
    deviceId_ = PlayFabProvider::DeviceID();
    ConnectRequestQueue();
    // Lets the request queue ask for a fresh sign-in without holding on to this manager.
    PlayFabRequestQueue::Instance().SignInAgain = [] {
        if (PlayFabManager* manager = GetInstance()) {
            manager->Provider().RetryLogin();
        }
    };
    // The crumb names the environment, not its title id: built-in ids stay out of logs and support reports.
    AnalyticsEvents::BreadCrumb()("new_playfab_titleId:" + GetActiveEnvironmentName());
    QuickAuthenticateAllServices(0, [] {
        if (PlayFabManager* manager = GetInstance()) {
            manager->Provider().Login();
        }
    });
    // The clock reads on unchanged across the new anchor until "authenticate" sets the server's time.
    const std::int64_t now = GetCurrentServerTimeMiliseconds();
    // The time has to be read above, before either anchor is overwritten, as the two belong
    // together: one is the moment on the device's clock, the other the server time at that moment.
    realtimeAtLogin_ = std::floor(engine::RealtimeClock::SecondsSinceStartup());
    serverTimeAtLogin_ = now;
}

// Any progress ends a series of retries and clears the connection error. The counter stops at
// kMaxLoadingCounter, while listeners are told the full step.
void PlayFabManager::AdvanceLoadingState(LoadingState state, std::int32_t advanceAmount) {
    signIn_.retryLoadingCounter = 0;
    signIn_.connectionError.reset();
    signIn_.loadingState = state;
    signIn_.loadingCounter = std::min(signIn_.loadingCounter + advanceAmount, kMaxLoadingCounter);
    PlayFabEvents::LoadingAdvanced()(state, advanceAmount);
}

// Leaves the state and the progress counter as they are, so the display can show retries without
// moving backwards.
void PlayFabManager::RetryLoadingState(std::int32_t retries, std::int32_t max) {
    signIn_.retryLoadingCounter = retries;
    signIn_.retryLoadingMax = max;
    PlayFabEvents::LoadingRetried()(retries, max);
}

void PlayFabManager::OnPlayFabError(const std::string& titleTerm, const sdk::playfab::PlayFabError& error) {
    AnalyticsEvents::BreadCrumb()("on_playfab_error:" + CrumbText(error.ErrorMessage));
    LVDebug::LogError(LogTag::PlayFab, fmt::format("Loading stopped ({}): {} {}", titleTerm, error.Error, error.ErrorMessage));
    // Without a term of its own the error gets the general title here, while the event below
    // carries the term as it was given.
    signIn_.fatalErrorTitle = titleTerm.empty() ? std::string("error_technical_difficulties") : titleTerm;
    Provider().OnErrorDuringLoad().Invoke(error);
    // The dialog is on its way before the start-up hears that loading failed.
    LVCallResult stopped(nullptr, error);
    stopped.DisplayHeaderTerm = titleTerm;
    PlayFabEvents::LoadingStopped()(stopped);
    // The failing end of a load; OnAllFinishedLoading reports the same event with true.
    onAllFinished_.Invoke(false);
}

// Returns true when loading may go on with this answer. False means that a sign-in to another
// environment has begun or that the build is too old; authenticateDone is set in each case.
bool PlayFabManager::OnAuthenticate(const AuthenticateResult& result) {
    // An answer without settings leaves the earlier ones in force.
    if (result.settings) {
        serverSettings_ = *result.settings;
    }
    const bool internal = ::ServerSettings::Get(serverSettings_.isInternal);
    engine::PlayerPrefs::SetInt("isInternal", internal ? 1 : 0);
    AppsFlyerProvider::SetLiveBuildSandboxEnabled(internal);
    if (const auto& environment = serverSettings_.environment;
        environment && !environment->empty() && *environment != GetTitleIDForPlayFab()) {
        // Set before Login() runs, so that the new sign-in already uses the new id. An id missing
        // from the table stays in use too, but starts no new sign-in.
        titleId_ = *environment;
        for (const auto& [name, id] : TitleIds()) {
            if (id == *environment) {
                // The environment is saved by name, so that the next start of the game finds it
                // before any answer from the server.
                engine::PlayerPrefs::SetString(EnvironmentKey, std::string(name));
                engine::PlayerPrefs::Save();
                Login();
                // Must follow Login(), which resets signIn_ and would wipe the flag.
                signIn_.authenticateDone = true;
                return false;
            }
        }
    }
    // Zero or a negative speed is ignored, as a time scale of zero would freeze the game; 1 is
    // normal speed and needs no change.
    if (serverSettings_.gameSpeed > 0.0f && serverSettings_.gameSpeed != 1.0f) {
        engine::Time::SetTimeScale(serverSettings_.gameSpeed);
    }
    prevAppVersion_ = result.prevVersion ? result.prevVersion : result.appVersions.currentAppVersion;
    minimumAppVersion_ = result.appVersions.minimumAppVersion;
    // A build equal to the minimum passes, as the comparison is strict, and an answer without a
    // minimum lets every build pass.
    if (result.appVersions.minimumAppVersion && AppVersion::Current() < *result.appVersions.minimumAppVersion) {
        LVDebug::LogWarning(LogTag::PlayFab, fmt::format("This build {} is below the minimum app version {}: update needed",
                                                          AppVersion::Current().Text(),
                                                          result.appVersions.minimumAppVersion->Text()));
        signIn_.playerDataHasWrongVersion = true;
        signIn_.authenticateDone = true;
        return false;
    }
    const bool hasFriends = result.playerData && result.playerData->friends;
    // Listeners are told in either case; null stands for an answer without friends.
    PlayFabEvents::FriendsRead()(hasFriends ? &*result.playerData->friends : nullptr);
    signIn_.authenticateDone = true;
    return true;
}

// The time since the anchor set in Login(), cut to whole milliseconds: with the anchor at 12 s and
// the clock at 15.5 s it gives 3500.
std::int64_t PlayFabManager::GetRealMillisecondsSinceLogin() const {
    const auto elapsed = static_cast<float>(engine::RealtimeClock::SecondsSinceStartup() - realtimeAtLogin_);
    return static_cast<std::int64_t>(elapsed * 1000.0f);
}

void PlayFabManager::OnAuthenticateResultReceived(AuthenticateResult& result) {
    AnalyticsEvents::BreadCrumb()("playfab_start_player_data_received");
    PlayerDataResult none;
    // An answer without player data is handled as an empty player, so the steps below need no null
    // check.
    PlayerDataResult& player = result.playerData ? *result.playerData : none;
    installDate_ = player.firstLoginTime;
    serverDateTime_ = result.serverTime + serverSettings_.serverTimeOffset;
    // The server's time belongs to now, but the anchor to the login, so the time passed since is
    // taken off. With 1000000 from the server, no offset and 3500 ms passed, the anchor is 996500,
    // and adding the 3500 gives the server's time again.
    serverTimeAtLogin_ = result.serverTime + serverSettings_.serverTimeOffset - GetRealMillisecondsSinceLogin();
    OnPlayerDataReceived(player);
}

// Collects the sections whose local state the server may not have yet, written as text under their
// keys. Before the user is initialised there is nothing local to keep, and the map is empty.
std::map<std::string, std::string> PlayFabManager::PendingSectionTexts() const {
    std::map<std::string, std::string> texts;
    UserData* user = UserData::GetInstance();
    if (!user || !user->IsInitialized) {
        return texts;
    }
    const auto& queued = PlayFabRequestQueue::Instance().Requests();
    for (const SavedSection& section : SavedSections()) {
        const std::string key(section.key);
        // A section can wait in a queued call after its dirty bit is gone, so the queue is
        // searched as well as the bit.
        const bool inQueue = std::any_of(queued.begin(), queued.end(), [&](const auto& request) {
            return request && request->IsCloudScript() && request->Params.contains(key);
        });
        if (inQueue || section.DirtyBit(*user) != 0) {
            texts[key] = section.write(*user, false);
        }
    }
    return texts;
}

void PlayFabManager::OnPlayerDataReceived(PlayerDataResult& playerData) {
    // The local text replaces the received one, or else older server data would undo progress that
    // is still waiting to be sent.
    for (auto& [key, text] : PendingSectionTexts()) {
        playerData.readOnlyEntries[key] = std::move(text);
    }
    UserData::Instance().InitializeWith(&playerData, *titleData_, GetCurrentServerTimeMiliseconds());
    // With no further keys to fetch, this is the last pass and loading can finish. Otherwise the
    // named keys are asked for and their answer comes back through this same method.
    if (playerData.additionalReadOnlyKeys.empty()) {
        OnAdditionalReadOnlyDataDone();
        TryCampaignTagCall();
        return;
    }
    serial::Doc parameters = serial::Doc::object();
    parameters["additionalReadOnlyKeys"] = playerData.additionalReadOnlyKeys;
    ExeCloudScript({.function = "additionalReadOnlyData",
                    .parameters = std::move(parameters),
                    .skipIfEmpty = false,
                    .onSuccess =
                        [](const LVCallResult& result) {
                            std::string reason;
                            auto more = ReadPlayerDataResult(result.Data, &reason);
                            if (!more) {
                                LVDebug::LogError(LogTag::PlayFab, "The additional read-only data is unreadable: " + reason);
                                return;
                            }
                            // Clearing the keys makes the second pass the last; an answer that
                            // names keys again would otherwise start another round.
                            more->additionalReadOnlyKeys.clear();
                            if (PlayFabManager* manager = GetInstance()) {
                                manager->OnPlayerDataReceived(*more);
                            }
                        },
                    .onlyAsks = true});
    TryCampaignTagCall();
}

// The order matters: the progress call and the repair come before the listeners of
// onPlayerDataLoaded_, so these see the repaired data.
void PlayFabManager::OnAdditionalReadOnlyDataDone() {
    PlayFabEvents::DoneLoadingChanged()(true);
    ProgressDataChangedCall();
    CheckDataIntegrityOnLogin(serverTimeAtLogin_);
    onPlayerDataLoaded_.Invoke();
}

void PlayFabManager::OnAllFinishedLoading() {
    // The purchases are looked at only when the title data has a shop.
    if (titleData_->Shop()) {
        NewShopData::CheckPurchasesInitialized();
    }
    PlayFabEvents::AllLoaded()();
    // The avatar widgets learn the player's avatar once its image can be shown.
    if (const UserData* user = UserData::GetInstance()) {
        user->OnAvatarURLChange();
    }
    onAllFinished_.Invoke(true);
}
