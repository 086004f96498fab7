#include "Progression/NewActivityPopup.h"

#include <utility>

#include "Data/Journey/PlayerTask.h"
#include "Data/Journey/TaskData.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Localization/Localization.h"
#include "Platform/Tween/UITweens.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Progression/NewActivityPopupNodes.h"
#include "Progression/TaskListManager.h"
#include "UI/UIController.h"
#include "Utilities/DoTween.h"
#include "Utilities/Lockable.h"
#include "Utilities/SpriteProvider.h"
#include "Utilities/TMP_Texts.h"

namespace {

constexpr float kSlideSeconds = 0.3F;
constexpr float kIconRiseSeconds = 1.0F;
constexpr float kBodyRiseSeconds = 1.2F;

ui::RectTransform* RectOf(const engine::Component* part) {
    return part != nullptr ? part->gameObject()->GetComponent<ui::RectTransform>() : nullptr;
}

// The part's rectangle `RiseFrom` below its place, transparent; the returned tweens bring it back and in.
void RiseIn(tween::Sequence& sequence, ui::Graphic* part, float seconds) {
    ui::RectTransform* rect = RectOf(part);
    if (rect == nullptr) {
        return;
    }
    const engine::Vector2 place = rect->anchoredPosition();
    rect->SetAnchoredPosition({place.x, place.y - NewActivityPopup::RiseFrom});
    part->SetColor({part->color().r, part->color().g, part->color().b, 0.0F});
    sequence.Join(tween::DOAnchorPos(*rect, place, seconds));
    sequence.Join(tween::DOFade(*part, 1.0F, seconds));
}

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
        m_CloseButton->onClick().RemoveAllListeners();
        m_CloseButton->onClick().AddListener([this] { OnClickClose(); });
    }
}

// A popup destroyed before its close ended must not keep the whole screen blocked.
void NewActivityPopup::OnDestroy() {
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
        if (icon != nullptr) {
            m_ActivityIcon->SetSprite(engine::Ref<ui::Sprite>(icon));
        }
        m_ActivityIcon->gameObject()->SetActive(true);
    }
    if (m_CanvasGroup) {
        m_CanvasGroup->SetAlpha(1.0F);
    }
    if (m_Panel) {
        m_Panel->SetActive(true);
    }
    auto open = DoTween::Sequence(this, "NewActivityPopup.OpenPanel", TweenComplete::Kill);
    // Both start at their places lowered, so the slide-in of the header and the rise begin together.
    SlideY(*open, m_Header.Get(), m_HeaderPosIn);
    SlideY(*open, RectOf(m_CloseButton.Get()), m_ClosePosIn);
    RiseIn(*open, m_ActivityIcon.Get(), kIconRiseSeconds);
    RiseIn(*open, m_BodyText.Get(), kBodyRiseSeconds);
    open->SetEase(tween::Ease::OutCubic);
    DoTween::SkipFrame(open);
}

void NewActivityPopup::ShowHeaderAndButton(bool show) {
    auto slide = DoTween::Sequence(this, "NewActivityPopup.HeaderAndButton", TweenComplete::Kill);
    SlideY(*slide, m_Header.Get(), show ? m_HeaderPosIn : m_HeaderPosOut);
    SlideY(*slide, RectOf(m_CloseButton.Get()), show ? m_ClosePosIn : m_ClosePosOut);
}

// The quest's section has no icon of its own to fly into yet: the header and the button slide away while
// the list opens again under the popup, and the popup goes once the callback has run.
void NewActivityPopup::OnClickClose() {
    UIController* hub = UIController::Instance();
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
        if (UIController* owner = UIController::Instance(); owner != nullptr && owner->TaskList) {
            owner->TaskList->Open(false, false);
        }
        ShowHeaderAndButton(false);
    });
    close->AppendInterval(CloseSeconds);
    close->AppendCallback(this, [this] {
        if (m_OnCloseCallback) {
            std::exchange(m_OnCloseCallback, nullptr)();
        }
        m_AnimationBlocker->Unlock();
        engine::Object::Destroy(gameObject());
    });
    close->SetEase(tween::Ease::OutCubic);
    DoTween::SkipFrame(close);
}
