/*
 * Moves a side button along x and drives the HintButton it may carry. CarryHint creates that
 * object, StartHint binds it to a level, and Update passes it frame time and copies its badge
 * state to the UI. CarryHint has to run before Start, because Start attaches the press listener
 * only if a hint button exists by then.
 */
#include "Gameplay/Level/LevelSideButton.h"

#include "Gameplay/Hints/HintButton.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Time.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Utilities/DoTween.h"

namespace {

// Both pointers may be null, so a slot can lack a badge or its number. Text is compared first
// because this runs each frame and SetText should follow real changes only.
void ShowBadge(engine::GameObject* badge, ui::Text* number, bool shown, const std::string& text) {
    if (badge != nullptr) {
        badge->SetActive(shown);
    }
    if (number != nullptr && number->text() != text) {
        number->SetText(text);
    }
}

}  // namespace

LevelSideButton::LevelSideButton() = default;
LevelSideButton::~LevelSideButton() = default;

void LevelSideButton::CarryHint(std::string hintType) {
    m_HintType = std::move(hintType);
    m_Hint = std::make_unique<HintButton>(m_HintType);
}

void LevelSideButton::StartHint(HintLevel* level, WordHints* hints) {
    if (m_Hint == nullptr) {
        return;
    }
    const engine::Vector3 position = transform()->position();
    // Read once here, so a later slide of the slot does not move the spawn point.
    m_Hint->m_HintSpawner = HintButton::Position{position.x, position.y};
    m_Hint->Start(level, hints);
}

void LevelSideButton::Start() {
    ui::Button* press = m_Button.Get();
    if (m_Hint == nullptr || press == nullptr) {
        return;
    }
    // The listener looks m_Hint up at press time, so a hint button replaced by a later CarryHint
    // is the one that runs.
    press->onClick().AddListener([this] { m_Hint->UI__DoHint(); });
}

void LevelSideButton::Update() {
    if (m_Hint != nullptr) {
        m_Hint->Update(engine::Time::deltaTime());
        ShowBadges();
    }
}

void LevelSideButton::ShowBadges() {
    // Needs a non-null m_Hint, which Update checks before calling.
    ShowBadge(m_HintsBG.Get(), m_NumHints.Get(), m_Hint->HintsBadgeShown, m_Hint->NumHints);
    ShowBadge(m_CoinsBG.Get(), m_NumCoins.Get(), m_Hint->CoinsBadgeShown, m_Hint->NumCoins);
    if (engine::GameObject* ad = m_AdBG.Get()) {
        ad->SetActive(m_Hint->AdBadgeShown);
    }
}

ui::RectTransform& LevelSideButton::Rect() const { return *gameObject()->GetComponent<ui::RectTransform>(); }

float LevelSideButton::X() const { return Rect().anchoredPosition().x; }

void LevelSideButton::SetX(float x) {
    auto position = Rect().anchoredPosition();
    position.x = x;
    Rect().SetAnchoredPosition(position);
}

tween::TweenPtr LevelSideButton::SlideTo(float x, float duration, bool easeIn, std::function<void()> arrived) {
    // Starts from the current x, so a slide begun half-way continues from where the button stands.
    auto slide = DoTween::DOUpdate(this, X(), x, duration, [this](float value) { SetX(value); });
    slide->SetEase(easeIn ? tween::Ease::InSine : tween::Ease::OutSine);
    if (arrived) {
        slide->OnComplete(std::move(arrived));
    }
    return slide;
}

bool LevelSideButton::IsActive() const { return gameObject()->activeInHierarchy(); }

void LevelSideButton::SetActive(bool active) { gameObject()->SetActive(active); }
