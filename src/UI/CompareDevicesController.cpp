/*
 * Fills two account panels and passes the player's choice to the login manager of the service
 * involved. OpenScreen loads the panels, enables the buttons, shows the screen and stores
 * m_Service, which the three button handlers later use to find that manager. A choice disables the
 * buttons and starts a move; cancelling restores the old device id and closes the screen.
 */
#include "UI/CompareDevicesController.h"

#include <memory>
#include <stdexcept>

#include "Data/Player/UserData.h"
#include "Meta/MiniPlayerStats.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "PlayFab/LoginManager.h"
#include "PlayFab/PlayFabManager.h"
#include "UI/InputLogger.h"
#include "Utilities/GameObjects.h"
#include "Utilities/SpriteProvider.h"
#include "Utilities/Strings.h"
#include "Utilities/TMP_Texts.h"
#include "Utilities/Timing.h"

namespace {

constexpr std::string_view kArea = "compare_accounts";
constexpr std::string_view kDateFormat = "MMMM dd yyyy HH:mm";

// The other account's dates come from the backend: one beyond the calendar shows as nothing.
std::string DateAndTime(std::int64_t milliseconds) {
    try {
        return Timing::ToString(milliseconds, kDateFormat);
    } catch (const std::out_of_range&) {
        return {};
    }
}

void ShowNumber(ui::Text* label, std::int64_t value) {
    if (label != nullptr) {
        label->SetText(Strings::ToNumberString(value));
    }
}

void ShowFormattedTerm(ui::Text* label, std::string term, std::string argument) {
    if (label != nullptr) {
        TMP_Texts::FormatTermCallback(*label, std::move(term),
                                      std::make_shared<TMP_Texts::Args>(TMP_Texts::Args{std::move(argument)}));
    }
}

// Null when there is no PlayFab manager; the handlers test the result and skip the login call
// without one.
LoginManager* ManagerOf(LoginService service) {
    const PlayFabManager* manager = PlayFabManager::GetInstance();
    return manager != nullptr ? manager->GetLoginManager(service) : nullptr;
}

void SetInteractable(ui::Button* button, bool active) {
    if (button != nullptr) {
        button->SetInteractable(active);
    }
}

}  // namespace

void CompareDeviceView::Configure(const MiniPlayerStats& info, bool showPlayed) {
    if (m_Title) {
        TMP_Texts::SetTermCallback(*m_Title, "comparedevice_" + m_Side + "_device");
    }
    ShowFormattedTerm(m_Date.Get(), "comparedevice_since", DateAndTime(info.createdDate));
    ShowNumber(m_Coins.Get(), info.coins);
    // The gems label shows the distance value.
    ShowNumber(m_Gems.Get(), info.distance);
    ShowNumber(m_Diamonds.Get(), info.diamonds);
    ShowNumber(m_VizurLevel.Get(), info.vizurLevel);
    const std::string played = info.lastPlayed ? DateAndTime(*info.lastPlayed) : std::string();
    // Needs the caller's request, a label and a non-empty text, so a missing or out-of-range date
    // hides the line just as showPlayed = false does.
    const bool showsPlayed = showPlayed && m_Played && !played.empty();
    if (m_Played) {
        m_Played->gameObject()->SetActive(showsPlayed);
    }
    if (showsPlayed) {
        ShowFormattedTerm(m_Played.Get(), "comparedevice_played", played);
    } else if (auto* date = m_Date ? dynamic_cast<ui::RectTransform*>(m_Date->transform()) : nullptr) {
        // Moves the date into the hidden line's place and leaves its x alone; with this screen's
        // template y goes from 310 to 382.
        date->SetAnchoredPosition({date->anchoredPosition().x, kDateYWithoutPlayed});
    }
}

void CompareDevicesController::Start() {
    if (m_CancelButton) {
        m_CancelButton->onClick().AddListener([this] { CancelComparingButtonPressed(); });
    }
    // Index 0 is wired to keeping this device's account and index 1 to the other one. With any
    // other number of views neither choice gets a listener.
    if (m_Devices.size() == 2 && m_Devices[0] && m_Devices[1]) {
        m_Devices[0]->Button->onClick().AddListener([this] { SelectThisDevice(); });
        m_Devices[1]->Button->onClick().AddListener([this] { SelectOtherDevice(); });
    }
}

void CompareDevicesController::OpenScreen(LoginService service, const MiniPlayerStats& otherInfo) {
    if (m_Devices.size() == 2 && m_Devices[0] && m_Devices[1]) {
        // Both calls pass showPlayed = false, so the played line stays hidden even when lastPlayed
        // is set.
        m_Devices[0]->Configure(*UserData::Instance().CreateMiniStats(), false);
        m_Devices[1]->Configure(otherInfo, false);
    }
    // Undoes the lock that an earlier choice may have left.
    MakeButtonsActive(true);
    Open(service);
    // Open does not store the service, so calling Open alone leaves the handlers with the earlier
    // one.
    m_Service = service;
}

void CompareDevicesController::Open(LoginService service) {
    InputLogger::OpenArea(std::string(kArea));
    if (m_UsedServiceIcon) {
        const SpriteProvider* sprites = SpriteProvider::Instance();
        m_UsedServiceIcon->SetSprite(sprites != nullptr ? sprites->GetServiceIcon(service) : nullptr);
    }
    gameObject()->SetActive(true);
}

void CompareDevicesController::MakeButtonsActive(bool active) {
    for (const engine::Ref<CompareDeviceView>& device : m_Devices) {
        if (device) {
            SetInteractable(device->Button.Get(), active);
        }
    }
    SetInteractable(m_CancelButton.Get(), active);
}

void CompareDevicesController::CancelComparingButtonPressed() {
    if (LoginManager* manager = ManagerOf(m_Service)) {
        manager->RestoreOldDeviceId(false);
    }
    Close();
}

void CompareDevicesController::SelectThisDevice() {
    // Locked before the move begins, so that a second tap cannot start another one or cancel it
    // halfway.
    MakeButtonsActive(false);
    if (LoginManager* manager = ManagerOf(m_Service)) {
        manager->MoveLoginToCurrentAccount();
    }
}

void CompareDevicesController::SelectOtherDevice() {
    MakeButtonsActive(false);
    if (LoginManager* manager = ManagerOf(m_Service)) {
        manager->MoveCurrentAccountToOtherDevice();
    }
}

void CompareDevicesController::Close() {
    GameObjects::Destroy(gameObject());
    // Uses a constant rather than a member, as the object has just been given up for destruction.
    InputLogger::CloseArea({std::string(kArea)});
}
