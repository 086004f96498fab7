/*
 * Signs the device in to the backend and walks the loading road to the point where the player's
 * data is handed to PlayFabManager. Control passes from callback to callback: sign-in, segments,
 * "authenticate", catalogue, title data, player data, and a step that fails reports an error or
 * tries again instead of calling the next one. The "authenticate" answer is kept in
 * authenticateResult_ and its version map in currentVersions_; the later steps read both without
 * asking again, so they must not run before it. Catalogue and title data are looked up on the
 * device first, and a full hit continues synchronously, without a request. The callbacks capture
 * `this`, so the provider has to outlive its pending requests.
 */
#include <fmt/format.h>

#include <algorithm>

#include "Data/Config/GameVersionHandler.h"
#include "Data/Config/PlayFabSegments.h"
#include "Data/Journey/RegionsConfig.h"
#include "Data/Player/UserData.h"
#include "Platform/Backend/PlayFabClient.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Engine/SystemInfo.h"
#include "Platform/Json/Json.h"
#include "Platform/Json/Serial.h"
#include "PlayFab/CloudCall.h"
#include "PlayFab/LVCallResult.h"
#include "Data/Journey/RegionsConfig.h"
#include "PlayFab/LoginManager.h"
#include "PlayFab/PlayFabEvents.h"
#include "PlayFab/PlayFabManager.h"
#include "PlayFab/PlayFabProvider.h"
#include "PlayFab/PlayFabRequestQueue.h"
#include "PlayFab/QueuedPlayFabRequest.h"
#include "Utilities/AnalyticsEvents.h"
#include "Utilities/LVDebug.h"

namespace {

#ifdef RINGWORD_DEVELOPER_BUILD
// A constant instead of an #ifdef at the place of use, so the code that depends on it is compiled
// in both kinds of build.
constexpr bool kDeveloperBuild = true;
#else
constexpr bool kDeveloperBuild = false;
#endif

// Sign-in errors retried before the restart dialog.
constexpr std::int32_t kMaxLoginAttempts = 3;
// Sign-ins again while an assignment arrives without its variables.
constexpr std::int32_t kMaxVariantRetries = 3;
// The backend client's error codes this road reports under.
constexpr std::int32_t kAccountNotFound = 1001;
constexpr std::int32_t kJsonParseError = 3;
// Used both for an "authenticate" answer without a readable result and for title data without a
// region; the message tells them apart.
constexpr std::int32_t kInvalidRequest = 1071;

PlayFabManager& Manager() { return PlayFabManager::Instance(); }

// The size test has to come first: for a text shorter than `end` the subtraction would wrap round
// and substr would throw.
bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// The search starts again from the front after each cut, so a match formed by joining the two
// sides goes too: without "_variant", "a_var_variantiant" becomes "a_variant" and then "a". `part`
// must not be empty, since an empty one is always found and the loop would not end.
std::string RemoveEvery(std::string text, std::string_view part) {
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part)) {
        text.erase(at, part.size());
    }
    return text;
}

// substr clamps the length, so a text shorter than `start` simply compares unequal.
bool StartsWith(std::string_view text, std::string_view start) { return text.substr(0, start.size()) == start; }

// A backend that leaves out keys its own version map names is misconfigured: the game goes on with what it
// holds, and the log says what is missing.
void ReportKeysNotServed(const std::vector<std::string>& asked, const std::map<std::string, std::string>& served) {
    // Collects the keys in the order they were asked for, as in "a, b", so that one log line names
    // them together.
    std::string missing;
    for (const std::string& key : asked) {
        if (!served.contains(key)) {
            missing += (missing.empty() ? "" : ", ") + key;
        }
    }
    if (!missing.empty()) {
        LVDebug::LogError(LogTag::TitleData, "The backend did not serve the title data of " + missing);
    }
}

// A text for a breadcrumb: at most 80 characters, a longer one cut to 77 and "...".
std::string Cut80(std::string_view text) {
    // A text of 80 stays whole; one of 81 becomes 77 + 3 = 80.
    return text.size() <= 80 ? std::string(text) : std::string(text.substr(0, 77)) + "...";
}

}  // namespace

std::string PlayFabProvider::DeviceID() { return engine::SystemInfo::deviceUniqueIdentifier(); }

// DoLogin signs in with this id, so a device that starts to report another identifier still
// reaches the account it used before. OnLoginSuccessWithDeviceId then links the new identifier to
// that account.
std::string PlayFabProvider::Previous_DeviceID() {
    return engine::PlayerPrefs::HasKey(LastDeviceIdKey) ? engine::PlayerPrefs::GetString(LastDeviceIdKey) : DeviceID();
}

// Testers sign in as another player of the same device; a player's build never does.
std::string PlayFabProvider::ForcedDeviceIdSuffix() {
    return kDeveloperBuild ? engine::PlayerPrefs::GetString(ForceDeviceIdKey) : std::string();
}

void PlayFabProvider::Login() {
    // Announced before anything is sent, and again for each retry, because the retries come back
    // through this method.
    PlayFabEvents::DoneLoadingChanged()(false);
    Login(
        [this](const sdk::playfab::LoginResult& result) {
            // OnLoginSuccess has already raised its error when it returns false, so there is
            // nothing more to do here.
            if (OnLoginSuccess(result)) {
                OnLoginSuccessContinue(result);
            }
        },
        [this](const sdk::playfab::PlayFabError& error) { OnLoginError(error); });
}

// A platform identity the player signed in with wins over the device id, unless a developer forces a device
// id; when the backend refuses the identity, the platform is signed out and the device id serves.
void PlayFabProvider::Login(LoginCallback onResult, ErrorCallback onError) {
    // Set before either way of signing in, because the client calls below are made for this title.
    sdk::playfab::PlayFabClient::SetTitleId(Manager().GetTitleIDForPlayFab());
    const std::string suffix = ForcedDeviceIdSuffix();
    const auto& managers = Manager().LoginManagers();
    const auto signedIn = std::find_if(managers.begin(), managers.end(), [](const auto& m) { return m->IsLoggedIn(); });
    if (!suffix.empty() || signedIn == managers.end()) {
        DoLogin(std::move(onResult), std::move(onError));
        return;
    }
    // Held weakly so that the pending callback does not keep the login manager alive; if it is
    // gone by then, there is nothing to sign out.
    std::weak_ptr<LoginManager> service = *signedIn;
    (*signedIn)->LoginToPlayFabWithService(onResult, [this, service, onResult, onError](const sdk::playfab::PlayFabError&) {
        if (const auto manager = service.lock()) {
            manager->TryLogout();
        }
        // Starts the choice afresh: with the refused service signed out, another service that is
        // signed in gets its turn, and the device id follows when there is none.
        Login(onResult, onError);
    });
}

void PlayFabProvider::RetryLogin() {
    // The count is not limited here. It also selects the breadcrumb in OnLoginSuccessContinue and
    // uses up the allowance for missing experiment variables there.
    ++numLoginRetries_;
    Login();
}

// Signs in with the previous device id plus the developer suffix. `onError` may be empty, but
// `onResult` must hold a function, as it is called unchecked once the device id is settled.
void PlayFabProvider::DoLogin(LoginCallback onResult, ErrorCallback onError) {
    sdk::playfab::PlayFabClient::LoginWithDevice(
        Previous_DeviceID() + ForcedDeviceIdSuffix(),
        [this, onResult](const sdk::playfab::LoginResult& result) { OnLoginSuccessWithDeviceId(onResult, result); },
        [onError](const sdk::playfab::PlayFabError& error) {
            AnalyticsEvents::BreadCrumb()("on_playfab_error:login");
            if (onError) {
                onError(error);
            }
        });
}

void PlayFabProvider::OnLoginSuccessWithDeviceId(const LoginCallback& onResult, const sdk::playfab::LoginResult& result) {
    // Both old values are read before they are overwritten, as the comparisons below need them.
    // With a stored device id "A" and a current one "B", the sign-in used "A", "B" is stored, and
    // "B" is linked before onResult runs.
    const std::string lastPlayerId = engine::PlayerPrefs::GetString(LastPlayFabIdKey);
    engine::PlayerPrefs::SetString(LastPlayFabIdKey, result.PlayFabId);
    const std::string lastDeviceId = engine::PlayerPrefs::GetString(LastDeviceIdKey);
    const std::string deviceId = DeviceID();
    engine::PlayerPrefs::SetString(LastDeviceIdKey, deviceId);
    // Keeps the player id that this sign-in replaced: after "P1", a sign-in as "P2" stores "P1".
    // The first sign-in on a device has no earlier id and stores nothing.
    if (!lastPlayerId.empty() && lastPlayerId != result.PlayFabId) {
        engine::PlayerPrefs::SetString(OriginalPlayFabIdKey, lastPlayerId);
    }
    engine::PlayerPrefs::Save();
    // Nothing to link on a first sign-in or with an unchanged device id, so the road goes on at
    // once.
    if (lastDeviceId.empty() || lastDeviceId == deviceId) {
        onResult(result);
        return;
    }
    LinkDeviceId(true, [onResult, result] { onResult(result); });
}

// `onDone` runs on success alone; after an error the manager reports it and the sign-in goes no
// further from here.
void PlayFabProvider::LinkDeviceId(bool force, std::function<void()> onDone) {
    sdk::playfab::PlayFabClient::LinkDeviceId(DeviceID(), force, std::move(onDone),
                                              [](const sdk::playfab::PlayFabError& error) {
                                                  AnalyticsEvents::BreadCrumb()("on_playfab_error:linking");
                                                  Manager().OnPlayFabError("error_technical_difficulties", error);
                                              });
}

// Checks the result and puts the player in place before OnLoginSuccessContinue, which reads the
// display name from UserData.
bool PlayFabProvider::OnLoginSuccess(const sdk::playfab::LoginResult& result) {
    if (result.PlayFabId.empty()) {
        const sdk::playfab::PlayFabError error("AccountNotFound", "error_login_missing_player_id", kAccountNotFound);
        Manager().OnPlayFabError("error_login_missing_player_id_title", error);
        return false;
    }
    UserData& user = UserData::Instance();
    if (!user.PlayFabId.empty() && user.PlayFabId != result.PlayFabId) {
        // Another account: nothing of the previous player's data may reach it.
        UserData::RemoveInstance();
    }
    // An answer without account details still gives a usable account: an empty one that carries
    // the player id.
    sdk::playfab::UserAccountInfo account = result.AccountInfo.value_or(sdk::playfab::UserAccountInfo{});
    account.PlayFabId = result.PlayFabId;
    auto profile = result.PlayerProfile ? std::make_shared<sdk::playfab::PlayerProfileModel>(*result.PlayerProfile) : nullptr;
    // Instance() is asked again instead of using `user`, which may refer to the instance just
    // removed.
    UserData::Instance().OnLogin(std::move(account), std::move(profile), result.PlayFabId, result.NewlyCreated);
    engine::PlayerPrefs::SetString(UserData::RecentPlayFabIDPlayerPrefsKey, result.PlayFabId);
    return true;
}

void PlayFabProvider::OnLoginSuccessContinue(const sdk::playfab::LoginResult& result) {
    Manager().AdvanceLoadingState(PlayFabManager::LoadingState::kLoginSuccess, 1);
    if (result.NewlyCreated) {
        AnalyticsEvents::BreadCrumb()("new_player");
    }
    AnalyticsEvents::BreadCrumb()(numLoginRetries_ != 0 ? std::string("playfab_retry_login_succes")
                                                        : "playfab_login_success:" + result.PlayFabId);
    if (result.TreatmentVariables) {
        // UpdateVariants runs before Set is entered, so the segments see the list of this
        // assignment. They are given a pointer to the provider's own list.
        PlayFabSegments::Set(PlayFabSegments::UserExperiments(), &UpdateVariants(*result.TreatmentVariables), true);
        if (!abTestingVariants_.empty() && (!testVariables_ || testVariables_->empty()) &&
            numLoginRetries_ < kMaxVariantRetries) {
            // Shares its counter with RetryLogin, so expired sign-ins reduce the tries left here.
            // The return matters: the request queue and the listeners of onLogin_ hear nothing of
            // this sign-in and are told by the one that gets through.
            ++numLoginRetries_;
            Login();
            return;
        }
    }
    PlayFabRequestQueue::Instance().OnPlayFabLogin();
    ForceNewLogin = false;
    onLogin_.Invoke(result);
    // GetInstance may give null, in which case the player is identified with an empty name.
    const UserData* user = UserData::GetInstance();
    PlayFabEvents::PlayerIdentified()(result.PlayFabId, user ? user->GetDisplayName() : std::string());
    Manager().AdvanceLoadingState(PlayFabManager::LoadingState::kAthenticate, 1);
    // Segments decide configuration values, so they are known before "authenticate"; a failure goes on.
    UpdatePlayerSegments([this](const auto&) { AuthenticateStep(); },
                         [this](const sdk::playfab::PlayFabError&) {
                             AnalyticsEvents::BreadCrumb()("on_playfab_error:getPlayerSegments");
                             AuthenticateStep();
                         },
                         1);
}

void PlayFabProvider::OnLoginError(const sdk::playfab::PlayFabError& error) {
    std::string crumb = "on_playfab_error:login_";
    if (!error.ErrorMessage.empty()) {
        crumb += Cut80(error.ErrorMessage);
    }
    AnalyticsEvents::BreadCrumb()(crumb);
    // With the counter starting at 0, the first three errors each sign in again and the fourth
    // reaches the dialog. The count is not reset here, so once it is used up a further error goes
    // straight to the dialog.
    if (loginAttempts_ < kMaxLoginAttempts) {
        ++loginAttempts_;
        Login();
        return;
    }
    Manager().OnPlayFabError("UI/unable_to_log_in", error);
}

namespace {

// A retried "authenticate" shows its tries on the loading screen; one given up keeps its result for the
// connection dialog.
void OnAuthenticateError(const LVCallResult& result) {
    // Both conditions are needed: an error worth repeating with no tries left counts as given up.
    const bool retried = result.HasRetriesLeft() && result.ShouldRetryRequest();
    if (const auto& request = result.QueuedRequest) {
        // An error that is not to be repeated gets a limit of 1, and the maximum below keeps the
        // total from falling under the tries made. Try 1 of 5 is passed on as 1 and 5; a final
        // error on try 3 as 3 and 3.
        const std::int32_t limit = result.ShouldRetryRequest() ? request->m_MaxRetries : 1;
        Manager().RetryLoadingState(request->m_Tries, std::max(request->m_Tries, limit));
    }
    PlayFabManager::SignInState& state = Manager().SignIn();
    if (retried) {
        // Clears the result of an earlier failure, so that no outdated error is kept while the
        // request is still being tried.
        state.connectionError.reset();
    } else {
        state.connectionError = std::make_shared<LVCallResult>(result);
    }
}

}  // namespace

void PlayFabProvider::AuthenticateStep() {
    Manager().AdvanceLoadingState(PlayFabManager::LoadingState::kAthenticate, 1);
    // The catalogue is asked for when SuccessfulAuthenticationCall returns true; on false the road
    // ends here, with no further step started.
    Manager().ExeCloudScript({.function = "authenticate",
                              .parameters = serial::Doc::object(),
                              .skipIfEmpty = false,
                              .onSuccess =
                                  [this](const LVCallResult& result) {
                                      if (SuccessfulAuthenticationCall(result)) {
                                          GetCatalogCall();
                                      }
                                  },
                              .onError = &OnAuthenticateError,
                              .maxRetries = 5,
                              .onlyAsks = true});
}

// Takes the answer from Data when that is present and from FunctionResult otherwise, each with its
// own error when it cannot be read. Unreadable Data does not fall back to FunctionResult.
bool PlayFabProvider::SuccessfulAuthenticationCall(const LVCallResult& result) {
    Manager().AdvanceLoadingState(PlayFabManager::LoadingState::kCatalog, 2);
    const std::string* function = result.FunctionName();
    AnalyticsEvents::BreadCrumb()("playfab_start_successful_authentication:" + (function ? *function : std::string()));
    std::string reason;
    std::optional<AuthenticateResult> read;
    if (!result.Data.is_null()) {
        read = AuthenticateResult::Read(result.Data, &reason);
        if (!read) {
            LVDebug::LogError(LogTag::PlayFab, "The authenticate result is unreadable: " + reason);
            Manager().OnPlayFabError("error_technical_difficulties",
                                     {"JsonParseError", "error_invalid_result_from_authenticate", kJsonParseError});
            return false;
        }
    } else {
        read = AuthenticateResult::Read(result.FunctionResult, &reason);
        if (!read) {
            Manager().OnPlayFabError("error_connection_issues",
                                     {"InvalidRequest", "error_no_result_from_authenticate", kInvalidRequest});
            return false;
        }
    }
    // Stored after a successful read, so an unreadable answer leaves the previous result in place.
    authenticateResult_ = std::move(read);
    if (!Manager().OnAuthenticate(*authenticateResult_)) {
        return false;
    }
    authenticateResult_->CacheCurrentVersions();
    // Must be set before the two calls below: the reconciliation compares the cache with this map,
    // and the experiments are checked against its version. Both finish before GetCatalogCall reads
    // the device.
    currentVersions_ = authenticateResult_->CurrentVersions;
    ReconcileDeviceCache(authenticateResult_->catalogVersion);
    DropExperimentsBelowTheirVersion();
    return true;
}

// Removes experiments whose minimum title-data version is above the current one. With version 3
// and a minimum of 4 for "shop", the variables "shop_variant" and "shop_minversion" and the
// variant "shop_b" go; with a minimum of 3 they stay. Without a version map nothing is removed.
void PlayFabProvider::DropExperimentsBelowTheirVersion() {
    if (!currentVersions_) {
        return;
    }
    const AppVersion current{currentVersions_->version};
    for (const auto& entry : abTestingVersions_) {
        if (!(current < entry.second)) {
            continue;
        }
        const std::string& name = entry.first;
        if (testVariables_) {
            // Matched by prefix, because the variables carry suffixes and the variant names carry
            // the value after the experiment's name.
            std::erase_if(*testVariables_, [&](const auto& entry) { return StartsWith(entry.first, name); });
        }
        std::erase_if(abTestingVariants_, [&](const std::string& variant) { return StartsWith(variant, name); });
    }
}

// Turns "shop_variant" = "b" into the variant "shop_b", or "shop" when the value is empty, and
// "shop_minversion" into the minimum for "shop". The reference returned is to the member itself,
// so its content changes with the next assignment.
const std::vector<std::string>& PlayFabProvider::UpdateVariants(std::vector<std::pair<std::string, std::string>> variables) {
    if (variables.empty()) {
        return abTestingVariants_;
    }
    // Sorting makes the order of the variant names independent of the order of arrival. It is
    // stable, so of two variables with the same name the later one received is the one
    // testVariables_ keeps.
    std::stable_sort(variables.begin(), variables.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    testVariables_.emplace();
    // The variables and variants are replaced as a whole, while abTestingVersions_ keeps its
    // entries until a newer value for the same experiment overwrites them.
    abTestingVariants_.clear();
    for (const auto& [name, value] : variables) {
        (*testVariables_)[name] = value;
        if (EndsWith(name, "_variant")) {
            const std::string experiment = RemoveEvery(name, "_variant");
            abTestingVariants_.push_back(value.empty() ? experiment : experiment + "_" + value);
        }
        if (EndsWith(name, "_minversion")) {
            if (const auto version = AppVersion::Parse(value)) {
                abTestingVersions_[RemoveEvery(name, "_minversion")] = *version;
            } else {
                // An unreadable version sets no minimum; the other variables are still applied.
                LVDebug::LogWarning(LogTag::PlayFab, fmt::format("The experiment version \"{}\" of {} is unreadable", value, name));
            }
        }
    }
    return abTestingVariants_;
}

bool PlayFabProvider::HasVariant(ExperimentVariant experiment) const {
    switch (experiment) {
        case ExperimentVariant::SubscriptionsOff:
            // The name is one UpdateVariants builds, for instance from "subscriptions_variant"
            // with the value "off".
            return std::find(abTestingVariants_.begin(), abTestingVariants_.end(), "subscriptions_off") !=
                   abTestingVariants_.end();
    }
    // Reached for a value outside the enumerators. The switch has no default, so compilers that
    // check enum switches can point out a new enumerator without a case.
    return false;
}

void PlayFabProvider::GetCatalogCall() {
    AnalyticsEvents::BreadCrumb()("playfab_start_get_catalog");
    const std::string& version = authenticateResult_->catalogVersion;
    // The overload yields nothing when a fetch is forced, the version differs or the copy cannot
    // be read. An empty list that was read still counts as held.
    if (auto held = GetCatalogCall(version)) {
        HandleCatalogReceived(*held);
        return;
    }
    sdk::playfab::PlayFabClient::GetCatalogItems(
        [this](const std::string& text) { StoreCatalog(text); },
        [](const sdk::playfab::PlayFabError& error) {
            AnalyticsEvents::BreadCrumb()("on_playfab_error:catalogItems");
            Manager().OnPlayFabError("error_technical_difficulties", error);
        });
}

// A catalogue that does not read is not cached: the next sign-in fetches it again.
void PlayFabProvider::StoreCatalog(const std::string& text) {
    std::vector<sdk::playfab::CatalogItem> items;
    try {
        items = serial::FromText<std::vector<sdk::playfab::CatalogItem>>(text);
    } catch (const serial::Error& error) {
        Manager().OnPlayFabError("error_technical_difficulties",
                                 {"JsonParseError", std::string("error_invalid_catalog: ") + error.what(), kJsonParseError});
        return;
    }
    // Text first, version second: if the work stops in between, the old version stands beside the
    // new text, does not match, and the catalogue is fetched again. The other order could pass old
    // text off as the new version.
    GameVersionHandler::CacheLocalData("catalog", text);
    // Stored as JSON, so the version is written with its quotes, not as bare text.
    GameVersionHandler::CacheLocalData("catalogVersion", serial::Json(authenticateResult_->catalogVersion).dump());
    HandleCatalogReceived(items);
}

void PlayFabProvider::HandleCatalogReceived(const std::vector<sdk::playfab::CatalogItem>& items) {
    Manager().FillCatalog(items);
    Manager().AdvanceLoadingState(PlayFabManager::LoadingState::kTitleData, 2);
    // The catalogue is in place before this starts. When the device holds all the title data, the
    // callback runs inside this call, and the player data step is over before the line after it is
    // reached.
    LoadTitleDataFromVersionsMap([this] {
        if (HasAJourney()) {
            ContinueLoginSuccessPlayerData();
        }
    });
    ForceNewLogin = false;
}

// Title data without a single region has no game in it (the content or its version map is missing): loading
// stops with the reason rather than starting a player with nothing to play.
bool PlayFabProvider::HasAJourney() const {
    // Meaningful once HandleTitleDataReceived has handed the data to the manager, which is why the
    // check sits in the callback and not before the load.
    const auto& regions = Manager().TitleData().RegionsConfig();
    if (regions != nullptr && !regions->regions.empty()) {
        return true;
    }
    Manager().OnPlayFabError("error_technical_difficulties",
                             {"TitleDataMissing",
                              "the title data holds no region to play: the content, or its version map \"versions\", "
                              "is missing",
                              kInvalidRequest});
    return false;
}

void PlayFabProvider::LoadTitleDataFromVersionsMap(std::function<void()> callback) {
    LocalTitleData local = LoadTitleDataFromVersionsMap();
    // Texts from the device go in first, so that a value received later under the same backend key
    // replaces them.
    for (auto& [key, text] : local.titleData) {
        titleData_[key] = std::move(text);
    }
    // An empty request list means "all held" only if the map names keys. Without a map, or with an
    // empty one, the list is empty too, and the request is still sent instead of going on with no
    // title data.
    if (currentVersions_ && !currentVersions_->keys.empty() && local.backendKeysToRequest.empty()) {
        HandleTitleDataReceived(nullptr);
        callback();
        return;
    }
    sdk::playfab::PlayFabClient::GetTitleData(
        local.backendKeysToRequest,
        [this, asked = local.backendKeysToRequest, callback = std::move(callback)](
            const std::map<std::string, std::string>& data) {
            ReportKeysNotServed(asked, data);
            HandleTitleDataReceived(&data);
            callback();
        },
        [](const sdk::playfab::PlayFabError& error) {
            AnalyticsEvents::BreadCrumb()("on_playfab_error:titledata2");
            Manager().OnPlayFabError("error_technical_difficulties", error);
        });
}

// Null means that everything came from the device, so there is nothing to cache or merge.
void PlayFabProvider::HandleTitleDataReceived(const TitleDataManager::TitleDataMap* data) {
    if (data) {
        CacheReceivedTitleData(*data);
        for (const auto& [key, text] : *data) {
            titleData_[key] = text;
        }
    }
    // The manager gets the merged set, device texts and received ones together, not just the
    // latest answer. The event follows, so its listeners run after the manager has had the data.
    Manager().OnTitleDataReceived(TestVariables(), titleData_, currentVersions_ ? &currentVersions_->keys : nullptr);
    onTitleDataLoaded_.Invoke();
}

// The embedded backend always answers the inventory with the player's data; a backend that leaves it out
// leaves the device's inventory as it is.
void PlayFabProvider::ContinueLoginSuccessPlayerData() {
    AnalyticsEvents::BreadCrumb()("playfab_start_load_player_data");
    Manager().AdvanceLoadingState(PlayFabManager::LoadingState::kPlayerData, 2);
    OnLoginSequenceComplete();
    ForceNewLogin = false;
}

void PlayFabProvider::OnLoginSequenceComplete() {
    Manager().AdvanceLoadingState(PlayFabManager::LoadingState::kPlayerData, 1);
    // A previous major version of 15 goes straight on; 14 or lower passes through
    // OnClearInventoryDone. Either way the result is handed over once.
    if (Manager().PrevMajorAppVersion() > 14) {
        Manager().OnAuthenticateResultReceived(*authenticateResult_);
        return;
    }
    OnClearInventoryDone();
}

void PlayFabProvider::OnClearInventoryDone() {
    // Works on the stored result through a reference, so the manager receives the changed data. An
    // answer without player data is passed on untouched.
    if (auto& player = authenticateResult_->playerData) {
        // A missing balance map is created first; "H1" then starts at 0 and becomes 1, while a
        // balance of 3 becomes 4.
        if (!player->virtualCurrency) {
            player->virtualCurrency.emplace();
        }
        (*player->virtualCurrency)["H1"] += 1;
        Manager().AddCleanUpReward(Resource::Make(ResType::Currency, 1, "H1"));
        player->readOnlyEntries.clear();
        // Leaves an inventory that is present but empty. An absent one would mean "not answered"
        // and leave the device's items as they are.
        player->inventory.emplace();
    }
    Manager().OnAuthenticateResultReceived(*authenticateResult_);
}
