/*
 * Carries out the menu's commands that reach services and the engine, and shows how they went.
 * BindStoreAndAccount ties the buttons to them. Restore and RequestReview get their answers
 * through callbacks, which only write m_RestoreString and m_ReviewString; ShowStatus, called from
 * UpdateMenu, turns those strings into button captions. The frustum and level-of-detail buttons
 * share one table: a press stores a level, and UpdateToggles lights the buttons from what is
 * stored.
 */
#ifndef RINGWORD_DEVELOPER_BUILD
#error "The developer menu belongs to developer builds only"
#endif

// The developer menu's commands that ask the store, the review prompt, the campaign tagging, the device's
// sign-in and the engine.
#include <array>
#include <charconv>
#include <string>

#include "Developer/FPSDisplay.h"
#include "Developer/HiddenMenu.h"
#include "GameSetup/ResetManager.h"
#include "GameSetup/ServicesHandler.h"
#include "Platform/Ads/MediationDebugger.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Engine/Time.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/InputField.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "PlayFab/PlayFabManager.h"
#include "PlayFab/PurchaseManager.h"
#include "Services/Ads/AdManager.h"
#include "Services/Review/LTReviewManager.h"
#include "UI/ImageToggle.h"
#include "UI/SettingsController.h"
#include "UI/UIController.h"
#include "Utilities/Screens/ScreenLayout.h"

namespace {

// The campaign entry a tester tags the player with: five parts joined by "|".
constexpr std::string_view kTestCampaign = "LT|Android|Engine|T1|AI";

// One button of a group of three: `key` names the group's preference and `level` the value that
// the button stores and is lit for.
struct LevelChoice {
    engine::Ref<ui::Button> HiddenMenu::*button;
    std::string_view key;
    std::int32_t level;
};
constexpr std::array<LevelChoice, 6> kLevelChoices{{
    {&HiddenMenu::m_ToggleFrustum1, HiddenMenu::kFrustumKey, 0},
    {&HiddenMenu::m_ToggleFrustum2, HiddenMenu::kFrustumKey, 1},
    {&HiddenMenu::m_ToggleFrustum3, HiddenMenu::kFrustumKey, 2},
    {&HiddenMenu::m_ToggleLODSettings1, HiddenMenu::kLODSettingsKey, 0},
    {&HiddenMenu::m_ToggleLODSettings2, HiddenMenu::kLODSettingsKey, 1},
    {&HiddenMenu::m_ToggleLODSettings3, HiddenMenu::kLODSettingsKey, 2},
}};

void OnPress(const engine::Ref<ui::Button>& button, std::function<void()> action) {
    if (button) {
        button->onClick().AddListener(std::move(action));
    }
}

void Caption(const engine::Ref<ui::Button>& button, const std::string& words) {
    ui::Text* label = button ? button->gameObject()->GetComponentInChildren<ui::Text>(true) : nullptr;
    // Called from ShowStatus again and again, so the text is set only when the words differ.
    if (label != nullptr && label->text() != words) {
        label->SetText(words);
    }
}

std::int32_t StoredLevel(std::string_view key) {
    // Until a level is stored the graphics quality stands in: with quality 1 and nothing stored,
    // the second button of each group is lit.
    return engine::PlayerPrefs::GetInt(key, static_cast<std::int32_t>(SettingsController::GFXQuality()));
}

}  // namespace

void HiddenMenu::BindStoreAndAccount() {
    OnPress(m_ButtonRestore, [this] { Restore(); });
    OnPress(m_ButtonRatingPrompt, [this] { RequestReview(); });
    OnPress(m_ButtonAddTags, [this] { AddTags(); });
    OnPress(m_ExtraPlayFabIDSet, [this] { ForceDeviceId(); });
    OnPress(m_SetFrameRateSet, [this] { SetFrameRate(); });
    OnPress(m_ToggleFrameTime, &HiddenMenu::ToggleFrameTime);
    OnPress(m_ButtonMediation, &sdk::ads::MediationDebugger::Show);
    for (const LevelChoice& choice : kLevelChoices) {
        // `choice` is captured by value, so the press holds its own key and level. UpdateToggles
        // follows at once because the press also has to darken the other two buttons.
        OnPress(this->*choice.button, [this, choice] {
            engine::PlayerPrefs::SetInt(choice.key, choice.level);
            engine::PlayerPrefs::Save();
            UpdateToggles();
        });
    }
    // Shows the stored id, so that a press on the set button without an edit finds the text
    // unchanged and does nothing.
    if (m_ExtraPlayFabID && engine::PlayerPrefs::HasKey(kForceDeviceIdKey)) {
        m_ExtraPlayFabID->SetTextWithoutNotify(engine::PlayerPrefs::GetString(kForceDeviceIdKey));
    }
    if (m_FrameRateText) {
        m_FrameRateText->SetTextWithoutNotify(std::to_string(engine::Application::targetFrameRate()));
    }
}

void HiddenMenu::Restore() {
    // Set before the call, so that an answer arriving during it is not overwritten. The time goes
    // to 0 as well; otherwise the deadline of an earlier failure could wipe "restoring".
    m_RestoreString = "restoring";
    m_RestoreStringUntil = 0.0F;
    PurchaseManager::Instance().RestorePurchases([menu = engine::Ref<HiddenMenu>(this)](bool success, const std::string&) {
        // The answer may come after the menu is gone, so the callback holds a Ref and tests it
        // instead of using `this`.
        if (!menu) {
            return;
        }
        menu->m_RestoreString = success ? "" : "restore failed";
        // A failure at 100 s stays until 105 s. Success clears the word at once and needs no
        // deadline.
        menu->m_RestoreStringUntil = success ? 0.0F : engine::Time::realtimeSinceStartup() + kRestoreFailureSeconds;
    });
}

void HiddenMenu::RequestReview() {
    ServicesHandler* hub = ServicesHandler::Instance();
    if (hub == nullptr) {
        return;
    }
    LTReviewManager* review = ServicesHandler::ReviewManager();
    // The review manager is made on the hub's object at the first request that finds none.
    if (review == nullptr) {
        review = hub->gameObject()->AddComponent<LTReviewManager>();
    }
    m_ReviewString = "Loading";
    review->RequestReview(false, true, [menu = engine::Ref<HiddenMenu>(this)](const std::string& errorCode) {
        if (menu) {
            // An empty error code means success. Unlike the restore's word, this one has no
            // deadline and stays until the next request.
            menu->m_ReviewString = errorCode.empty() ? "OK" : errorCode;
        }
    });
}

void HiddenMenu::AddTags() {
    ServicesHandler* hub = ServicesHandler::Instance();
    // Campaign data that is already there is never replaced, so a second press does nothing.
    if (hub == nullptr || !hub->CampaignData.empty()) {
        return;
    }
    hub->CampaignData["campaign"] = std::string(kTestCampaign);
    if (PlayFabManager* manager = PlayFabManager::GetInstance()) {
        manager->TryCampaignTagCall();
    }
    if (m_ButtonAddTags) {
        m_ButtonAddTags->SetInteractable(false);
    }
}

void HiddenMenu::ForceDeviceId() {
    // An unchanged id returns here, so it does not restart the game.
    if (!m_ExtraPlayFabID || m_ExtraPlayFabID->text() == engine::PlayerPrefs::GetString(kForceDeviceIdKey)) {
        return;
    }
    engine::PlayerPrefs::SetString(kForceDeviceIdKey, m_ExtraPlayFabID->text());
    engine::PlayerPrefs::Save();
    // The next start signs in with that device id.
    ResetManager::UI__RestartGame();
}

void HiddenMenu::SetFrameRate() {
    if (!m_FrameRateText) {
        return;
    }
    const std::string& text = m_FrameRateText->text();
    std::int32_t rate = 0;
    // The whole text has to be a positive number: "60" is taken, while "60fps", "-5", an empty
    // text or a number too large for 32 bits leaves the rate as it was.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), rate);
    if (error == std::errc() && end == text.data() + text.size() && rate > 0) {
        engine::Application::SetTargetFrameRate(rate);
    }
}

// The overlay lies over the hub's screens, the menu's too until the menu comes to the front again.
void HiddenMenu::ToggleFrameTime() {
    // The overlay's existence is the switch's only state; ShowStatus makes the same search to
    // light the button, so no flag has to be kept in step.
    if (auto* shown = engine::Object::FindObjectOfType<FPSDisplay>()) {
        engine::Object::Destroy(shown->gameObject());
        return;
    }
    UIController* hub = UIController::Instance();
    if (hub == nullptr) {
        return;
    }
    engine::GameObject* overlay = engine::GameObject::Create("FPSDisplay");
    auto* rect = overlay->AddComponent<ui::RectTransform>();
    // Placed under the hub rather than the menu, so that it does not belong to the menu's own
    // objects.
    rect->SetParent(hub->transform(), false);
    layout::Stretch(*rect);
    overlay->AddComponent<FPSDisplay>();
}

void HiddenMenu::UpdateToggles() {
    for (const LevelChoice& choice : kLevelChoices) {
        if (const engine::Ref<ui::Button>& button = this->*choice.button) {
            if (auto* toggle = button->gameObject()->GetComponentInChildren<ImageToggle>(true)) {
                toggle->ConfigOnState(StoredLevel(choice.key) == choice.level);
            }
        }
    }
}

void HiddenMenu::ShowStatus() {
    if (m_ToggleFrameTime) {
        if (auto* toggle = m_ToggleFrameTime->gameObject()->GetComponentInChildren<ImageToggle>(true)) {
            toggle->ConfigOnState(engine::Object::FindObjectOfType<FPSDisplay>() != nullptr);
        }
    }
    // A deadline of 0 means none, which keeps "restoring" on the button until the answer comes.
    if (m_RestoreStringUntil > 0.0F && engine::Time::realtimeSinceStartup() >= m_RestoreStringUntil) {
        m_RestoreString.clear();
        m_RestoreStringUntil = 0.0F;
    }
    Caption(m_ButtonRestore, m_RestoreString.empty() ? "Restore" : "Restore: " + m_RestoreString);
    Caption(m_ButtonRatingPrompt, m_ReviewString.empty() ? "Review" : "Review: " + m_ReviewString);
    const AdManager* ads = ServicesHandler::AdManager();
    Caption(m_ButtonMediation, "MEDIATION " + (ads != nullptr ? ads->GetAdSDKIdentifier() : std::string("none")));
}
