/*
 * Runs the blocking dialog in its two forms: a restart prompt for a failed backend call, and a
 * notice for too many requests. A show method sets m_Initialized first, fills the labels and
 * buttons, and then calls ShowOnTop, which activates the object, moves it in front of its siblings
 * and fits it to the parent. In the restart form, the support button appears after a delay.
 * Restarting clears a stored setting and hands over to ResetManager.
 */
#include "GameSetup/RestartGameTab.h"

#include <algorithm>

#include "Data/Player/UserData.h"
#include "GameSetup/ResetManager.h"
#include "GameSetup/ServicesHandler.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Engine/Routine.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "PlayFab/LVCallResult.h"
#include "Utilities/GameObjects.h"
#include "Utilities/LVDebug.h"
#include "Utilities/TMP_Texts.h"

namespace {

constexpr std::string_view kEndPointAppendKey = "Lumvale/endPointAppend";
constexpr std::string_view kEllipsis = "...";

// The label shows `text` as it is, its own term switched off.
void ShowFixedText(ui::Text* label, std::string text) {
    if (label != nullptr) {
        TMP_Texts::DisableLocalize(label);
        label->SetText(std::move(text));
    }
}

// The label shows `term` and follows the language.
void ShowTerm(ui::Text* label, std::string term) {
    if (label != nullptr) {
        TMP_Texts::DisableLocalize(label, false);
        TMP_Texts::SetTermCallback(*label, std::move(term));
    }
}

// Both overloads accept null, so a dialog that lacks one of these parts still works.
void SetShown(engine::GameObject* object, bool shown) {
    if (object != nullptr) {
        object->SetActive(shown);
    }
}

void SetShown(ui::Button* button, bool shown) {
    if (button != nullptr) {
        button->gameObject()->SetActive(shown);
    }
}

void OpenSupportConversation() {
    // Without a hub, the tap does nothing.
    if (ServicesHandler* hub = ServicesHandler::Instance()) {
        hub->ShowSupportConversation();
    }
}

// Holds the button back for the delay, so the restart button is offered first.
engine::Routine ShowSupportLater(RestartGameTab& tab) {
    co_yield engine::WaitForSeconds{RestartGameTab::kSupportButtonDelay};
    tab.ShowHelpshiftButton();
}

}  // namespace

// The ellipsis counts towards the limit: a longer message loses its end so that the result, dots
// included, is exactly kMaxMessageLength bytes.
std::string RestartGameTab::DisplayedMessage(const std::string& message) {
    if (message.size() <= kMaxMessageLength) {
        return message;
    }
    return message.substr(0, kMaxMessageLength - kEllipsis.size()) + std::string(kEllipsis);
}

// A copy made for a show is shown at once; one woken otherwise (the template itself) stays out of sight, its
// id button hidden. A copy of the inactive template wakes only as its show activates it: what the show set
// stays.
void RestartGameTab::Awake() {
    // Relies on the show methods setting m_Initialized before they activate the object; otherwise
    // the dialog would hide itself again here.
    if (!m_Initialized) {
        gameObject()->SetActive(false);
        SetShown(m_IDButton.Get(), false);
    }
    if (DetailsButton) {
        DetailsButton->onClick().AddListener([this] { SetShown(DetailsPanel.Get(), true); });
    }
    if (CloseDetailsButton) {
        CloseDetailsButton->onClick().AddListener([this] { SetShown(DetailsPanel.Get(), false); });
    }
}

void RestartGameTab::Start() {
    if (m_RestartButton) {
        m_RestartButton->onClick().AddListener([this] { UI__RestartGame(); });
    }
    if (m_HelpshiftButton) {
        m_HelpshiftButton->onClick().AddListener([this] { UI__OpenCustomerSupport(); });
    }
    // Hidden at first; the routine started by ShowRestartGame brings it back through
    // ShowHelpshiftButton.
    SetShown(m_HelpshiftButton.Get(), false);
}

void RestartGameTab::Update() { FitToParent(); }

// The dialog fits its parent, leaving room above and below; from the frame it shows, so that nothing moves
// under a first tap.
void RestartGameTab::FitToParent() {
    auto* own = dynamic_cast<ui::RectTransform*>(transform());
    const auto* parent = own != nullptr ? dynamic_cast<const ui::RectTransform*>(own->parent()) : nullptr;
    // Without a parent rectangle there is nothing to fit to, and a width or height of zero, as
    // before a layout, would be divided by below.
    if (parent == nullptr || own->rect().width <= 0.0f || own->rect().height <= 0.0f) {
        return;
    }
    // The smaller ratio wins, so the dialog fits both ways. For a parent of 1000 x 2000 and a
    // dialog of 800 x 700, the width gives 1.25 and the height 1400 / 700 = 2, so the scale is
    // 1.25.
    const float scale = std::min(parent->rect().width / own->rect().width,
                                 parent->rect().height * 0.7f / own->rect().height);
    own->SetLocalScale({scale, scale, 1.0f});
}

// One event shared by all tabs, so a listener needs no particular dialog. The flag is true when
// the input area is marked and false when it is released.
engine::Event<const std::string&, bool>& RestartGameTab::InputAreaMarked() {
    static engine::Event<const std::string&, bool> event;
    return event;
}

void RestartGameTab::ShowRestartGame(const LVCallResult& callResult) {
    // Must come before ShowOnTop, because Awake reads it when the object is activated.
    m_Initialized = true;
    InputAreaMarked().Invoke(std::string(kInputArea), true);
    form_ = Form::RestartGame;
    SetShown(m_WifiIcon.Get(), callResult.ShouldShowWifiIcon());
    UpdateIDButton();
    // An empty header leaves the label's present text in place.
    if (std::string header = callResult.GetLocalizedHeader(); !header.empty()) {
        ShowFixedText(Header.Get(), std::move(header));
    }
    ShowMessage(callResult.GetLocalizedDisplayMessage());
    const std::string details = callResult.GetErrorDetails();
    // The details button is offered when there is something to read, and the panel itself starts
    // closed.
    SetShown(DetailsButton.Get(), !details.empty());
    if (Details) {
        Details->SetText(details);
    }
    SetShown(DetailsPanel.Get(), false);
    ShowOnTop();
    // Started after ShowOnTop, once the object is active to run it.
    StartCoroutine(ShowSupportLater(*this));
}

// A web page in place of the backend's answer says nothing a player can read.
void RestartGameTab::ShowMessage(const std::string& message) {
    if (message.empty()) {
        return;
    }
    // The full message is searched before it is shortened, so a tag beyond the length limit is
    // still found.
    if (message.find("<head>") != std::string::npos) {
        ShowTerm(Message.Get(), "UI/error_connection_unknown_error");
        return;
    }
    ShowFixedText(Message.Get(), DisplayedMessage(message));
}

void RestartGameTab::ShowTooManyRequests() {
    m_Initialized = true;
    form_ = Form::TooManyRequests;
    // Asked once per show: the texts do not change if the connection returns while the dialog is
    // open.
    const bool online = ServicesHandler::HasInternetAndIsConnected();
    ShowTerm(Header.Get(), online ? "too_many_requests_open_header" : "reconnect_tab_header");
    ShowTerm(Message.Get(), online ? "too_many_requests_open_description" : "no_internet_tab_description");
    // This form offers neither details nor a restart, so those parts are removed for good; this
    // copy cannot serve ShowRestartGame's full form afterwards.
    GameObjects::Destroy(DetailsButton);
    GameObjects::Destroy(DetailsPanel);
    GameObjects::Destroy(m_RestartButton);
    if (auto* own = dynamic_cast<ui::RectTransform*>(transform())) {
        // The width is kept and the height is set before ShowOnTop, which scales the dialog by its
        // new size.
        own->SetSizeDelta({own->sizeDelta().x, kTooManyRequestsHeight});
    }
    ShowOnTop();
}

void RestartGameTab::ShowOnTop() {
    gameObject()->SetActive(true);
    transform()->SetAsLastSibling();
    FitToParent();
}

void RestartGameTab::UpdateIDButton() {
    // A button that is already showing keeps its label, and with no known id it stays hidden
    // rather than showing a bare "ID: ".
    if (!m_IDButton || m_IDButton->activeSelf()) {
        return;
    }
    const std::string id = UserData::RecentPlayFabID();
    if (id.empty()) {
        return;
    }
    m_IDButton->SetActive(true);
    if (m_IDButtonLabel) {
        m_IDButtonLabel->SetText("ID: " + id);
    }
}

void RestartGameTab::ShowHelpshiftButton() { SetShown(m_HelpshiftButton.Get(), true); }

void RestartGameTab::UI__RestartGame() {
    LVDebug::Log(LogTag::UI, "The player restarts the game from the restart dialog");
    // The key is deleted and saved before the restart, since ResetManager may end the run at once.
    // The input area marked by ShowRestartGame is released first for the same reason.
    engine::PlayerPrefs::DeleteKey(kEndPointAppendKey);
    engine::PlayerPrefs::Save();
    InputAreaMarked().Invoke(std::string(kInputArea), false);
    ResetManager::UI__RestartGame();
}

void RestartGameTab::UI__OpenCustomerSupport() { OpenSupportConversation(); }
