/*
 * Serves the game's calls to the publisher framework through small access objects that hold no
 * data of their own. Their shared data sits in one FrameworkState, reached through State(), while
 * stored texts go to PlayerPrefs under a prefix. A settings document passes from Receive through
 * the object factory into a new record, which replaces the current one once it has been read. The
 * sign-in ids are empty until SetSignIn stores them.
 */
#include "GameSetup/HXCore/Rivoviro.h"

#include "GameSetup/HXCore/GameSettings.h"
#include "GameSetup/HXCore/Md5.h"
#include "GameSetup/HXCore/ServerObjectFactory.h"
#include "Platform/Consent/ConsentManager.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Engine/SecureRandom.h"
#include "Platform/Engine/StaticState.h"
#include "Platform/Engine/SystemInfo.h"
#include "Platform/Json/Json.h"
#include "Utilities/LVDebug.h"

namespace {

constexpr std::string_view kStorePrefix = "HXCore/";

// The two pointers start empty: Factory() fills the first on demand, and the first successful
// Receive fills the second.
struct FrameworkState {
    EventsQueue queue;
    std::string playerId;
    std::string installId;
    std::shared_ptr<ServerObjectFactory> factory;
    std::shared_ptr<::GameSettings> settings;
    bool hapticsEnabled = true;
};

FrameworkState& State() { return engine::StaticState::Fresh<FrameworkState>(); }

// The prefix keeps the framework's keys apart from other PlayerPrefs entries: "vendor_id" is kept
// as "HXCore/vendor_id".
std::string StoreKey(std::string_view key) { return std::string(kStorePrefix) + std::string(key); }

// Kept and sent as the device's id where the device has none: from the system's random source.
std::string RandomVendorId() { return engine::SecureRandom::Hex(16); }

}  // namespace

EventsQueue& CoreAccess::GetEventsQueue() { return State().queue; }

std::string CoreAccess::GetString(std::string_view key) const { return engine::PlayerPrefs::GetString(StoreKey(key)); }

bool CoreAccess::HasString(std::string_view key) const { return engine::PlayerPrefs::HasKey(StoreKey(key)); }

// Saves after each write, so callers such as VendorID::get need no save of their own.
void CoreAccess::SetString(std::string_view key, std::string value) {
    engine::PlayerPrefs::SetString(StoreKey(key), std::move(value));
    engine::PlayerPrefs::Save();
}

void CoreAccess::OnSplashCompleted() { State().queue.Activate(); }

std::string ServerAccess::GetPlayerID() const { return State().playerId; }

std::string ServerAccess::GetInstallID() const { return State().installId; }

void ServerAccess::SetSignIn(std::string playerId, std::string installId) {
    State().playerId = std::move(playerId);
    State().installId = std::move(installId);
}

// Registration happens together with construction, so no caller gets a factory that does not yet
// know "game".
ServerObjectFactory& ServerAccess::Factory() {
    FrameworkState& state = State();
    if (!state.factory) {
        state.factory = std::make_shared<ServerObjectFactory>();
        ProjectServerInterface::RegisterServerObjects(*state.factory);
    }
    return *state.factory;
}

// The state is the sole owner, so the pointer is good until the next successful Receive replaces
// the record; fetch it again rather than keep it.
const GameSettings* GameSettingsAccess::GetGameSettings() const { return State().settings.get(); }

bool GameSettingsAccess::Receive(std::string_view text) {
    std::unique_ptr<ServerObject> made = Rivoviro::Server().Factory().Create("game");
    // The cast gives null both when nothing is registered under the name and when the registered
    // class is not a GameSettings.
    auto* settings = dynamic_cast<::GameSettings*>(made.get());
    if (settings == nullptr) {
        LVDebug::LogError(LogTag::System, "No game settings class is registered as \"game\"");
        return false;
    }
    const bool read = settings->Read(text);
    // Problems are logged before the result is checked, so they appear for an accepted document as
    // well as for a refused one.
    for (const std::string& problem : settings->Problems()) {
        LVDebug::LogWarning(LogTag::System, "Remote game settings: " + problem);
    }
    if (!read) {
        return false;
    }
    // Ownership passes from `made` to the state: without the release, both would delete the same
    // record.
    made.release();
    State().settings.reset(settings);
    return true;
}

std::string GDPRAccess::GetPrivacyButtonText() const { return sdk::consent::PrivacyButtonText(); }

void GDPRAccess::OnPrivacyButtonClicked(std::function<void()> onClosed) {
    // Wraps the callback so that both paths below can call it without a null check; the copy
    // captured by the consent callback lets it outlive this call.
    const auto closed = [onClosed = std::move(onClosed)] {
        if (onClosed) {
            onClosed();
        }
    };
    if (!sdk::consent::IsAvailable()) {
        closed();
        return;
    }
    sdk::consent::ShowPrivacyOptions([closed](const std::optional<std::string>& error) {
        if (error) {
            LVDebug::LogWarning(LogTag::System, "The privacy options could not be shown: " + *error);
        }
        closed();
    });
}

void HapticsAccess::SetEnabled(bool enabled) { State().hapticsEnabled = enabled; }

bool HapticsAccess::IsEnabled() const { return State().hapticsEnabled; }

// The accessors below build their object on first use and return the same one afterwards.
CoreAccess& Rivoviro::Core() {
    static CoreAccess access;
    return access;
}

ServerAccess& Rivoviro::Server() {
    static ServerAccess access;
    return access;
}

GameSettingsAccess& Rivoviro::GameSettings() {
    static GameSettingsAccess access;
    return access;
}

GDPRAccess& Rivoviro::GDPR() {
    static GDPRAccess access;
    return access;
}

HapticsAccess& Rivoviro::Haptics() {
    static HapticsAccess access;
    return access;
}

// Once an id is stored, the device is not asked again, so the id stays the same even if the
// device's identifier changes. A random id depends on this, since a second draw would differ.
std::string VendorID::get() {
    CoreAccess& core = Rivoviro::Core();
    if (core.HasString(StoreKey)) {
        return core.GetString(StoreKey);
    }
    const std::string device = engine::SystemInfo::deviceUniqueIdentifier();
    std::string id = device == "n/a" ? RandomVendorId() : Md5Hex(device);
    core.SetString(StoreKey, id);
    return id;
}

std::optional<std::string> JsonSerializer::JsonEncode(const serial::Doc& value, bool pretty) {
    std::string text;
    text.reserve(2000);
    try {
        // An indent of 4 spreads the text over lines; -1 gives the compact form on one line.
        text = value.dump(pretty ? 4 : -1);
    } catch (const serial::Doc::exception&) {
        return std::nullopt;
    }
    return text;
}
