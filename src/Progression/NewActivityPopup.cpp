/*
 * Runs a quest announcement from creation to removal. Show makes the popup and hands over to Go,
 * which fills in text and icon and plays the opening. The close tap locks input, reopens the task
 * list and sends the icon into the quest's section; after that the stored callback runs and the
 * popup destroys itself. The timing rests on FlyIconIntoSection returning the length of its
 * flight, with 0 meaning no flight. m_QuestId, set in Go, is what finds the section, so Go has to
 * run before a close.
 */
#include "Progression/NewActivityPopup.h"

#include <utility>

#include "Data/Journey/PlayerTask.h"
#include "Data/Journey/TaskData.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Localization/Localization.h"
#include "Platform/Tween/Sequence.h"
#include "Platform/Tween/TransformTweens.h"
#include "Platform/Tween/UITweens.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Progression/NewActivityPopupNodes.h"
#include "Progression/TaskListManager.h"
#include "Progression/TaskListSection.h"
#include "UI/SafeArea.h"
#include "UI/UIController.h"
#include "Utilities/DoTween.h"
#include "Utilities/Lockable.h"
#include "Utilities/SpriteProvider.h"
#include "Utilities/TMP_Texts.h"

namespace {

constexpr float kSlideSeconds = 0.3F;
constexpr float kIconRiseSeconds = 1.0F;
constexpr float kBodyRiseSeconds = 1.2F;
// From here on the values shape the icon's flight: the wait ends at 0.3 s, the fade at 0.65, the
// lift at 0.8, the pause at 1.0 and the jump at 1.5, which equals FlightSeconds. That constant is
// separate and has to be kept in step by hand. The fade runs beside the lift, so it lengthens the
// total only when it exceeds 0.5 s.
constexpr float kBeforeFlightSeconds = 0.3F;
constexpr float kPopupFadeSeconds = 0.35F;
constexpr float kIconLift = 250.0F;
constexpr float kIconLiftSeconds = 0.5F;
constexpr float kIconLiftScale = 1.2F;
constexpr float kBeforeJumpSeconds = 0.2F;
constexpr float kJumpPower = 160.0F;
constexpr float kJumpSeconds = 0.5F;
constexpr float kIconLandScale = 0.4F;
constexpr float kLandPunch = 0.7F;
constexpr float kLandPunchSeconds = 0.2F;

// Null in gives null out, so an unbound part can be passed straight on to SlideY, which skips it.
ui::RectTransform* RectOf(const engine::Component* part) {
    return part != nullptr ? part->gameObject()->GetComponent<ui::RectTransform>() : nullptr;
}

// The part's rectangle `RiseFrom` below its place, transparent; the returned tweens bring it back and in.
void RiseIn(tween::Sequence& sequence, ui::Graphic* part, float seconds) {
    ui::RectTransform* rect = RectOf(part);
    if (rect == nullptr) {
        return;
    }
    // The current position is taken as the goal, so it is read before the part is lowered. An icon
    // placed at y 220 starts at 20 and rises back to 220.
    const engine::Vector2 place = rect->anchoredPosition();
    rect->SetAnchoredPosition({place.x, place.y - NewActivityPopup::RiseFrom});
    // Only the alpha is cleared; the tint is kept for the fade back to 1.
    part->SetColor({part->color().r, part->color().g, part->color().b, 0.0F});
    sequence.Join(tween::DOAnchorPos(*rect, place, seconds));
    sequence.Join(tween::DOFade(*part, 1.0F, seconds));
}

// Starts from wherever the rectangle is now and keeps its x. Being joined, slides added one after
// another play at the same time.
void SlideY(tween::Sequence& sequence, ui::RectTransform* rect, float y) {
    if (rect == nullptr) {
        return;
    }
    auto slide = tween::DOAnchorPos(*rect, {rect->anchoredPosition().x, y}, kSlideSeconds);
    slide->SetEase(tween::Ease::OutCubic);
    sequence.Join(slide);
}

}  // namespace

NewActivityPopup::NewActivityPopup() = default;

NewActivityPopup::~NewActivityPopup() = default;

// When no popup can be made the callback is dropped without being run, so a caller that waits for
// it has to test the result for nullptr.
NewActivityPopup* NewActivityPopup::Show(const std::shared_ptr<PlayerTask>& task, std::function<void()> callback) {
    UIController* hub = UIController::Instance();
    engine::GameObject* made = hub != nullptr && task != nullptr ? hub->Make(kNewActivityPopup) : nullptr;
    NewActivityPopup* popup = made != nullptr ? made->GetComponent<NewActivityPopup>() : nullptr;
    if (popup != nullptr) {
        popup->Go(task, std::move(callback));
    }
    return popup;
}

void NewActivityPopup::Awake() {
    if (m_CloseButton) {
        // Cleared first, so that one tap leads to one OnClickClose.
        m_CloseButton->onClick().RemoveAllListeners();
        m_CloseButton->onClick().AddListener([this] { OnClickClose(); });
    }
}

// A popup destroyed before its close ended must not keep the whole screen blocked, nor leave its icon flying.
void NewActivityPopup::OnDestroy() {
    // During the flight the icon hangs under the safe area and would outlive the popup. Before it,
    // the icon goes with the popup; after it, the landing has already destroyed it.
    if (m_IconFlying && m_ActivityIcon) {
        engine::Object::Destroy(m_ActivityIcon->gameObject());
    }
    if (m_AnimationBlocker) {
        m_AnimationBlocker->Unlock();
    }
}

void NewActivityPopup::Go(const std::shared_ptr<PlayerTask>& task, std::function<void()> callback) {
    m_OnCloseCallback = std::move(callback);
    m_QuestId = task != nullptr && task->Task != nullptr ? task->Task->questTaskId : std::string();
    ui::Sprite* icon = task != nullptr ? SpriteProvider::FindInAtlas(task->BarIcon(), SpriteProvider::task_icons, true)
                                       : nullptr;
    // A quest the texts do not name keeps the popup's own words rather than an empty body.
    const std::string body = m_QuestId.empty() ? std::string() : TaskData::GetQuestLocalizationTerm(m_QuestId);
    if (m_BodyText && loc::Localization::GetTranslation(body).has_value()) {
        TMP_Texts::SetTermCallback(*m_BodyText, body);
    }
    if (m_ActivityIcon) {
        // Without a sprite the icon keeps the picture it had.
        if (icon != nullptr) {
            m_ActivityIcon->SetSprite(engine::Ref<ui::Sprite>(icon));
        }
        m_ActivityIcon->gameObject()->SetActive(true);
    }
    if (m_CanvasGroup) {
        m_CanvasGroup->SetAlpha(1.0F);
    }
    // The template leaves the panel inactive, and the header, icon, text and button all hang below
    // it.
    if (m_Panel) {
        m_Panel->SetActive(true);
    }
    auto open = DoTween::Sequence(this, "NewActivityPopup.OpenPanel", TweenComplete::Kill);
    // Both start at their places lowered, so the slide-in of the header and the rise begin together.
    SlideY(*open, m_Header.Get(), m_HeaderPosIn);
    SlideY(*open, RectOf(m_CloseButton.Get()), m_ClosePosIn);
    RiseIn(*open, m_ActivityIcon.Get(), kIconRiseSeconds);
    RiseIn(*open, m_BodyText.Get(), kBodyRiseSeconds);
    // Eases the sequence as a whole, on top of the OutCubic that SlideY gives the header and the
    // button.
    open->SetEase(tween::Ease::OutCubic);
    DoTween::SkipFrame(open);
}

// Hiding takes the header from 570 up to 1300 and the button from 170 down to -255; showing goes
// the other way.
void NewActivityPopup::ShowHeaderAndButton(bool show) {
    auto slide = DoTween::Sequence(this, "NewActivityPopup.HeaderAndButton", TweenComplete::Kill);
    SlideY(*slide, m_Header.Get(), show ? m_HeaderPosIn : m_HeaderPosOut);
    SlideY(*slide, RectOf(m_CloseButton.Get()), show ? m_ClosePosIn : m_ClosePosOut);
}

// The list opens again under the popup, now with the quest; the quest's icon flies from the popup into the
// quest's section, or without an icon to fly the header and the button slide away. The popup goes once the
// callback has run.
void NewActivityPopup::OnClickClose() {
    UIController* hub = UIController::Instance();
    // m_Closing is set only past this test: without a list the tap does nothing and can be
    // repeated, while during a close further taps are ignored.
    if (hub == nullptr || !hub->TaskList || m_Closing) {
        return;
    }
    m_Closing = true;
    if (!m_AnimationBlocker) {
        m_AnimationBlocker = UIController::AnimationBlocker();
    }
    m_AnimationBlocker->Lock("NewActivityPopup");
    auto close = DoTween::Sequence(this, "NewActivityPopup.OnClickClose", TweenComplete::Kill);
    close->AppendCallback(this, [this] {
        float flight = 0.0F;
        // Fetched again because this runs later than the tap, when the hub or its list may be
        // gone. The flight then stays 0 and the popup still closes.
        if (UIController* owner = UIController::Instance(); owner != nullptr && owner->TaskList) {
            owner->TaskList->Open(false, false);
            flight = FlyIconIntoSection(*owner, *owner->TaskList);
        }
        if (flight <= 0.0F) {
            ShowHeaderAndButton(false);
        }
        auto end = DoTween::Sequence(this, "NewActivityPopup.Closed", TweenComplete::Kill);
        // With a flight this waits 1.5 + 0.65 = 2.15 s; without one 0.65 s, enough for the 0.3 s
        // slide to end.
        end->AppendInterval(flight + CloseSeconds);
        end->AppendCallback(this, [this] {
            if (m_OnCloseCallback) {
                // The member is emptied before the call, so the callback cannot run a second time.
                std::exchange(m_OnCloseCallback, nullptr)();
            }
            m_AnimationBlocker->Unlock();
            engine::Object::Destroy(gameObject());
        });
    });
    DoTween::SkipFrame(close);
}

// The popup's icon leaves the popup for the safe area, rises and grows while the popup fades, then jumps into
// the section's own icon, which takes its place with a punch as the section's shine sweeps over it.
float NewActivityPopup::FlyIconIntoSection(UIController& hub, TaskListManager& list) {
    // Comes first because the section icon's position is read below as the landing point.
    list.ScrollToSectionOrTaskWithName(m_QuestId);
    engine::Ref<QuestTaskListSection> section(list.GetQuestSection(m_QuestId));
    engine::Ref<ui::Image> target(section ? section->ItemIcon() : nullptr);
    ::SafeArea* area = hub.SafeArea();
    // Tested before anything is changed, so returning 0 leaves both icons as they were.
    if (!target || !m_ActivityIcon || area == nullptr || !area->rectTransform) {
        return 0.0F;
    }
    // A section whose quest has no icon picture keeps its icon hidden after the landing too.
    const bool targetShown = target->gameObject()->activeSelf();
    engine::Ref<ui::Image> icon = m_ActivityIcon;
    // Passing true keeps the icon's place on screen. Outside the popup it also escapes the canvas
    // group's fade.
    icon->transform()->SetParent(area->rectTransform.Get(), true);
    m_IconFlying = true;
    target->gameObject()->SetActive(false);
    // Hides the section's content until the popup has faded; the callback at 0.8 s brings it back.
    if (section->Fader) {
        section->Fader->SetAlpha(0.0F);
    }
    auto flight = DoTween::Sequence(this, "NewActivityPopup.IconFlight", TweenComplete::Kill);
    flight->AppendInterval(kBeforeFlightSeconds);
    if (m_CanvasGroup) {
        flight->Append(tween::DOFade(*m_CanvasGroup, 0.0F, kPopupFadeSeconds));
    }
    if (ui::RectTransform* rect = RectOf(icon.Get())) {
        // Insert starts the lift together with the fade. The position is read after the
        // reparenting, since anchored coordinates count from the new parent.
        flight->Insert(kBeforeFlightSeconds,
                       tween::DOAnchorPos(*rect, rect->anchoredPosition() + engine::Vector2{0.0F, kIconLift},
                                          kIconLiftSeconds));
    }
    flight->Insert(kBeforeFlightSeconds, tween::DOScale(*icon->transform(), kIconLiftScale, kIconLiftSeconds));
    flight->AppendCallback(this, [section] {
        // Tested again, as the section may have gone since the sequence was built.
        if (section) {
            if (section->Fader) {
                section->Fader->SetAlpha(1.0F);
            }
            section->RevealNewQuest();
        }
    });
    flight->AppendInterval(kBeforeJumpSeconds);
    // The landing point is fixed here, while the sequence is built, so the list has to stay where
    // it was scrolled until the icon lands.
    auto jump = tween::DOJump(*icon->transform(), target->transform()->position(), kJumpPower, 1, kJumpSeconds);
    jump->SetEase(tween::Ease::OutCubic);
    flight->Append(jump);
    flight->Join(tween::DOScale(*icon->transform(), kIconLandScale, kJumpSeconds));
    flight->AppendCallback(this, [this, icon, target, targetShown] {
        // Cleared before the icon is destroyed, so that OnDestroy leaves it alone.
        m_IconFlying = false;
        if (icon) {
            engine::Object::Destroy(icon->gameObject());
        }
        if (target) {
            target->gameObject()->SetActive(targetShown);
            tween::DOPunchScale(*target->transform(), {kLandPunch, kLandPunch, kLandPunch}, kLandPunchSeconds, 10,
                                1.0F);
        }
    });
    return flight->Duration();
}
