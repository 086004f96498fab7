#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "GameSetup/HXCore/EventsQueue.h"
#include "Platform/Json/JsonFwd.h"

class GameSettings;
class ServerObjectFactory;

// The publisher framework's core: its events queue and its own store of texts.
class CoreAccess {
public:
    EventsQueue& GetEventsQueue();
    std::string GetString(std::string_view key) const;
    bool HasString(std::string_view key) const;
    void SetString(std::string_view key, std::string value);
    // The framework's splash screen has completed: the events queue starts.
    void OnSplashCompleted();
};

// The framework's own server: its sign-in ids and the records it sends.
class ServerAccess {
public:
    std::string GetPlayerID() const;
    std::string GetInstallID() const;
    void SetSignIn(std::string playerId, std::string installId);
    ServerObjectFactory& Factory();
};

class GameSettingsAccess {
public:
    // The current remote settings; nullptr before they are known.
    const GameSettings* GetGameSettings() const;
    // The server's settings document arrives: read into the class registered as "game". A document that
    // cannot be read keeps what was known before; false then.
    bool Receive(std::string_view text);
};

class GDPRAccess {
public:
    // Empty without a consent manager.
    std::string GetPrivacyButtonText() const;
    // Opens the consent manager's privacy flow; `onClosed` runs when the player closed it, or at once when
    // there is no consent manager or its form cannot be shown (the reason is logged).
    void OnPrivacyButtonClicked(std::function<void()> onClosed = nullptr);
};

class HapticsAccess {
public:
    void SetEnabled(bool enabled);
    bool IsEnabled() const;
};

// The one way the game reaches the publisher framework.
class Rivoviro {
public:
    static CoreAccess& Core();
    static ServerAccess& Server();
    static GameSettingsAccess& GameSettings();
    static GDPRAccess& GDPR();
    static HapticsAccess& Haptics();
};

// The framework's per-install vendor id: stored once made.
class VendorID {
public:
    static constexpr std::string_view StoreKey = "vendor_id";
    // The stored id; else the MD5 of the device's unique identifier, or a random id when the device has none
    // ("n/a"); stored before it is returned.
    static std::string get();
};

class JsonSerializer {
public:
    // The value's JSON text, indented when `pretty`; none when a text in it is not valid UTF-8.
    static std::optional<std::string> JsonEncode(const serial::Doc& value, bool pretty);
};
