#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Platform/Engine/Object.h"
#include "Platform/Engine/Script.h"
#include "Platform/Json/JsonFwd.h"
#include "Platform/Tween/Sequence.h"

class LTNewsItem;
class RewardSequence;
namespace engine {
class GameObject;
}
namespace ui {
class Button;
class RectTransform;
class Text;
}  // namespace ui

// A part of a news template that takes its content from the news's body, by its object's name: a bool hides
// or shows it, a text fills it, anything else leaves it as the template shows it by default.
class InitializeByJsonObject : public engine::Script {
public:
    bool m_DefaultVisible = true;

    void InitializeWith(const serial::Json& value);
    virtual void Initialize(const std::string& value) = 0;
};

// A label: the term "News/" + value, else the term value, else value as it stands.
class InitializeTextByJsonObject : public InitializeByJsonObject {
public:
    void Initialize(const std::string& value) override;
};

// An image: the sprite "NewsImages/" + value, else the sprite at value; none found keeps the template's,
// or empties it when `m_CanAssignNullImage`.
class InitializeImageByJsonObject : public InitializeByJsonObject {
public:
    bool m_CanAssignNullImage = false;

    void Initialize(const std::string& value) override;
};

// A date shown as the body writes it.
class InitializeDateByJsonObject : public InitializeByJsonObject {
public:
    void Initialize(const std::string& value) override;
};

// One news popup ("prefabs/NewsPopup_" + the news's template + ".prefab"): its parts filled from the news's
// body or from the terms "News/" + id + "_" + part, closed by its button.
class NewsScreenView : public engine::Script {
public:
    static constexpr const char* OpenSequenceId = "NewsScreenView.Open";
    static constexpr const char* CloseSequenceId = "NewsScreenView.Close";
    static constexpr const char* DelayedCloseSequenceId = "NewsScreenView.DelayedClose2";
    static constexpr float FadeInSeconds = 0.2F;
    // The closed popup stays this long under what comes next before it goes.
    static constexpr float DestroyAfterCloseSeconds = 2.0F;

    engine::Ref<engine::GameObject> m_ParentObject;
    engine::Ref<ui::Button> m_Button;
    engine::Ref<ui::Text> m_BodyText;
    engine::Ref<ui::RectTransform> m_BodyTextBackground;
    engine::Ref<ui::RectTransform> m_MainImage;
    engine::Ref<ui::RectTransform> m_TitleBanner;

    ui::RectTransform* NewsImage() const;

    // Fills every body-driven part of the template, shown or hidden.
    void Initialize(const LTNewsItem& newsData);
    // Shows the popup with its fade-in; `onClose` runs once, at the first press of its button.
    void Show(std::function<void(NewsScreenView&)> onClose);
    // Puts the popup behind the reward screen (or the top bar) and hands back its closing sequence (the
    // popups close at once, so it is empty).
    tween::SequencePtr Close(RewardSequence* rwSeq);

    void Update() override;

private:
    void ShowBodyBackgroundWhenThereIsBody();

    bool checkBodyBackground_ = false;
};
