/*
 * Sends pointer presses and releases through the event system to a button and checks what its
 * click feedback does: which clips sound and how far the button shrinks. The constructor builds
 * the whole scene, from the registered clips and the audio manager to the canvas, panel, button
 * and feedback, and the tests change one condition each. Played reads the sound side from the
 * audio manager's sources, Scale the visual side from the transform. No test advances the clock,
 * so a clip once started is still playing when it is looked for.
 */
#include "UI/ClickFeedback.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Platform/Assets/Addressables.h"
#include "Platform/Audio/AudioClip.h"
#include "Platform/Audio/AudioSource.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Engine/TestHost.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Canvas.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/EventSystem.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Utilities/AudioManager.h"
#include "Utilities/GameObjects.h"

namespace {

// Half of the 1000 by 2000 resolution on each axis. The panel is placed here with the button in
// it, so a press at this point lands on both.
constexpr engine::Vector2 kAt{500, 1000};

// A button in a panel on a screen-space canvas, with the click feedback beside it and every sound effect there
// is to play.
class ClickFeedbackTest : public ::testing::Test {
protected:
    ClickFeedbackTest() {
        assets::Addressables::SetContentFolder(host_.DataPath() / "no-content");
        // These are the clips the tests expect by name. The one second of length keeps a started
        // clip playing while a test looks at it.
        for (const char* name : {"button_click", "gp_use_shuffle_1", "gp_use_hint_3", "ui_get_reward_1"}) {
            assets::Addressables::RegisterAsset(AudioManager::ResourcePath(std::string("SFX/") + name),
                                                std::make_shared<engine::AudioClip>(name, 1.0f));
        }
        AudioManager::CreateInstance();
        engine::Screen::SetResolution(1000, 2000);
        auto* canvas = engine::GameObject::Create("Canvas")->AddComponent<ui::Canvas>();
        events_ = engine::GameObject::Create("EventSystem")->AddComponent<ui::EventSystem>();
        panel_ = GameObjects::NewChild<ui::RectTransform>(*canvas->transform(), "Panel");
        panel_->SetSizeDelta({400, 400});
        panel_->SetPosition(engine::Vector3(kAt));
        auto* rect = GameObjects::NewChild<ui::RectTransform>(*panel_, "Button");
        rect->SetSizeDelta({200, 100});
        // Pointer events find an object through a graphic that is a raycast target. Without this
        // image neither the button nor the feedback would hear a press.
        rect->gameObject()->AddComponent<ui::Image>()->SetRaycastTarget(true);
        button_ = rect->gameObject()->AddComponent<ui::Button>();
        button_->onClick().AddListener([this] { ++clicks_; });
        feedback_ = rect->gameObject()->AddComponent<ClickFeedback>();
    }

    // Names what is sounding now, in the order of the manager's sources. A press sound is still in
    // the list after the release, so a press and a release that both sound give two names.
    static std::vector<std::string> Played() {
        std::vector<std::string> names;
        for (const auto& source : AudioManager::Instance()->AudioSources()) {
            if (source->isPlaying()) {
                names.push_back(source->clip()->name());
            }
        }
        return names;
    }
    float Scale() const { return feedback_->transform()->localScale().x; }

    engine::TestHost host_;
    ui::EventSystem* events_ = nullptr;
    ui::RectTransform* panel_ = nullptr;
    ui::Button* button_ = nullptr;
    // Set to null by the proxy test when it destroys the component, and Scale reads through it, so
    // that test looks at the transforms directly.
    ClickFeedback* feedback_ = nullptr;
    int clicks_ = 0;
};

// The press scales the button to 0.95 and the release brings it back to 1.
TEST_F(ClickFeedbackTest, APressSoundsAndShrinksTheButtonUntilItIsLetGo) {
    events_->PointerDown(kAt);
    EXPECT_EQ(Played(), std::vector<std::string>{"button_click"});
    EXPECT_FLOAT_EQ(Scale(), 0.95f);
    events_->PointerUp(kAt);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    EXPECT_EQ(clicks_, 1) << "the button beside it still takes the click";
}

// A button inside a group that takes no input neither sounds nor gives way; a size changed before is still given
// back at the release.
TEST_F(ClickFeedbackTest, InAGroupThatTakesNoInputItIsSilentAndKeepsItsSize) {
    // The group sits on the panel, not on the button, so the feedback has to take account of
    // groups further up the hierarchy.
    auto* group = panel_->gameObject()->AddComponent<ui::CanvasGroup>();
    group->SetInteractable(false);
    events_->PointerDown(kAt);
    EXPECT_TRUE(Played().empty());
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
    events_->PointerUp(kAt);
    EXPECT_FLOAT_EQ(Scale(), 1.0f);

    // Nothing has sounded up to here, so the single click expected below comes from this press.
    group->SetEnabled(false);
    events_->PointerDown(kAt);
    events_->PointerUp(kAt);
    EXPECT_EQ(Played(), std::vector<std::string>{"button_click"}) << "a group switched off holds nothing back";

    group->SetEnabled(true);
    group->SetInteractable(true);
    // This press happens while input is allowed, so the button does shrink. If the release then
    // obeyed the group as the press does, the button would stay at 0.95.
    events_->PointerDown(kAt);
    ASSERT_FLOAT_EQ(Scale(), 0.95f);
    group->SetInteractable(false);
    events_->PointerUp(kAt);
    EXPECT_FLOAT_EQ(Scale(), 1.0f) << "restored though the group stopped taking input meanwhile";
}

// Here the button itself refuses input, with no group involved, and the feedback beside it has to
// respect that too.
TEST_F(ClickFeedbackTest, AButtonThatIsNotInteractableIsSilent) {
    button_->SetInteractable(false);
    events_->PointerDown(kAt);
    events_->PointerUp(kAt);
    EXPECT_TRUE(Played().empty());
    EXPECT_FLOAT_EQ(Scale(), 1.0f);
}

TEST_F(ClickFeedbackTest, TheTriggerAndTheSoundChooseWhatPlaysWhen) {
    struct Case {
        ClickFeedback::SoundTrigger trigger;
        ButtonClickSFX press;
        ButtonClickSFX release;
        std::string customName;
        // What sounds right after the press.
        std::vector<std::string> onPress;
        // All that sounds after the release, the press sound included, which is why rows with a
        // press sound repeat it here.
        std::vector<std::string> afterRelease;
    };
    using T = ClickFeedback::SoundTrigger;
    using S = ButtonClickSFX;
    // A custom name is matched without regard to case, so "GP_USE_SHUFFLE_1" plays
    // gp_use_shuffle_1, and a name with no clip falls back to button_click. With the trigger Both,
    // a custom press sound is expected to stay silent, while Hint3 under the same trigger does
    // sound.
    const std::vector<Case> cases{
        {T::OnClick, S::ShuffleLetters, S::GetReward, "", {"gp_use_shuffle_1"}, {"gp_use_shuffle_1"}},
        // The release's own sound needs the button selected; a release elsewhere plays the plain click.
        {T::OnRelease, S::ShuffleLetters, S::GetReward, "", {}, {"button_click"}},
        {T::Both, S::Hint3, S::None, "", {"gp_use_hint_3"}, {"gp_use_hint_3", "button_click"}},
        {T::OnClick, S::CustomSFX, S::None, "GP_USE_SHUFFLE_1", {"gp_use_shuffle_1"}, {"gp_use_shuffle_1"}},
        {T::OnClick, S::CustomSFX, S::None, "no such sound", {"button_click"}, {"button_click"}},
        {T::Both, S::CustomSFX, S::CustomSFX, "ui_get_reward_1", {}, {"button_click"}},
        {T::OnClick, S::None, S::None, "", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.trigger) * 100 + static_cast<int>(c.press));
        // Clips of the row before would still be playing and would show up in Played.
        AudioManager::Instance()->ResetAudio();
        feedback_->m_SoundTrigger = c.trigger;
        feedback_->SetOnClickSFX(c.press);
        feedback_->m_onReleaseSFX = c.release;
        feedback_->m_onClickSFXType = feedback_->m_onReleaseSFXType = c.customName;
        events_->SetSelectedGameObject(nullptr);
        events_->PointerDown(kAt);
        EXPECT_EQ(Played(), c.onPress);
        // Whatever the press did to the selection, the release now happens with another object
        // selected. That is why the second row ends in button_click although its release sound is
        // GetReward.
        events_->SetSelectedGameObject(engine::GameObject::Create("Elsewhere"));
        events_->PointerUp(kAt);
        EXPECT_EQ(Played(), c.afterRelease);
    }
}

// The counterpart of the table's second row: the trigger and release sound are the same, but the
// button is selected when the pointer goes up, so GetReward plays instead of the plain click.
TEST_F(ClickFeedbackTest, AReleaseOnTheSelectedButtonPlaysItsReleaseSound) {
    feedback_->m_SoundTrigger = ClickFeedback::SoundTrigger::OnRelease;
    feedback_->m_onReleaseSFX = ButtonClickSFX::GetReward;
    events_->PointerDown(kAt);
    events_->SetSelectedGameObject(feedback_->gameObject());
    events_->PointerUp(kAt);
    EXPECT_EQ(Played(), std::vector<std::string>{"ui_get_reward_1"});
}

TEST_F(ClickFeedbackTest, AProxyIsShrunkInsteadOfTheButton) {
    // The fixture's own feedback has to go at once, or it would shrink the button while the new
    // one shrinks the panel.
    engine::Object::DestroyImmediate(feedback_);
    feedback_ = nullptr;
    // As a layout sets it: before the component wakes.
    button_->gameObject()->SetActive(false);
    auto* proxy = button_->gameObject()->AddComponent<ClickFeedback>();
    proxy->m_ProxyTransform = panel_;
    button_->gameObject()->SetActive(true);
    events_->PointerDown(kAt);
    EXPECT_FLOAT_EQ(panel_->localScale().x, 0.95f);
    EXPECT_FLOAT_EQ(button_->transform()->localScale().x, 1.0f);
    events_->PointerUp(kAt);
    EXPECT_FLOAT_EQ(panel_->localScale().x, 1.0f);
}

// The manager is gone before the press, so Instance() gives null when a sound is due. The
// shrinking does not depend on it and still reaches 0.95.
TEST_F(ClickFeedbackTest, WithoutTheSoundServiceNothingPlays) {
    engine::Object::DestroyImmediate(AudioManager::Instance()->gameObject());
    events_->PointerDown(kAt);
    EXPECT_EQ(AudioManager::Instance(), nullptr);
    EXPECT_FLOAT_EQ(Scale(), 0.95f);
}

}  // namespace
