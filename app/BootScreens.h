#pragma once

#include <string>

#include "Platform/Engine/Script.h"

// The start-up popup for a missing network or a failed backend call: a header, a message and details.
class NoInternetPopup : public engine::Script {
public:
    void SetDetails(std::string header, std::string message, std::string details);
    const std::string& Header() const { return header_; }
    const std::string& Message() const { return message_; }
    const std::string& Details() const { return details_; }

private:
    std::string header_;
    std::string message_;
    std::string details_;
};

// The screen that stops loading when the backend needs a newer app; its reason says whether the player's data
// was last saved by a newer version.
class ForcedUpdateScreen : public engine::Script {
public:
    enum class Reason { None, PlayerData, UnsupportedVersion };
    void Show(Reason reason);
    Reason Shown() const { return reason_; }
    // The update button: the game's page in the store.
    void UI__Update();

private:
    Reason reason_ = Reason::None;
};
