/*
 * Builds a floating message from a template and animates it with tweens. CreateFloater copies the
 * template, sets position, scale, colour and text, then starts the rise and the punch, so both
 * start from the values set there. Methods that can change the label's measure end in
 * ResizeBackdrop, which does nothing while the backdrop is inactive. The label and the backdrop
 * are optional, and the methods test them before use.
 */
#include "UI/TextFloater.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "Platform/Assets/Addressables.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Tween/TransformTweens.h"
#include "Utilities/DoTween.h"
#include "Utilities/TMP_Texts.h"

namespace {

constexpr float kPunchDuration = 0.6F;
constexpr int kPunchVibrato = 1;
constexpr float kPunchElasticity = 1.0F;

}  // namespace

TextFloater* TextFloater::CreateFloater(TextFloater* floaterPrefab, engine::Transform* parent, engine::Vector2 position,
                                        const std::string& textId, float scale, engine::Color color, bool backdrop,
                                        float floatHeight, const std::string& animationID, float duration,
                                        float fadeDuration, float punchScale) {
    if (floaterPrefab == nullptr) {
        return nullptr;
    }
    engine::GameObject* instance = assets::Addressables::Instantiate(floaterPrefab->gameObject(), parent, false);
    auto* floater = instance != nullptr ? instance->GetComponent<TextFloater>() : nullptr;
    if (floater == nullptr) {
        return nullptr;
    }
    // Must come before FloatUp, which takes the current position as the start of the rise.
    instance->transform()->SetPosition(engine::Vector3(position.x, position.y, 0.0F));
    instance->transform()->SetLocalScale(engine::Vector3(scale, scale, scale));
    floater->SetColor(color);
    if (!textId.empty()) {
        floater->SetTermCallback(textId);
    }
    if (duration > 0.0F) {
        floater->FloatUp(animationID, floatHeight, duration, fadeDuration);
    }
    if (backdrop) {
        floater->EnableBackdrop();
    }
    floater->Punch(punchScale);
    return floater;
}

ui::RectTransform* TextFloater::LabelTransform() const {
    return m_Label ? m_Label->gameObject()->GetComponent<ui::RectTransform>() : nullptr;
}

void TextFloater::SetColor(engine::Color color) {
    if (m_Label) {
        m_Label->SetColor(color);
    }
}

// The backdrop follows the text in every language.
void TextFloater::SetTermCallback(std::string term) {
    if (!m_Label) {
        return;
    }
    // The callback can run long after this call, so it holds a Ref and looks the floater and its
    // label up again instead of keeping a raw pointer.
    const engine::Ref<TextFloater> self(this);
    TMP_Texts::LocalizeCallback(*m_Label, [self, term = std::move(term)] {
        if (TextFloater* floater = self.Get(); floater && floater->m_Label) {
            TMP_Texts::SetTerm(*floater->m_Label, term);
            floater->ResizeBackdrop();
        }
    });
}

void TextFloater::LoopColorFade(engine::Color color, float frequency) {
    if (m_Label) {
        DoTween::YoyoLoop(DoTween::DoColor(m_Label.Get(), color, frequency));
    }
}

void TextFloater::SetFormattedTerm(std::string term, std::int64_t amount) {
    if (!m_Label) {
        return;
    }
    auto args = std::make_shared<TMP_Texts::Args>(TMP_Texts::Args{engine::text::FormatArg(amount)});
    TMP_Texts::FormatTermCallback(*m_Label, std::move(term), std::move(args));
    ResizeBackdrop();
}

void TextFloater::SetSize(float fontSize) {
    if (m_Label) {
        m_Label->SetFontSize(fontSize);
    }
    ResizeBackdrop();
}

void TextFloater::SetHorizontalAlignment(ui::Text::HorizontalAlignment alignment) {
    if (m_Label) {
        m_Label->SetHorizontalAlignment(alignment);
    }
    ResizeBackdrop();
}

void TextFloater::SetVerticalAlignment(ui::Text::VerticalAlignment alignment) {
    if (m_Label) {
        m_Label->SetVerticalAlignment(alignment);
    }
    ResizeBackdrop();
}

void TextFloater::SetText(std::string localizedText) {
    if (m_Label) {
        m_Label->SetText(std::move(localizedText));
    }
    ResizeBackdrop();
}

void TextFloater::FloatUp(const std::string& animationID, float height, float duration, float fadeDuration) {
    engine::Transform& self = *transform();
    const engine::Vector3 start = self.position();
    // The sequence is owned by this floater; its callback uses the raw this pointer.
    auto sequence = DoTween::Sequence(this, animationID, TweenComplete::LeaveAlone);
    auto rise = tween::DOMove(self, engine::Vector3(start.x, start.y + height, start.z), duration);
    rise->SetEase(tween::Ease::OutCirc);
    sequence->Append(rise);
    // Appended right after the rise, so the object is destroyed at `duration`. The fades below are
    // inserted at absolute times and run alongside the rise.
    sequence->AppendCallback(this, [this] { engine::Object::Destroy(gameObject()); });
    if (fadeDuration > 0.0F) {
        // With a duration of 2 and a fade of 1 the fade starts at 1 and ends together with the
        // rise. A fade longer than the rise starts at 0 instead of at a negative time.
        const float fadeStart = std::max(0.0F, duration - fadeDuration);
        if (m_Label) {
            sequence->Insert(fadeStart, DoTween::DoFade(m_Label.Get(), 0.0F, fadeDuration));
        }
        if (m_Backdrop) {
            sequence->Insert(fadeStart, DoTween::DoFade(m_Backdrop.Get(), 0.0F, fadeDuration));
        }
    }
}

void TextFloater::Punch(float deltaScale) {
    // A punch swings the scale out by deltaScale and back to where it began, so the object's scale
    // has to be set before this call.
    tween::DOPunchScale(*transform(), engine::Vector3(deltaScale, deltaScale, deltaScale), kPunchDuration,
                        kPunchVibrato, kPunchElasticity);
}

void TextFloater::EnableBackdrop() {
    if (m_Backdrop) {
        // Activation comes first because ResizeBackdrop skips an inactive backdrop.
        m_Backdrop->gameObject()->SetActive(true);
    }
    ResizeBackdrop();
}

void TextFloater::ResizeBackdrop() {
    if (!m_Backdrop || !m_Backdrop->gameObject()->activeSelf() || !m_Label) {
        return;
    }
    if (auto* rect = m_Backdrop->gameObject()->GetComponent<ui::RectTransform>()) {
        // A label preferring 300 by 40 gives 500 by 190 with a Padding of 100. A size delta equals
        // the real size only while the anchors coincide.
        rect->SetSizeDelta({m_Label->preferredWidth() + 2.0F * Padding, m_Label->preferredHeight() + 1.5F * Padding});
    }
}
