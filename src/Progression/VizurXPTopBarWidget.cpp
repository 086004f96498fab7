/*
 * Shows XP progress inside the current level and turns the bar into a button once that level is
 * full. GetBalance supplies the XP gained since the level's threshold, and each shown amount
 * passes through UpdateVisualCurrencyValue to ShowLevel, which sets badge, title, fill, sprite and
 * glow together. The glow is kept as the bar animator's playing state, and OnClick reads it back
 * to choose between the level-up animation and the plain road.
 */
#include "Progression/VizurXPTopBarWidget.h"

#include <algorithm>
#include <string>

#include "Data/Config/TitleDataManager.h"
#include "Data/Journey/VizurXPLevels.h"
#include "Data/Journey/XPLevelsConfig.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Localization/Localization.h"
#include "Platform/Tween/UITweens.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Progression/LevelWonScreen.h"
#include "UI/UIController.h"
#include "Progression/XPRewardRoad.h"
#include "Utilities/DoTween.h"
#include "Utilities/FrameAnimator.h"
#include "Utilities/IFrameProvider.h"
#include "Utilities/Maths.h"
#include "Utilities/Strings.h"
#include "Utilities/TMP_Texts.h"

namespace {

constexpr const char* kShineSequence = "XPTopIconShine";
constexpr float kShineFromX = -240.0F;
constexpr float kShineToX = 220.0F;
constexpr float kShineSeconds = 1.5F;

// A level without an entry counts as starting at 0 XP, so the callers need no null check of their
// own.
std::int32_t ThresholdOf(XPLevelsConfig& table, std::int32_t level) {
    const XPLevelPtr entry = table.GetForLevelOrVIP(level);
    return entry != nullptr ? entry->xp : 0;
}

}  // namespace

void VizurXPTopBarWidget::Awake() {
    // The base class sets itself up first; the steps below then add what this widget needs.
    TopBarCurrencyWidget::Awake();
    if (!rectTransform) {
        rectTransform = GetComponent<ui::RectTransform>();
    }
    if (m_ActiveFrames && m_Bar) {
        m_BarAnimator = m_ActiveFrames->AddTo(*m_Bar, false, false, -1);
        // Keeps the animation's frames from resizing the bar to each sprite's own size.
        m_BarAnimator->SetsNativeSize = false;
    }
    if (ui::Button* button = m_Button.Get()) {
        // Earlier listeners are dropped, so a click runs OnClick once. The listener holds a Ref
        // and checks it, because the button may still fire after the widget has gone.
        button->onClick().RemoveAllListeners();
        button->onClick().AddListener([self = engine::Ref<VizurXPTopBarWidget>(this)] {
            if (self) {
                self->OnClick();
            }
        });
    }
}

std::shared_ptr<XPLevelsConfig> VizurXPTopBarWidget::Table() {
    const TitleDataManager* titleData = TitleDataManager::Instance();
    const auto& config = titleData != nullptr ? titleData->VizurXPConfig() : nullptr;
    return config != nullptr ? config->Current() : nullptr;
}

std::int32_t VizurXPTopBarWidget::GetBalance() const {
    const std::shared_ptr<XPLevelsConfig> table = Table();
    if (table == nullptr) {
        return 0;
    }
    // With a total of 130 XP and a current level that starts at 100, the balance is 30. The clamp
    // covers a total below the threshold.
    return std::max(0, table->CurrentProgress() - ThresholdOf(*table, table->CurrentLevel()));
}

bool VizurXPTopBarWidget::CanUpdate() const { return LevelWonScreen::GetData() == nullptr; }

void VizurXPTopBarWidget::UpdateVisualCurrencyValue(float newAmount) {
    TopBarCurrencyWidget::UpdateVisualCurrencyValue(newAmount);
    if (const std::shared_ptr<XPLevelsConfig> table = Table()) {
        ShowLevel(*table, newAmount);
    }
}

// Equal or falling thresholds leave the level no XP to gain: the next level counts as reached.
void VizurXPTopBarWidget::ShowLevel(XPLevelsConfig& table, float shownXP) {
    const std::int32_t level = table.CurrentLevel();
    const XPLevelPtr next = table.GetForLevelOrVIP(level + 1);
    if (m_XPLevelValue) {
        std::string shown = Strings::ToNumberString(level);
        // The amount changes many times while XP is counted up but the level rarely does, so the
        // text is set only when it differs.
        if (shown != m_XPLevelValue->text()) {
            m_XPLevelValue->SetText(std::move(shown));
        }
    }
    if (m_IconTitle) {
        const std::string term = table.SoftCurrencyName() + "_title";
        // A title without a translation is hidden, so no untranslated term is displayed.
        const bool titled = loc::Localization::TermExists(term);
        if (titled) {
            TMP_Texts::SetTermCallback(*m_IconTitle, term);
        }
        m_IconTitle->gameObject()->SetActive(titled);
    }
    float fill = 1.0F;
    if (next != nullptr) {
        // Thresholds of 100 and 300 give a span of 200, so 50 shown XP is a quarter of the way
        // before PinchLerp fits it between the two limits. Testing span > 0 first also avoids
        // dividing by zero.
        const std::int32_t span = next->xp - ThresholdOf(table, level);
        fill = span > 0 ? Maths::PinchLerp(shownXP / static_cast<float>(span), kLeastFill, kMostFill) : 1.0F;
        // The normal sprite is put back only for an unfinished level; on a full bar the animator
        // supplies the frames.
        if (fill < 1.0F && m_Bar) {
            m_Bar->SetSprite(m_NormalBarSprite);
        }
    } else {
        // No next entry means the top level: the bar stays full with its own sprite, and the
        // animator is disabled so that its frames do not replace it.
        if (m_Bar) {
            m_Bar->SetSprite(m_AtMaxLevelBarSprite);
        }
        if (m_BarAnimator) {
            m_BarAnimator->SetEnabled(false);
        }
    }
    if (m_Bar) {
        m_Bar->SetFillAmount(fill);
    }
    // A full bar alone is not enough: the top level is also at 1.0 but has nothing left to
    // celebrate. SetPlaying is called only on a change, not at every counted step.
    const bool glows = next != nullptr && fill >= 1.0F;
    if (m_BarAnimator && m_BarAnimator->Playing() != glows) {
        m_BarAnimator->SetPlaying(glows);
    }
    if (m_Value) {
        m_Value->gameObject()->SetActive(next != nullptr && fill < 1.0F);
    }
}

bool VizurXPTopBarWidget::IsGlowing() const { return m_BarAnimator && m_BarAnimator->Playing(); }

void VizurXPTopBarWidget::ShineIcon() {
    ui::RectTransform* shine = m_IconShine.Get();
    if (shine == nullptr) {
        return;
    }
    // Each call puts the shine back at its left start, so a repeated tap begins a whole new sweep.
    auto sweep = DoTween::Sequence(this, kShineSequence, TweenComplete::Kill);
    const float y = shine->anchoredPosition().y;
    shine->SetAnchoredPosition({kShineFromX, y});
    auto move = tween::DOAnchorPos(*shine, {kShineToX, y}, kShineSeconds);
    move->SetEase(tween::Ease::OutCubic);
    sweep->Append(move);
}

void VizurXPTopBarWidget::OnClick() {
    // A glowing bar is a level reached that no arrival on the main screen has celebrated yet: the tap does it on
    // the road.
    if (const std::shared_ptr<XPLevelsConfig> table = Table(); table != nullptr && IsGlowing()) {
        XPRewardRoad::TryStartLevelUpAnimation(*table, "widget_levelend", [] {});
        return;
    }
    UIController* hub = UIController::Instance();
    if (XPRewardRoad* road = hub != nullptr ? hub->LoadVizurXPRewardRoad() : nullptr) {
        road->Show(true);
    }
}
