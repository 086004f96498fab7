/*
 * Fills a news popup from its configuration and runs its opening and closing. Initialize walks the
 * template's parts and gives each its translated term or its entry in the body, which
 * InitializeWith turns into visibility or content. Show then brings the popup to the front, fades
 * it in and waits for the button. Close only moves the popup's holder back and leaves the popup in
 * place, so removing it is the caller's task. The body background is settled later, in the first
 * Update after Initialize.
 */
#include "UI/NewsScreenView.h"

#include <nlohmann/json.hpp>

#include "Data/Config/LTNewsItem.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Localization/Localization.h"
#include "Platform/Tween/UITweens.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Progression/RewardSequence.h"
#include "UI/UIController.h"
#include "Utilities/LVAddressables.h"

namespace {

std::string TranslationOr(const std::string& term, std::string fallback) {
    std::string translation;
    return loc::Localization::TryGetTranslation(term, translation) ? translation : std::move(fallback);
}

}  // namespace

void InitializeByJsonObject::InitializeWith(const serial::Json& value) {
    // A bool only switches the object and leaves the template's own content in place.
    if (value.is_boolean()) {
        gameObject()->SetActive(value.get<bool>());
        return;
    }
    // The type test must come first, since get_ref throws when the value is not a string. An empty
    // text falls through to the template's default, as a number or a missing entry does.
    if (value.is_string() && !value.get_ref<const std::string&>().empty()) {
        gameObject()->SetActive(true);
        Initialize(value.get<std::string>());
        return;
    }
    gameObject()->SetActive(m_DefaultVisible);
}

void InitializeTextByJsonObject::Initialize(const std::string& value) {
    if (auto* text = GetComponent<ui::Text>()) {
        // The inner lookup runs first and serves as the fallback of the outer one. For "sale" the
        // order of preference is the term "News/sale", the term "sale", then the word itself.
        text->SetText(TranslationOr("News/" + value, TranslationOr(value, value)));
    }
}

void InitializeImageByJsonObject::Initialize(const std::string& value) {
    auto* image = GetComponent<ui::Image>();
    if (image == nullptr) {
        return;
    }
    ui::Sprite* sprite = LVAddressables::LoadAssetSprite("NewsImages/" + value, false);
    if (sprite == nullptr) {
        sprite = LVAddressables::LoadAssetSprite(value, false);
    }
    if (sprite != nullptr || m_CanAssignNullImage) {
        image->SetSprite(engine::Ref<ui::Sprite>(sprite));
    }
}

void InitializeDateByJsonObject::Initialize(const std::string& value) {
    if (auto* text = GetComponent<ui::Text>()) {
        text->SetText(value);
    }
}

ui::RectTransform* NewsScreenView::NewsImage() const { return m_MainImage.Get(); }

// The term "News/" + id + "_" + the part's name wins over the body, so that a news can be translated
// without changing its configuration.
void NewsScreenView::Initialize(const LTNewsItem& newsData) {
    const serial::Json& body = newsData.GetLocalizedBody();
    // A default JSON value is null, neither bool nor string, so a part without an entry gets its
    // default visibility.
    static const serial::Json kMissing;
    for (InitializeByJsonObject* part : GetComponentsInChildren<InitializeByJsonObject>(true)) {
        const std::string& name = part->gameObject()->name();
        std::string translation;
        auto* text = part->GetComponent<ui::Text>();
        // Only parts with a label can be overridden: for the id "sale1" and a part named "Title"
        // the term is "News/sale1_Title". The part then skips InitializeWith, so its visibility
        // stays as the template has it.
        if (text != nullptr && loc::Localization::TryGetTranslation("News/" + newsData.id + "_" + name, translation)) {
            text->SetText(translation);
            continue;
        }
        const bool has = body.is_object() && body.contains(name);
        part->InitializeWith(has ? body.at(name) : kMissing);
    }
    // Leaves the background to Update, since it depends on the body text's final state.
    checkBodyBackground_ = true;
}

void NewsScreenView::Show(std::function<void(NewsScreenView&)> onClose) {
    // The template needs its button for the chain to go on, since `onClose` is called from nowhere
    // else.
    if (m_Button) {
        m_Button->onClick().RemoveAllListeners();
        m_Button->onClick().AddListener([this, onClose = std::move(onClose)] {
            m_Button->onClick().RemoveAllListeners();
            if (onClose) {
                onClose(*this);
            }
        });
    }
    // The parent is the holder shared by the popups, so the popup rises above the holder's
    // siblings.
    transform()->parent()->SetAsLastSibling();
    if (m_ParentObject) {
        m_ParentObject->SetActive(true);
    }
    auto* group = GetComponent<ui::CanvasGroup>();
    if (group == nullptr) {
        group = gameObject()->AddComponent<ui::CanvasGroup>();
    }
    // Set before the sequence starts, so that the popup is not visible at full strength ahead of
    // its fade.
    group->SetAlpha(0.0F);
    tween::SequencePtr open = tween::NewSequence();
    open->SetId(OpenSequenceId);
    open->AppendInterval(0.0F);
    open->Append(tween::DOFade(*group, 1.0F, FadeInSeconds));
}

tween::SequencePtr NewsScreenView::Close(RewardSequence* rwSeq) {
    engine::Transform* holder = transform()->parent();
    UIController* hub = UIController::Instance();
    engine::Transform* behind = rwSeq != nullptr ? rwSeq->transform()
                                : hub != nullptr && hub->TopBar ? hub->TopBar->transform()
                                                                : nullptr;
    // Sibling indices compare only under the same parent. With the top bar at 3 and the holder at
    // 7, the holder takes 3 and the bar moves on to 4, in front of it.
    if (holder != nullptr && behind != nullptr && behind->parent() == holder->parent()) {
        holder->SetSiblingIndex(behind->GetSiblingIndex());
    }
    tween::SequencePtr close = tween::NewSequence();
    close->SetId(CloseSequenceId);
    return close;
}

void NewsScreenView::Update() {
    if (checkBodyBackground_) {
        // Cleared at once, so the check runs once for each Initialize and not every frame.
        checkBodyBackground_ = false;
        ShowBodyBackgroundWhenThereIsBody();
    }
}

void NewsScreenView::ShowBodyBackgroundWhenThereIsBody() {
    if (m_BodyText && m_BodyTextBackground) {
        // The label's own active flag counts as well as its text, so a body hidden by a false
        // entry takes its background with it.
        const bool hasBody = m_BodyText->gameObject()->activeSelf() && !m_BodyText->text().empty();
        m_BodyTextBackground->gameObject()->SetActive(hasBody);
    }
}
