/*
 * Connects the offer's screen parts to a DistanceAdController. Controller() builds the controller
 * on first use, taking the shop and deal functions from the hooks and the screen functions from
 * this panel, and wires the buttons once. Presses then go to the controller, which answers through
 * the view functions that set labels, switch buttons and slide the panel. Named tweens tie the
 * animations together: showing cancels a pending slide-out, while hiding or destroying the panel
 * stops the blinking.
 */
#include "Services/Ads/DistanceAdPanel.h"

#include <cstdint>
#include <string>
#include <utility>

#include "Platform/Engine/GameObject.h"
#include "Platform/Localization/Localization.h"
#include "Platform/Tween/ColorTweens.h"
#include "Platform/Tween/Ease.h"
#include "Platform/Tween/Library.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/Tween/UITweens.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Utilities/AudioManager.h"
#include "Utilities/Strings.h"

namespace {

constexpr const char* kAnimateOutId = "DistanceAdController.AnimateOut";
constexpr float kBlinkSeconds = 0.3F;
constexpr float kBlinkPause = 0.2F;

// The term's text with the number in it; a translation that does not format shows the number alone.
std::string AmountText(const char* term, std::int32_t amount) {
    // Computed outside the try block because the fallback returns it. A missing translation
    // becomes "{0}", which also gives just the number.
    const std::string number = Strings::ToNumberString(amount);
    try {
        return Strings::Format(loc::Localization::GetTranslation(term).value_or("{0}"), number);
    } catch (const engine::text::FormatError&) {
        return number;
    }
}

// A part that is not bound is skipped, so a layout without it still works; the two helpers below
// do the same.
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) {
        object->SetActive(active);
    }
}

void SetInteractable(const engine::Ref<ui::Button>& button, bool interactable) {
    if (button) {
        button->SetInteractable(interactable);
    }
}

void OnPress(const engine::Ref<ui::Button>& button, std::function<void()> press) {
    // Listeners add up rather than replace one another, so wiring a button twice would make one
    // press count twice; m_Wired prevents that.
    if (button) {
        button->onClick().AddListener(std::move(press));
    }
}

}  // namespace

// The template binds the parts after the panel woke: they are wired when the offer's flow is made.
void DistanceAdPanel::WireButtons() {
    engine::Ref<DistanceAdPanel> self(this);
    // The controller is looked up at the press instead of being captured, so the buttons still
    // work after SetOfferHooks has dropped the old controller.
    const auto choose = [self](void (DistanceAdController::*choice)()) {
        return [self, choice] {
            if (self) {
                (self->Controller().*choice)();
            }
        };
    };
    OnPress(m_AdButton, choose(&DistanceAdController::WatchAd));
    OnPress(m_SubscriptionButton, choose(&DistanceAdController::OpenGoldenTicket));
    OnPress(m_DiamondButton, choose(&DistanceAdController::BuyWithDiamonds));
    OnPress(m_CloseButton, choose(&DistanceAdController::Decline));
    OnPress(m_HelpButton, [] { HelpRequested()(); });
}

// Not fresh state: the services' wiring subscribes once at start-up and every test world keeps the subscription.
engine::Event<>& DistanceAdPanel::HelpRequested() {
    static engine::Event<> event;
    return event;
}

void DistanceAdPanel::Update() {
    // Tests the member rather than calling Controller(), so frames before the first use do not
    // build a controller.
    if (m_Controller) {
        m_Controller->Update();
    }
}

// The blinking loops without end on this panel's overlays, so it has to be stopped when they go.
void DistanceAdPanel::OnDestroy() { tween::Library::Kill(BlinkSequenceId); }

void DistanceAdPanel::SetOfferHooks(DistanceAdController::PanelView hooks) {
    m_Hooks = std::move(hooks);
    // The next Controller() call builds a new one from these hooks. Callbacks stored by the old
    // controller go with it, so hooks should be set before a showing, not during one.
    m_Controller = nullptr;
}

DistanceAdController& DistanceAdPanel::Controller() {
    if (!m_Controller) {
        // A copy, because m_Hooks is needed again for the diamond price and for any later
        // controller. The screen functions assigned below replace whatever the hooks held for
        // them.
        DistanceAdController::PanelView view = m_Hooks;
        engine::Ref<DistanceAdPanel> self(this);
        view.showAmounts = [self](std::int32_t percentage, std::int32_t extra) {
            if (self) {
                self->ShowAmounts(percentage, extra);
            }
        };
        view.setButtons = [self](bool adButton, bool otherButtons) {
            if (self) {
                self->SetButtons(adButton, otherButtons);
            }
        };
        view.placeSubscriptionOption = [self](bool shown, float optionRowY) {
            if (self) {
                self->PlaceSubscriptionOption(shown, optionRowY);
            }
        };
        view.animateIn = [self] {
            if (self) {
                self->AnimateIn();
            }
        };
        view.animateOut = [self](std::function<void()> then) {
            if (self) {
                self->AnimateOut(std::move(then));
            } else if (then) {
                // Even without the panel the continuation must run, or whoever waits for the
                // slide-out would never go on.
                then();
            }
        };
        m_Controller = std::make_shared<DistanceAdController>(std::move(view));
        // Wiring is tied to the panel, not to the controller: a rebuilt controller reuses the
        // listeners already added.
        if (!m_Wired) {
            m_Wired = true;
            WireButtons();
        }
    }
    return *m_Controller;
}

void DistanceAdPanel::Show(const std::shared_ptr<FinishLevelResult>& finishLevelResult,
                           std::function<void()> onAdFinished, std::function<void()> onCancel) {
    Controller().Show(finishLevelResult, std::move(onAdFinished), std::move(onCancel));
    ShowDiamondPrice();
}

void DistanceAdPanel::StartClosing() { Controller().StartClosing(); }

// False until a controller exists; asking does not create one.
bool DistanceAdPanel::IsPanelActive() const { return m_Controller && m_Controller->IsPanelActive(); }

void DistanceAdPanel::ShowAmounts(std::int32_t percentage, std::int32_t extraDistance) {
    // The two labels are set together or not at all.
    if (m_PercentageAmount && m_ExtraTracksAmount) {
        m_PercentageAmount->SetText(AmountText("UI/extra_distance_extra", percentage));
        m_ExtraTracksAmount->SetText(AmountText("UI/extra_distance_get", extraDistance));
    }
}

void DistanceAdPanel::SetButtons(bool adButton, bool otherButtons) {
    SetInteractable(m_AdButton, adButton);
    if (m_AdButtonOverlay) {
        // The overlay follows the ad button, so it disappears while no ad can be watched even
        // though its blinking goes on.
        m_AdButtonOverlay->gameObject()->SetActive(adButton);
    }
    SetInteractable(m_DiamondButton, otherButtons);
    SetInteractable(m_SubscriptionButton, otherButtons);
    SetInteractable(m_CloseButton, otherButtons);
}

void DistanceAdPanel::PlaceSubscriptionOption(bool shown, float optionRowY) {
    if (m_MiddleRowUI) {
        // Only the height changes; the row keeps its horizontal position.
        m_MiddleRowUI->SetAnchoredPosition({m_MiddleRowUI->anchoredPosition().x, optionRowY});
    }
    if (m_SubscriptionButton) {
        m_SubscriptionButton->gameObject()->SetActive(shown);
    }
}

void DistanceAdPanel::ShowDiamondPrice() {
    if (!m_DiamondsPrice || !m_Hooks.diamondPriceText) {
        return;
    }
    // An empty price leaves the label's present text in place.
    if (const std::string price = m_Hooks.diamondPriceText(); !price.empty()) {
        m_DiamondsPrice->SetText(price);
    }
}

void DistanceAdPanel::AnimateIn() {
    SetActive(m_CloseTextNormal, true);
    for (const auto* hidden : {&m_CloseTextSkipAd, &m_CloseTextSkipAdAmount, &m_AdButtonSkipAdBanner,
                               &m_DiamondButtonSkipAdBanner}) {
        SetActive(*hidden, false);
    }
    gameObject()->SetActive(true);
    // A slide-out still running would deactivate the panel on completion, just after it was shown
    // again.
    tween::Library::Kill(kAnimateOutId);
    MoveTo(0.0F);
    StartBlinking();
    AudioManager::PlaySound(SFXType::swipe_page);
}

void DistanceAdPanel::AnimateOut(std::function<void()> then) {
    tween::Library::Kill(BlinkSequenceId);
    AudioManager::PlaySound(SFXType::swipe_page);
    auto* rect = gameObject()->GetComponent<ui::RectTransform>();
    // With no rect to slide, the panel is hidden at once and the continuation still runs, so the
    // level flow does not stall.
    if (!rect) {
        gameObject()->SetActive(false);
        if (then) {
            then();
        }
        return;
    }
    auto move = tween::DOAnchorPos(*rect, {rect->anchoredPosition().x, HiddenY}, SlideSeconds);
    move->SetEase(tween::Ease::InOutSine);
    // The id is what lets AnimateIn find this tween and cancel it.
    move->SetId(kAnimateOutId);
    move->OnComplete([self = engine::Ref<DistanceAdPanel>(this), then = std::move(then)] {
        if (then) {
            then();
        }
        // Checked after the continuation, which may have destroyed the panel.
        if (self) {
            self->gameObject()->SetActive(false);
        }
    });
}

void DistanceAdPanel::MoveTo(float y) {
    if (auto* rect = gameObject()->GetComponent<ui::RectTransform>()) {
        tween::DOAnchorPos(*rect, {rect->anchoredPosition().x, y}, SlideSeconds)->SetEase(tween::Ease::InOutSine);
    }
}

// Both overlays pulse to half grey and back, without end, while the panel shows.
void DistanceAdPanel::StartBlinking() {
    // Stops an earlier loop first, so repeated showings do not stack several on the same overlays.
    tween::Library::Kill(BlinkSequenceId);
    auto blink = tween::NewSequence();
    const engine::Color lit{0.5F, 0.5F, 0.5F, 0.5F};
    const engine::Color dark{0.0F, 0.0F, 0.0F, 0.0F};
    // One pass fades to the colour for 0.3 s and waits 0.2 s, so lit and dark together make a
    // cycle of 1 s.
    for (const engine::Color& to : {lit, dark}) {
        bool first = true;
        for (const auto* overlay : {&m_AdButtonOverlay, &m_DiamondButtonOverlay}) {
            if (*overlay) {
                auto fade = tween::DOColor(**overlay, to, kBlinkSeconds);
                fade->SetEase(tween::Ease::Linear);
                // The first overlay present is appended and the next joins it, so both fade
                // together; if the ad overlay is missing, the diamond one takes the first place.
                first ? blink->Append(fade) : blink->Join(fade);
                first = false;
            }
        }
        blink->AppendInterval(kBlinkPause);
    }
    blink->SetLoops(-1);
    // AnimateOut and OnDestroy stop the loop by this id.
    blink->SetId(std::string(BlinkSequenceId));
}
