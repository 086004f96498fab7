/*
 * Asks the player to accept the policy and terms, and remembers the answer in a device preference.
 * TryShow skips the question when that preference is set; otherwise it makes the tab and keeps the
 * caller's callback. Awake wires the buttons: two open links from the remote settings, and the
 * third stores the answer, fades the panel and then runs the callback.
 */
#include "GameSetup/GDPRQuestionTab.h"

#include <utility>

#include "GameSetup/GDPRQuestionTabNodes.h"
#include "GameSetup/HXCore/GameSettings.h"
#include "GameSetup/HXCore/Rivoviro.h"
#include "GameSetup/ServicesHandler.h"
#include "Platform/Engine/OpenURL.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Json/Json.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/CanvasGroup.h"
#include "Utilities/DoTween.h"
#include "Utilities/Screens/ScreenLoader.h"
#include "Utilities/LVDebug.h"

GDPRQuestionTab* GDPRQuestionTab::TryShow(engine::Transform* parent, std::function<void()> onClose) {
    if (engine::PlayerPrefs::GetInt(AcceptedKey, 0) == 1) {
        if (onClose) {
            onClose();
        }
        return nullptr;
    }
    auto* tab = ScreenLoader::Make<GDPRQuestionTab>(kGDPRQuestionTab, parent);
    if (tab == nullptr) {
        return nullptr;
    }
    // The callback is in place before the tab is activated and can be tapped.
    tab->m_OnCloseCallback = std::move(onClose);
    ServicesHandler::SendAppsFlyerEvent("gdpr_show", AppsFlyerContent::None, AFData{});
    tab->gameObject()->SetActive(true);
    return tab;
}

void GDPRQuestionTab::Awake() {
    if (m_PolicyButton) {
        m_PolicyButton->onClick().AddListener([] { OpenLink(PolicyLinkKey); });
    }
    if (m_TOSButton) {
        m_TOSButton->onClick().AddListener([] { OpenLink(TermsLinkKey); });
    }
    if (m_AcceptButton) {
        // This listener needs the tab itself, while the link listeners call a static method and
        // capture nothing.
        m_AcceptButton->onClick().AddListener([this] { Accept(); });
    }
}

// A second tap while the panel fades changes nothing: the answer is stored and the callback kept for once.
void GDPRQuestionTab::Accept() {
    if (std::exchange(m_Accepted, true)) {
        return;
    }
    // Stored and saved before the fade starts, so that leaving the game during those 0.1 seconds
    // does not lose the answer.
    engine::PlayerPrefs::SetInt(AcceptedKey, 1);
    engine::PlayerPrefs::Save();
    ServicesHandler::SendAppsFlyerEvent("gdpr_accept", AppsFlyerContent::None, AFData{});
    // Faded out, the tab no longer covers the screen it was opened over.
    DoTween::DoFade(m_Panel.Get(), 0.0f, FadeSeconds)->OnComplete([tab = engine::Ref<GDPRQuestionTab>(this)] {
        // The tab may be destroyed while the fade runs; the Ref tells, where a plain `this` would
        // dangle.
        if (!tab) {
            return;
        }
        tab->gameObject()->SetActive(false);
        // The member is emptied before the call, so the callback runs once and may itself act on
        // the tab.
        if (auto callback = std::exchange(tab->m_OnCloseCallback, nullptr)) {
            callback();
        }
    });
}

std::optional<std::string> GDPRQuestionTab::LinkFromSettings(std::string_view key) {
    const GameSettings* settings = Rivoviro::GameSettings().GetGameSettings();
    if (settings == nullptr) {
        return std::nullopt;
    }
    const serial::Doc& links = settings->Section("links");
    const auto link = links.find(key);
    // A value of another JSON type is treated like a missing link, so the string conversion below
    // cannot fail on it.
    if (link == links.end() || !link->is_string()) {
        return std::nullopt;
    }
    std::string address = link->get<std::string>();
    // The bare scheme is 8 characters long and is refused, while anything longer passes. The test
    // is case-sensitive and also refuses http addresses.
    if (!address.starts_with("https://") || address.size() == std::string_view("https://").size()) {
        return std::nullopt;
    }
    return address;
}

// The links come from the server: one that is missing or not a web address opens nothing.
void GDPRQuestionTab::OpenLink(std::string_view key) {
    if (const std::optional<std::string> address = LinkFromSettings(key)) {
        engine::OpenURL(*address);
        return;
    }
    LVDebug::LogWarning(LogTag::System, "No link under \"" + std::string(key) + "\" in the remote settings");
}

ui::Button* GDPRQuestionTab::PolicyButton() const { return m_PolicyButton.Get(); }

ui::Button* GDPRQuestionTab::TOSButton() const { return m_TOSButton.Get(); }

ui::Button* GDPRQuestionTab::AcceptButton() const { return m_AcceptButton.Get(); }

ui::CanvasGroup* GDPRQuestionTab::Panel() const { return m_Panel.Get(); }
