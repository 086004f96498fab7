/*
 * Runs a tutorial box: makes it from its template, fills it with the texts of a subject and step,
 * places it beside the holes of the cover, and shows and hides it with tweens. Taps on the button
 * or the fullscreen area meet in ButtonClick, while taps on a hole go through HoleClicked, which
 * may lead to ButtonClick or Hide. Show and Hide raise OnShow and OnHide before the box animates,
 * so the cover moves along with it. Update regularly refreshes the holes, the box and the hand.
 * Tween callbacks hold a Ref and test it, because the view may be destroyed before they run.
 */
#include "UI/OnboardingView.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Tween/Library.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/Tween/TransformTweens.h"
#include "Platform/Tween/UITweens.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "UI/OnboardingViewNodes.h"
#include "UI/TiledNinePatch.h"
#include "UI/UIController.h"
#include "Utilities/DoTween.h"
#include "Utilities/GameObjects.h"
#include "Utilities/Screens/ScreenLoader.h"
#include "Utilities/TMP_Texts.h"

namespace {

// Both the scale an opening box starts from and the one a closing box shrinks to.
constexpr float kBoxStartScale = 0.8f;
constexpr float kButtonFadeSeconds = 0.3f;
constexpr float kTapAreaDelaySeconds = 1.0f;
constexpr float kBoxGap = 20;
constexpr float kBodyBottomRoom = 40;
constexpr float kHandScale = 0.5f;
constexpr float kHandSwing = 100;
constexpr float kHandSwingSeconds = 0.5f;
constexpr float kUnboundedHeight = 99999;
constexpr const char* kHideDialogSequence = "OnboardingView.HideDialog";
constexpr const char* kTapAreaSequence = "OnboardingView.TapArea";
constexpr const char* kTempHideSequence = "OnboardingView.TempHide";

// Null without a hub; a hub that has no onboarding parent serves as the layer itself.
engine::Transform* TutorialLayer() {
    UIController* hub = UIController::Instance();
    if (hub == nullptr) {
        return nullptr;
    }
    return hub->OnboardingParent() != nullptr ? static_cast<engine::Transform*>(hub->OnboardingParent())
                                              : hub->transform();
}

// The component is enabled in both cases and only interactable follows the flag.
// HandleBackButtonPressed tests both.
void SetPressable(ui::Button* button, bool on) {
    if (button != nullptr) {
        button->SetInteractable(on);
        button->SetEnabled(true);
    }
}

}  // namespace

// --- Creating and filling -------------------------------------------------------------------------------------

OnboardingView* OnboardingView::Create(std::string subject, Character character, int subjectIdx) {
    auto* view = ScreenLoader::Make<OnboardingView>(kOnboardingView, TutorialLayer());
    if (view == nullptr) {
        return nullptr;
    }
    // Wiring comes first because it records the authored height, which the texts set on the next
    // line already need for sizing the box.
    view->Wire();
    view->SetOnboardingSubject(subject, subjectIdx);
    view->SetCharacter(static_cast<int>(character));
    view->gameObject()->SetName(fmt::format("OnboardingView - {0} #{1}", subject, subjectIdx));
    return view;
}

// What the template's view does once made: its taps, its default hide, and the box's authored height.
void OnboardingView::Wire() {
    // Must be read before any text has stretched the box, since RecalculateHeight goes back to
    // this value each time.
    if (m_Dialog) {
        m_OriginalHeight = m_Dialog->rect().height;
    }
    if (m_Button) {
        m_Button->onClick().AddListener([this] { ButtonClick(); });
    }
    if (m_FullscreenClickable) {
        m_FullscreenClickable->onClick().AddListener([this] { ButtonClick(); });
        m_FullscreenClickable->gameObject()->SetActive(false);
    }
    m_ShouldFullscreenClickableBeVisible = false;
    if (m_HolePunch) {
        m_HolePunch->HoleClick = [this](HolePunch::Hole& hole) { HoleClicked(hole); };
    }
    // The subscription is kept so that DoLooneyTunes can take it off and put another hide effect
    // in its place.
    m_DefaultHide = OnHide.Subscribe([this] {
        if (m_HolePunch) {
            m_HolePunch->Fade(true);
        }
    });
    if (m_InputBlocker) {
        m_InputBlocker->SetEnabled(false);
    }
}

// Subject "intro" with step 2 gives "onboarding_intro_2". A negative step leaves the number out,
// giving "onboarding_intro", while step 0 is still written.
std::string OnboardingView::TermPrefix(std::string_view subject, int step) {
    std::string prefix = "onboarding_" + std::string(subject);
    if (step >= 0) {
        prefix += "_" + std::to_string(step);
    }
    return prefix;
}

void OnboardingView::SetOnboardingSubject(std::string onboardingId, int stepIdx) {
    m_Subject = std::move(onboardingId);
    m_CurrentStep = stepIdx;
    ShowTexts();
}

void OnboardingView::SetStep(int step) {
    m_CurrentStep = step;
    ShowTexts();
}

void OnboardingView::GoToNextStep() { SetStep(m_CurrentStep + 1); }

void OnboardingView::ShowTexts() {
    // Without a subject the step is still remembered, but the labels keep their present text.
    if (m_Subject.empty()) {
        return;
    }
    const std::string prefix = TermPrefix(m_Subject, m_CurrentStep);
    if (m_Header) {
        TMP_Texts::SetTerm(*m_Header, prefix + "_header", true);
    }
    if (m_Body) {
        TMP_Texts::SetTerm(*m_Body, prefix + "_description", true);
    }
    // The new body text may need more or fewer lines, so the box is measured again.
    RecalculateHeight();
}

void OnboardingView::SetCharacter(int idx) {
    // Create passes the Character value as this index, so the sprites must be in the order of that
    // enum. An index out of range keeps the current picture.
    if (idx >= 0 && idx < static_cast<int>(m_IconSprites.size())) {
        SetCharacterSprite(m_IconSprites[static_cast<std::size_t>(idx)].Get());
    }
}

void OnboardingView::SetCharacterSprite(ui::Sprite* sprite) {
    if (m_CharacterIcon) {
        m_CharacterIcon->SetSprite(sprite);
    }
}

void OnboardingView::SetIconSprite(ui::Sprite* sprite, float scale) {
    if (!m_Icon) {
        return;
    }
    m_Icon->SetSprite(sprite);
    // Going back to the sprite's own size first keeps repeated calls from multiplying their
    // scales: a 100 wide sprite at 0.5 is 50 wide however often this is called.
    m_Icon->SetNativeSize();
    ui::RectTransform* rect = m_Icon->rectTransform();
    const engine::Vector2 size = rect->sizeDelta();
    rect->SetSizeDelta({size.x * scale, size.y * scale});
    m_Icon->gameObject()->SetActive(true);
}

void OnboardingView::SetMinimalWidth(float width) {
    if (m_DialogBackground) {
        m_DialogBackground->SetBaseWidth(width);
    }
    // Both labels stay 30 narrower than the box. Only widths change here; the height follows at
    // the next RecalculateHeight.
    for (ui::Text* label : {m_Header.Get(), m_Body.Get()}) {
        if (label != nullptr) {
            label->rectTransform()->SetSizeDelta({width - 30, label->rectTransform()->sizeDelta().y});
        }
    }
}

// The box grows by what the body's text needs below it, and never shrinks under its authored height.
void OnboardingView::RecalculateHeight() {
    if (!m_Dialog || !m_Body) {
        return;
    }
    // Starts from the authored height, so that room added for an earlier, longer text doesn't
    // stay.
    if (m_DialogBackground) {
        m_DialogBackground->SetBaseHeight(m_OriginalHeight);
    }
    ui::RectTransform& body = *m_Body->rectTransform();
    // Given nearly endless height, the text can't be cut off by its own box while it is measured.
    // The forced mesh update makes the bounds belong to the present text and width.
    body.SetSizeDelta({body.sizeDelta().x, kUnboundedHeight});
    m_Body->ForceMeshUpdate();
    const float h = 2 * m_Body->textBounds().extents.y;
    body.SetSizeDelta({body.sizeDelta().x, h});
    // Negative when room is missing. Say the body's y is 50, its text 200 high and the box 300: 50
    // - 200 - 40 + 150 = -40, so the box becomes 340. An active button 100 high takes another 60,
    // which makes it 400.
    float overflow = body.localPosition().y - h - kBodyBottomRoom;
    if (m_Button && m_Button->gameObject()->activeSelf()) {
        overflow -= 0.6f * m_Button->GetComponent<ui::RectTransform>()->rect().height;
    }
    overflow += m_Dialog->rect().height / 2;
    if (overflow < 0 && m_DialogBackground) {
        m_DialogBackground->SetBaseHeight(m_Dialog->rect().height - overflow);
    }
}

engine::Vector2 OnboardingView::DialogPosition() const {
    return m_Dialog ? m_Dialog->anchoredPosition() : engine::Vector2{0, 0};
}

void OnboardingView::SetDialogPosition(engine::Vector2 position) {
    if (m_Dialog) {
        m_Dialog->SetAnchoredPosition(position);
    }
}

// --- Button and taps ------------------------------------------------------------------------------------------

void OnboardingView::MakeCheckmarkButton(bool dialogIsFullscreenInteractable) {
    if (m_Button) {
        if (auto* image = m_Button->GetComponent<ui::Image>()) {
            image->SetSprite(m_CheckmarkButtonSprite);
            // Without a sprite there is no native size to take, so the button keeps the one it
            // has.
            if (m_CheckmarkButtonSprite) {
                image->SetNativeSize();
            }
        }
    }
    if (m_ButtonLabel) {
        m_ButtonLabel->gameObject()->SetActive(false);
    }
    SetButtonVisible(true, dialogIsFullscreenInteractable);
}

void OnboardingView::SetButtonVisible(bool show, bool dialogIsFullscreenInteractable) {
    if (m_Button) {
        m_Button->gameObject()->SetActive(show);
        SetPressable(m_Button.Get(), true);
    }
    SetPressable(m_FullscreenClickable.Get(), dialogIsFullscreenInteractable);
    // Kept in a field and not in the callback, so a delayed callback applies the latest wish and
    // not the one from when it was scheduled.
    m_ShouldFullscreenClickableBeVisible = show && dialogIsFullscreenInteractable;
    if (ui::Button* area = m_FullscreenClickable.Get()) {
        // Drops a delay still pending from an earlier call, which could otherwise switch the area
        // on after the button was hidden.
        tween::Library::Kill(area);
        const engine::Ref<OnboardingView> self(this);
        const auto apply = [self] {
            if (self && self->m_FullscreenClickable) {
                self->m_FullscreenClickable->gameObject()->SetActive(self->m_ShouldFullscreenClickableBeVisible);
            }
        };
        if (show) {
            // A tap anywhere counts only after the player had a moment to read.
            auto delay = DoTween::Sequence(area, kTapAreaSequence);
            delay->AppendInterval(kTapAreaDelaySeconds);
            delay->AppendCallback(area, apply);
        } else {
            // Hiding takes effect at once; only showing waits.
            apply();
        }
    }
    // An active button takes up room under the text, so the height depends on what was just set.
    RecalculateHeight();
}

void OnboardingView::HideButton(bool animated) {
    // Taps go off before the fade, so a button that is fading away can't be pressed.
    SetTapsOn(false);
    m_ShouldFullscreenClickableBeVisible = false;
    const auto finish = [self = engine::Ref<OnboardingView>(this)] {
        if (!self) {
            return;
        }
        if (self->m_Button) {
            self->m_Button->gameObject()->SetActive(false);
            if (auto* image = self->m_Button->GetComponent<ui::Image>()) {
                // The fade left the alpha at 0. It is restored once the button is inactive, so the
                // next SetButtonVisible shows it solid without a flicker here.
                image->SetColor({image->color().r, image->color().g, image->color().b, 1});
            }
        }
        if (self->m_FullscreenClickable) {
            self->m_FullscreenClickable->gameObject()->SetActive(false);
        }
    };
    auto* image = m_Button ? m_Button->GetComponent<ui::Image>() : nullptr;
    if (animated && image != nullptr) {
        tween::DOFade(*image, 0, kButtonFadeSeconds)->SetEase(tween::Ease::InOutCubic).OnComplete(finish);
    } else {
        // With no fade wanted, or no image to fade, the same end state is reached immediately.
        finish();
    }
}

void OnboardingView::CloseOnButtonClick() {
    OnButtonClick.Subscribe([self = engine::Ref<OnboardingView>(this)] {
        if (self) {
            self->Hide(true);
        }
    });
}

void OnboardingView::CloseOnHoleClick() {
    // The handler set before is moved into the new one and runs first, so closing is added to it
    // and doesn't replace it. The Ref is tested afterwards because that handler may have destroyed
    // the view.
    OnHoleClick = [previous = std::move(OnHoleClick), self = engine::Ref<OnboardingView>(this)](HolePunch::Hole& hole) {
        if (previous) {
            previous(hole);
        }
        if (self) {
            self->Hide(true);
        }
    };
}

// Back counts as a press of the button only while the button itself could be pressed. False means
// nothing was done here, as when the box is still opening and taps are off.
bool OnboardingView::HandleBackButtonPressed() {
    ui::Button* button = m_Button.Get();
    if (button == nullptr || !button->enabled() || !button->interactable() ||
        !button->gameObject()->activeInHierarchy()) {
        return false;
    }
    ButtonClick();
    return true;
}

void OnboardingView::ButtonClick() {
    // With a step count of 3 and a start at step 0, three clicks show the texts of steps 1, 2 and
    // 3; a fourth leaves the text as it is. With a count of 0 the step never moves here. Listeners
    // are called last and so find the new step in place.
    if (m_StepCount > 0) {
        const int before = m_CurrentStep++;
        if (before < m_StepCount) {
            ShowTexts();
        }
    }
    OnButtonClick.Invoke();
}

void OnboardingView::HoleClicked(HolePunch::Hole& hole) {
    // The handler runs first, then the two flags are checked one after the other, so one tap can
    // both act as a button click and hide the view.
    if (OnHoleClick) {
        OnHoleClick(hole);
    }
    if (HoleClickIsButtonClick) {
        ButtonClick();
    }
    if (HideOnHoleClick) {
        Hide(true);
    }
}

void OnboardingView::SetTapsOn(bool interactable) {
    if (m_Button) {
        m_Button->SetInteractable(interactable);
    }
    if (m_FullscreenClickable) {
        m_FullscreenClickable->SetInteractable(interactable);
    }
}

// --- Placement and hand ---------------------------------------------------------------------------------------

void OnboardingView::SetAutoPositionDialog(AutoPosition autoPosition) {
    m_AutoPositionDialog = autoPosition;
    // Manual leaves the box where it is. The other modes place it now, and AutoUpdate keeps it in
    // place as the holes move.
    if (autoPosition != AutoPosition::Manual) {
        FindDialogPosition();
    }
}

void OnboardingView::FindDialogPosition() {
    if (!m_HolePunch || !m_Dialog) {
        return;
    }
    const auto [low, high] = m_HolePunch->GetLowestAndHighestY();
    // Both values at zero are taken as having no hole to stand beside, so the box doesn't move.
    if (low == 0 && high == 0) {
        return;
    }
    bool above = m_AutoPositionDialog == AutoPosition::Above;
    if (m_AutoPositionDialog == AutoPosition::Auto) {
        const float middle = m_HolePunch->ScreenYToAnchorY(static_cast<float>(engine::Screen::height() / 2));
        // The box goes to the roomier side: above when the middle of the holes lies in the lower
        // half of the screen, below otherwise.
        above = (low + high) / 2 < middle;
    }
    if (m_DialogBackground) {
        // Comes before the height is read, since the distance to the holes is worked out from it.
        m_DialogBackground->UpdateSizing();
    }
    // The distance from a hole's edge to the centre of the box. For a box 300 high it is 150 + 20
    // = 170, so holes from -100 to 100 put it at 270 or -270.
    const float a = m_Dialog->rect().height / 2 + kBoxGap;
    const engine::Vector2 at = m_Dialog->anchoredPosition();
    m_Dialog->SetAnchoredPosition({at.x, above ? high + a : low - a});
}

void OnboardingView::CreateHand(bool topRight) {
    // The hand is made once; later calls only restart its swing, perhaps towards the other side.
    if (!m_HandParent) {
        m_HandParent = GameObjects::NewChild<ui::RectTransform>(*transform(), "tutorial_hand_parent");
        m_HandParent->SetSizeDelta({0, 0});
        ui::Image* hand = GameObjects::NewImage(*m_HandParent, "tutorial_hand", m_HandSprite);
        // With no sprite to show, the hand gets a fixed size.
        if (!m_HandSprite) {
            hand->rectTransform()->SetSizeDelta({160, 160});
        }
        m_Hand = hand;
    }
    ui::RectTransform* hand = m_Hand->rectTransform();
    // Stops the swing of an earlier call, so that two tweens don't pull at the same position.
    tween::Library::Kill(hand);
    hand->SetLocalScale({kHandScale, kHandScale, kHandScale});
    // The signs of the direction the hand leans in, used for the swing below and again by
    // SetHandPosition.
    m_HandOffset = {topRight ? 1.0f : -1.0f, 1.0f};
    hand->SetAnchoredPosition({0, 0});
    // The hand swings inside its parent while only the parent is moved to follow a hole, so the
    // two movements don't disturb each other.
    tween::DOAnchorPos(*hand, {m_HandOffset.x * kHandSwing, m_HandOffset.y * kHandSwing}, kHandSwingSeconds)
        ->SetEase(tween::Ease::OutQuad)
        .SetLoops(-1, tween::LoopType::Yoyo);
}

void OnboardingView::DestroyHand() {
    if (m_HandParent) {
        tween::Library::Kill(m_Hand.Get());
        engine::Object::Destroy(m_HandParent->gameObject());
    }
    m_HandParent = nullptr;
    m_Hand = nullptr;
}

void OnboardingView::SetHandPosition(engine::Vector2 pos, engine::Vector2 offset) {
    if (m_HandParent) {
        // The direction signs choose the corner: offset {50, 30} from {0, 0} gives {50, 30} for a
        // hand on the right and {-50, 30} for one on the left.
        m_HandParent->SetAnchoredPosition({pos.x + offset.x * m_HandOffset.x, pos.y + offset.y * m_HandOffset.y});
    }
}

void OnboardingView::MoveHandToFirstHole() {
    if (!m_HandParent || !m_HolePunch || m_HolePunch->HoleCount() == 0) {
        return;
    }
    const engine::Rect& r = m_HolePunch->FirstHole().GeneratedViewRect;
    // Centre plus half the size is an upper corner. A hole at {100, 200} that measures 80 by 60
    // has its centre at {140, 230}, and a hand on the right goes to {180, 260}.
    SetHandPosition({r.x + r.width / 2, r.y + r.height / 2}, {r.width / 2, r.height / 2});
}

// --- Showing and hiding ---------------------------------------------------------------------------------------

void OnboardingView::Show(bool animated) {
    m_IsInitialized = true;
    if (animated) {
        // Also makes sure that the fader exists: ShowDialog uses it if present but doesn't create
        // it.
        PrepareShow();
    }
    OnShow.Invoke();
    ShowDialog(animated);
    gameObject()->SetActive(true);
    if (m_HolePunch) {
        m_HolePunch->SetVisible(false);
    }
}

ui::CanvasGroup* OnboardingView::DialogFader() {
    // Looked up at first use; a CanvasGroup already on the box is taken before a new one is added.
    if (!m_DialogFader && m_Dialog) {
        auto* fader = m_Dialog->gameObject()->GetComponent<ui::CanvasGroup>();
        m_DialogFader = fader != nullptr ? fader : m_Dialog->gameObject()->AddComponent<ui::CanvasGroup>();
    }
    return m_DialogFader.Get();
}

void OnboardingView::PrepareShow() {
    if (m_Dialog) {
        m_Dialog->SetLocalScale({kBoxStartScale, kBoxStartScale, kBoxStartScale});
    }
    SetTapsOn(false);
    if (ui::CanvasGroup* fader = DialogFader()) {
        fader->SetEnabled(true);
        fader->SetAlpha(0);
    }
    // The view stays inactive while the OnShow listeners run and the tweens are set up; Show
    // activates it afterwards.
    gameObject()->SetActive(false);
}

void OnboardingView::ShowDialog(bool animated) {
    m_IsInitialized = true;
    if (!m_Dialog) {
        return;
    }
    m_Dialog->gameObject()->SetActive(true);
    // Ends an opening or closing still under way, so old and new tweens don't fight over scale and
    // alpha.
    tween::Library::Kill(m_Dialog.Get());
    if (m_DialogFader) {
        tween::Library::Kill(m_DialogFader.Get());
    }
    if (!animated) {
        m_Dialog->SetLocalScale({1, 1, 1});
        SetTapsOn(true);
        if (m_InputBlocker) {
            m_InputBlocker->SetEnabled(false);
        }
        return;
    }
    // Enabled just while the box grows; the end of the scale tween turns it off and the taps on.
    if (m_InputBlocker) {
        m_InputBlocker->SetEnabled(true);
    }
    const engine::Ref<OnboardingView> self(this);
    // OutBack shoots a little past full size and settles at 1.
    tween::DOScale(*m_Dialog, 1.0f, FadeDuration)->SetEase(tween::Ease::OutBack).OnComplete([self] {
        if (self) {
            self->SetTapsOn(true);
            if (self->m_InputBlocker) {
                self->m_InputBlocker->SetEnabled(false);
            }
        }
    });
    if (ui::CanvasGroup* fader = m_DialogFader.Get()) {
        tween::DOFade(*fader, 1, FadeDuration)->SetEase(tween::Ease::InOutCubic).OnComplete([self] {
            if (self && self->m_DialogFader) {
                self->m_DialogFader->SetEnabled(false);
            }
        });
    }
}

void OnboardingView::Hide(bool animated) {
    if (m_HolePunch) {
        m_HolePunch->LockTargetBounds(true);
    }
    if (m_Button) {
        m_Button->SetInteractable(false);
    }
    if (m_FullscreenClickable) {
        m_FullscreenClickable->gameObject()->SetActive(false);
        m_FullscreenClickable->SetInteractable(false);
    }
    if (m_Dialog) {
        // An opening still running would turn the taps back on when it completes, undoing the
        // lines above.
        tween::Library::Kill(m_Dialog.Get());
    }
    if (m_DialogFader) {
        tween::Library::Kill(m_DialogFader.Get());
    }
    // Raised before the box starts to fade, so the cover's own hide effect runs alongside it.
    OnHide.Invoke();
    // HideDialog returns without calling back when there is no box, so that case finishes
    // directly.
    if (m_Dialog) {
        HideDialog(animated, false, [self = engine::Ref<OnboardingView>(this)] {
            if (self) {
                self->OnHidden();
            }
        });
    } else {
        OnHidden();
    }
}

void OnboardingView::OnHidden() {
    // Without RemoveOnHide the view is only switched off and can be shown again.
    if (RemoveOnHide) {
        engine::Object::Destroy(gameObject());
    } else {
        gameObject()->SetActive(false);
    }
}

void OnboardingView::HideDialog(bool animated, bool keepBlockerActive, std::function<void()> callback) {
    if (m_Button) {
        m_Button->SetInteractable(false);
    }
    // With keepBlockerActive the fullscreen area keeps taking taps while the box is away.
    if (!keepBlockerActive && m_FullscreenClickable) {
        m_FullscreenClickable->SetInteractable(false);
    }
    if (!m_Dialog) {
        return;
    }
    // Here the callback runs before this call returns; in the animated case it runs after the
    // fade.
    if (!animated) {
        m_Dialog->gameObject()->SetActive(false);
        if (callback) {
            callback();
        }
        return;
    }
    FadeOutBox(false, std::move(callback));
}

// The box shrinks a little as it fades out; unless it is to stay active it is then switched off.
void OnboardingView::FadeOutBox(bool stayActive, std::function<void()> callback) {
    // Needs m_Dialog, without which there is no fader; both callers return before this when it is
    // missing.
    ui::CanvasGroup* fader = DialogFader();
    fader->SetEnabled(true);
    auto sequence = DoTween::Sequence(m_Dialog.Get(), kHideDialogSequence);
    auto shrink = tween::DOScale(*m_Dialog, kBoxStartScale, FadeDuration);
    shrink->SetEase(tween::Ease::OutCubic);
    sequence->Append(shrink);
    // Joined to the shrink, so both run together for FadeDuration and the callback comes after
    // them.
    sequence->Join(tween::DOFade(*fader, 0, FadeDuration));
    sequence->AppendCallback(m_Dialog.Get(), [self = engine::Ref<OnboardingView>(this), stayActive,
                                              callback = std::move(callback)] {
        // A box that stays active keeps its fader on at alpha 0 and so remains invisible. The
        // callback below runs in either case, even if the view is gone, so it must test the view
        // itself.
        if (self && self->m_Dialog && !stayActive) {
            if (self->m_DialogFader) {
                self->m_DialogFader->SetEnabled(false);
            }
            self->m_Dialog->gameObject()->SetActive(false);
        }
        if (callback) {
            callback();
        }
    });
}

void OnboardingView::TempHide(bool stayActive, float duration, std::function<void()> onHidden,
                              std::function<void()> onContinue) {
    if (m_Button) {
        m_Button->SetInteractable(false);
    }
    // The cover fades through a CanvasGroup, added when it has none, at the same time as the box.
    if (HolePunch* cover = m_HolePunch.Get()) {
        auto* group = cover->gameObject()->GetComponent<ui::CanvasGroup>();
        group = group != nullptr ? group : cover->gameObject()->AddComponent<ui::CanvasGroup>();
        tween::DOFade(*group, 0, HolePunch::kFadeSeconds);
    }
    // Without a box neither callback is called.
    if (!m_Dialog) {
        return;
    }
    const engine::Ref<OnboardingView> self(this);
    FadeOutBox(stayActive, [self, duration, onHidden = std::move(onHidden), onContinue = std::move(onContinue)] {
        if (onHidden) {
            onHidden();
        }
        if (!self) {
            return;
        }
        // Tied to the view, so that OnDestroy ends the wait. After the duration the cover and the
        // box come back, and onContinue is called once the reopening has begun, not when it is
        // complete.
        auto wait = DoTween::Sequence(self.Get(), kTempHideSequence);
        wait->AppendInterval(duration);
        wait->AppendCallback(self.Get(), [self, onContinue] {
            if (!self) {
                return;
            }
            if (self->m_HolePunch) {
                self->m_HolePunch->SetVisible(true);
            }
            self->ShowDialog(true);
            if (onContinue) {
                onContinue();
            }
        });
    });
}

void OnboardingView::DoLooneyTunes(bool doLT) {
    // All three subscriptions are dropped first, so calling this repeatedly doesn't stack effects
    // and just one hide effect remains: the plain fade or the iris.
    OnShow.Unsubscribe(m_IrisShow);
    OnHide.Unsubscribe(m_IrisHide);
    OnHide.Unsubscribe(m_DefaultHide);
    const engine::Ref<OnboardingView> self(this);
    if (!doLT) {
        m_DefaultHide = OnHide.Subscribe([self] {
            if (self && self->m_HolePunch) {
                self->m_HolePunch->Fade(true);
            }
        });
        return;
    }
    // DeactivateOnHide is read when the event fires, so a change made after this call still
    // counts.
    m_IrisShow = OnShow.Subscribe([self] {
        if (self && self->m_HolePunch) {
            self->m_HolePunch->LooneyTunes(true, true, self->DeactivateOnHide, HolePunch::kShowSeconds);
        }
    });
    m_IrisHide = OnHide.Subscribe([self] {
        if (self && self->m_HolePunch) {
            self->m_HolePunch->LooneyTunes(false, false, self->DeactivateOnHide, HolePunch::kHideSeconds);
        }
    });
}

bool OnboardingView::IsDialogVisible() const {
    // Without a fader an active view counts as visible. A box that is fading out counts until its
    // alpha reaches 0.
    return gameObject()->activeInHierarchy() && (!m_DialogFader || m_DialogFader->alpha() > 0);
}

void OnboardingView::EndTutorial(OnboardingView* tutorial, std::string_view tutorialID) {
    // The flag is cleared only if this tutorial is the active one, and that happens even when the
    // view is already null.
    if (UIController::IsOnboardingActive(tutorialID)) {
        UIController::SetOnboardingActive(false, tutorialID);
    }
    if (tutorial != nullptr) {
        tutorial->Hide(true);
    }
}

// --- The check of every few frames ----------------------------------------------------------------------------

void OnboardingView::Update() {
    const int frame = m_FrameSkipper++;
    // A setting of 5 runs the check when the counter is at 0, 5, 10 and so on; 0 or less turns the
    // checks off.
    if (AutoUpdateEveryFrame > 0 && frame % AutoUpdateEveryFrame == 0) {
        AutoUpdate();
    }
}

void OnboardingView::AutoUpdate() {
    if (HolePunch* cover = m_HolePunch.Get()) {
        // With no active target left, the view hides if it is set to; otherwise the box and the
        // hand stay where they were.
        if (!cover->HasActiveTargets()) {
            if (DeactivateOnHide) {
                Hide(false);
            }
            return;
        }
        // The holes are brought up to date first, because the box and the hand are placed by them.
        cover->UpdateLayouts(true);
    }
    if (m_AutoPositionDialog != AutoPosition::Manual) {
        FindDialogPosition();
    }
    MoveHandToFirstHole();
}

void OnboardingView::OnDestroy() {
    // The wait of TempHide belongs to the view, while the tweens of the box and its fader belong
    // to those objects, so each target is killed by itself.
    tween::Library::Kill(this);
    for (const void* target : {static_cast<const void*>(m_Dialog.Get()), static_cast<const void*>(m_DialogFader.Get()),
                               static_cast<const void*>(m_Hand.Get())}) {
        if (target != nullptr) {
            tween::Library::Kill(target);
        }
    }
}
