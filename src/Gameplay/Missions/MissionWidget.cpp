/*
 * Works out how much of the screen the puzzle may take, and drives the box's position and fade.
 * SetMission fills the texts, builds the puzzle and puts dots for the hidden word into the story
 * text. UpdateLayout asks the mission for its height, and the mission may call it again from
 * inside its own layout. The animations are tween sequences registered under the box; they write
 * WidgetY, Alpha and Active over time, after the method that started them has returned.
 */
#include "Gameplay/Missions/MissionWidget.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include <fmt/format.h>

#include "Data/Economy/FeatureID.h"
#include "Data/Economy/UnlockedFeatures.h"
#include "Gameplay/Missions/GridTile.h"
#include "Gameplay/Missions/Mission.h"
#include "Platform/Engine/Time.h"
#include "Utilities/DoTween.h"

namespace {
constexpr float kShowSlideTime = 1.5f;
constexpr float kShowFadeTime = 1.0f;
constexpr float kHideTime = 1.2f;
constexpr float kDownSlideTime = 1.35f;
constexpr float kDownContinueAfter = 1.2f;
constexpr float kStoryDoneWait = 0.35f;
constexpr int kEndEffectSparkles = 25;
constexpr float kLingerRise = 220;
constexpr float kLingerRiseTime = 0.8f;
constexpr float kLingerFadeTime = 1.2f;
// The platform's text metrics: a glyph is half the font size wide, a line 1.2 font sizes high.
constexpr float kGlyphWidth = 0.5f;
constexpr float kLineHeight = 1.2f;

// The glyphs a rich text shows: its characters outside tags, a multi-byte character counted once.
int VisibleGlyphs(std::string_view text) {
    int glyphs = 0;
    bool inTag = false;
    for (const char c : text) {
        if (c == '<') {
            inTag = true;
        } else if (c == '>' && inTag) {
            inTag = false;
        } else if (!inTag && (static_cast<unsigned char>(c) & 0xC0) != 0x80) {
            // UTF-8 continuation bytes have the form 10xxxxxx, so only the first byte of a
            // character gets here: "<b>é!</b>" gives 2 although é takes two bytes. A '>' that
            // closes no tag is counted as text.
            ++glyphs;
        }
    }
    return glyphs;
}
}  // namespace

// The level keeps its puzzle after the level scene goes, and with it the puzzle's way back to this box.
MissionWidget::~MissionWidget() {
    // The tween setters capture this box and write its fields, so they have to stop before the
    // fields are destroyed.
    DoTween::Kill(this);
    // A mission that has since been connected to another box keeps that link; only a link to this
    // box is cleared.
    if (m_Mission != nullptr && m_Mission->Widget() == this) {
        m_Mission->SetWidget(nullptr);
    }
}

void MissionWidgetProgressCounter::SetProgress(int amount, bool animated) {
    // Only an animated rise counts as a burst. An equal or lower amount just rewrites the text.
    if (animated && amount > Progress) {
        ++Bursts;
    }
    Progress = amount;
    // The target is read only here, so a new TargetCount shows after the next SetProgress. 3 of 10
    // becomes "3<color=#FFFF00>/10</color>".
    ProgressText = fmt::format("{0}<color=#FFFF00>/{1}</color>", amount, TargetCount);
}

// Needs a mission that is not null, since it is used without a test.
void MissionWidget::SetMission(std::shared_ptr<Mission> mission) {
    m_Mission = std::move(mission);
    m_Mission->SetWidget(this);
    // Without a title the offset stays -50 and the puzzle area sits at y 50. With one it is 100 -
    // 50 = 50, which puts the area at -50, below the counter.
    float offset = -50;
    const std::string missionText = m_Mission->GetMissionText();
    if (!missionText.empty()) {
        ProgressCounter.Shown = true;
        ProgressCounter.Title = missionText;
        ProgressCounter.SetProgress(0, false);
        offset = kCounterHeight - 50;
    }
    StoryText = m_Mission->GetStoryText();
    StoryTextShown = !StoryText.empty();
    if (StoryTextShown) {
        StoryTextY += offset;
    }
    MissionGFXArea.anchoredPosition.second = -offset;
    m_Mission->CreatePuzzle();
    const auto words = m_Mission->GetAllWordsInPuzzle();
    // The first puzzle word is the one the story text hides. Without words the text keeps its
    // placeholder.
    InsertStoryWordIntoText(words.empty() ? std::nullopt : std::optional(words.front()));
}

// The mission pointer itself stays, so GetMission still gives the old mission until SetMission
// replaces it.
void MissionWidget::ResetMission() {
    if (m_Mission != nullptr) {
        m_Mission->ResetDone();
        m_Mission->RemovePlayFieldItems();
        m_Mission->ResetTileHeight();
    }
    MissionGFXArea = Area{};
    // Each level moves the text from its resting place, so a box that plays level after level starts from it.
    StoryTextY = 0;
    StoryBoxShown = false;
}

GridTilePtr MissionWidget::CreateTile(std::pair<int, int> gridPos, char targetChar) const {
    return m_Mission != nullptr ? m_Mission->CreateTile(gridPos, targetChar) : nullptr;
}

float MissionWidget::GetMissionGFXMaxWidth(bool betweenButtons, float border) const {
    return Screen.width - 2 * border - (betweenButtons ? kSideButtonsWidth : 0.0f);
}

// With the default screen and a border of 30, the area between the buttons is -130 + 1920 - 60 -
// 740 = 990 high. The full area has at least 980 taken below it, which leaves 750. The piggy bank
// is tested first, so its larger value holds even when the collection counter shows too.
float MissionWidget::GetMissionGFXMaxHeight(bool betweenButtons, float border) const {
    float below = Screen.playAreaHeight + Screen.wordFrameHeight;
    if (!betweenButtons) {
        // The piggy bank and the collection counter sit beside the ring and take height from the puzzle.
        const float atLeast = UnlockedFeatures::IsUnlocked(FeatureID::PiggyBank) ? 1150.0f
                              : Screen.showsCollectionCounter                   ? 1060.0f
                                                                                : 980.0f;
        below = std::max(below, atLeast);
    }
    return ORIGINAL_GFX_Y + Screen.height - 2 * border - below;
}

std::pair<float, float> MissionWidget::GetMissionGFXMaxSize(std::pair<float, float> preferred, float border) const {
    const std::pair full{GetMissionGFXMaxWidth(false, border), GetMissionGFXMaxHeight(false, border)};
    // Also keeps the divisions in fit away from zero.
    if (preferred.first <= 0 || preferred.second <= 0) {
        return full;
    }
    const std::pair between{GetMissionGFXMaxWidth(true, border), GetMissionGFXMaxHeight(true, border)};
    const auto fit = [&](const std::pair<float, float>& area) {
        return std::min(area.first / preferred.first, area.second / preferred.second);
    };
    // Compares the scale at which the preferred size fits each area. On the default screen,
    // without piggy bank or counter, the areas are 1020 x 750 and 660 x 990. A preferred 600 x 600
    // fits at 1.25 and 1.1, so the full area wins; 400 x 800 fits at about 0.94 and 1.24, so the
    // area between the buttons wins. A tie goes to the latter.
    return fit(full) > fit(between) ? full : between;
}

float MissionWidget::GetRequiredMissionGFXHeight() const {
    const auto preferred = m_Mission != nullptr ? m_Mission->PreferredGameplayAreaSize : std::pair(0.0f, 0.0f);
    const float height = GetMissionGFXMaxSize(preferred, GFX_BORDER_HEIGHT).second;
    // The mission is told the height available and answers with the height it needs; without a
    // mission the whole height is taken.
    return m_Mission != nullptr ? m_Mission->GetRequiredGFXHeight(height) : height;
}

void MissionWidget::UpdateLayout(float requiredHeight) {
    const float height = requiredHeight > 0 ? requiredHeight : GetRequiredMissionGFXHeight();
    // An area below the box's top has a negative y, so subtracting it adds the gap: 400 high at y
    // -50 makes a box of 450.
    Height = height - MissionGFXArea.anchoredPosition.second;
    MissionGFXArea.height = height;
    // A kind's own layout calls this with its height, so only the box's own resizing lays the mission out.
    if (requiredHeight <= 0 && m_Mission != nullptr) {
        m_Mission->DoUpdateLayout();
    }
    if (StoryFlow) {
        LayOutStoryText();
    }
}

float MissionWidget::StoryTextRenderedWidth() const {
    return static_cast<float>(VisibleGlyphs(StoryText)) * kGlyphWidth * StoryTextFontSize;
}

float MissionWidget::StoryTextPreferredHeight() const {
    const float width = StoryTextRenderedWidth();
    // An estimate from the total width that ignores word breaks. 50 glyphs at size 44 are 1100
    // wide, which in a 900 rect makes 2 lines and a height of 105.6. Empty text still counts as
    // one line.
    const float lines = StoryTextWidth > 0 ? std::max(1.0f, std::ceil(width / StoryTextWidth)) : 1.0f;
    return lines * kLineHeight * StoryTextFontSize;
}

// The puzzle sits right below the story text, which the story box frames.
void MissionWidget::LayOutStoryText() {
    StoryBoxShown = true;
    const float height = StoryTextPreferredHeight();
    // Replaces the position SetMission gave the area. Y grows upwards, so the text's height is
    // subtracted.
    MissionGFXArea.anchoredPosition.second = StoryTextY - height;
    StoryTextHeight = height;
    StoryTextCentred = StoryTextRenderedWidth() < StoryTextWidth;
    StoryBoxY = StoryTextY;
    StoryBoxHeight = height;
}

void MissionWidget::SetProgressCounterAmount(int amount) {
    ProgressCounter.Shown = true;
    ProgressCounter.TargetCount = amount;
    // Sets the same progress again to rebuild the text with the new target; unanimated, so no
    // burst is counted.
    ProgressCounter.SetProgress(ProgressCounter.Progress, false);
}

void MissionWidget::Show(bool animate, float delay) {
    if (!animate) {
        Active = true;
        Alpha = 1;
        WidgetY = ORIGINAL_GFX_Y;
        return;
    }
    auto sequence = DoTween::Sequence(this, "MissionWidget.Show");
    sequence->AppendInterval(delay);
    sequence->AppendCallback([this] {
        Active = true;
        WidgetY = ORIGINAL_WIDGET_Y;
    });
    auto slide = DoTween::DOUpdate(this, ORIGINAL_WIDGET_Y, ORIGINAL_GFX_Y, kShowSlideTime, [this](float y) { WidgetY = y; });
    slide->SetEase(tween::Ease::OutSine);
    sequence->Append(slide);
    // Joined to the slide, so both start together and the box is fully opaque half a second before
    // it stops moving.
    auto fade = DoTween::DOUpdate(this, 0.0f, 1.0f, kShowFadeTime, [this](float alpha) { Alpha = alpha; });
    fade->SetEase(tween::Ease::InOutCubic);
    sequence->Join(fade);
}

void MissionWidget::Hide(bool animated) {
    if (!animated) {
        WidgetY = ORIGINAL_WIDGET_Y;
        Alpha = 0;
        Active = false;
        return;
    }
    auto sequence = DoTween::Sequence(this, "MissionWidget.Hide");
    // Both tweens start from the values at the time of this call, whereas Show starts from fixed
    // ones.
    auto fade = DoTween::DOUpdate(this, Alpha, 0.0f, kHideTime, [this](float alpha) { Alpha = alpha; });
    fade->SetEase(tween::Ease::InCubic);
    auto slide = DoTween::DOUpdate(this, WidgetY, ORIGINAL_WIDGET_Y, kHideTime, [this](float y) { WidgetY = y; });
    slide->SetEase(tween::Ease::InCubic);
    sequence->Append(fade);
    sequence->Join(slide);
    // Comes last, so the box stays active until the fade and the slide have ended.
    sequence->AppendCallback([this] { Active = false; });
}

float MissionWidget::AnimateWidgetDown(float delay, float widgetOffset) {
    auto sequence = DoTween::Sequence(this, "MissionWidget.AnimateWidgetDown");
    sequence->AppendInterval(delay);
    auto slide = DoTween::DOUpdate(this, WidgetY, ORIGINAL_WIDGET_Y - widgetOffset, kDownSlideTime,
                                   [this](float y) { WidgetY = y; });
    slide->SetEase(tween::Ease::OutCubic);
    sequence->Append(slide);
    // The slide ends at delay + 1.35, so the caller goes on 0.15 seconds before the box rests.
    return delay + kDownContinueAfter;
}

float MissionWidget::AnimateStoryDone(float delay, bool doEndEffect, float wordLingerDuration) {
    auto sequence = DoTween::Sequence(this, "MissionWidget.AnimateStoryDone");
    sequence->AppendInterval(kStoryDoneWait);
    if (doEndEffect) {
        sequence->AppendCallback([this] { PlayEndEffect(); });
    }
    // One frame more, so the word's tiles have their last layout before they leave the box.
    sequence->AppendInterval(delay + 0.1f + engine::Time::deltaTime());
    sequence->AppendCallback([this, wordLingerDuration] { LingerWord(wordLingerDuration); });
    auto slide = DoTween::DOUpdate(this, ORIGINAL_GFX_Y, ORIGINAL_WIDGET_Y, kHideTime, [this](float y) { WidgetY = y; });
    slide->SetEase(tween::Ease::InCubic);
    auto fade = DoTween::DOUpdate(this, 1.0f, 0.0f, kHideTime, [this](float alpha) { Alpha = alpha; });
    sequence->Append(slide);
    sequence->Join(fade);
    // With a delay of 1 the effect plays at 0.35 and the slide runs from about 1.45 to 2.65, while
    // the caller goes on at 2.5.
    return delay + 1.5f;
}

void MissionWidget::PlayEndEffect() {
    ++EndEffectsPlayed;
    SparklesLaunched += kEndEffectSparkles;
}

// The tiles leave the box, so the word stays in view while the box slides out.
void MissionWidget::LingerWord(float wordLingerDuration) {
    if (wordLingerDuration <= 0 || m_Mission == nullptr) {
        return;
    }
    auto word = std::make_shared<LingeringWord>();
    word->tiles = m_Mission->GetAllActiveGridTiles();
    Lingering = word;
    auto sequence = DoTween::Sequence(this, "MissionWidget.AnimateStoryDone.2");
    // The setters hold the word by shared pointer, so it outlives the tweens that write to it even
    // if Lingering is replaced.
    auto rise = DoTween::DOUpdate(this, 0.0f, kLingerRise, kLingerRiseTime, [word](float y) { word->rise = y; });
    rise->SetEase(tween::Ease::InOutCubic);
    sequence->Append(rise);
    // The duration includes the rise: for 2 seconds the word rises for 0.8, rests for 1.2 and then
    // takes 1.2 more to fade.
    sequence->AppendInterval(wordLingerDuration - kLingerRiseTime);
    auto fade = DoTween::DOUpdate(this, 1.0f, 0.0f, kLingerFadeTime, [word](float alpha) { word->alpha = alpha; });
    fade->SetEase(tween::Ease::InOutCubic);
    sequence->Append(fade);
    sequence->AppendCallback([this] { Lingering.reset(); });
}

void MissionWidget::InsertStoryWordIntoText(const std::optional<std::string>& word) {
    if (!word || StoryText.empty()) {
        return;
    }
    std::string dots;
    for (std::size_t i = 0; i < word->size(); ++i) {
        // Non-breaking spaces join the dots, one dot for each char: "cat" gives three dots with
        // two spaces between them.
        dots += i == 0 ? "." : "\u00A0.";
    }
    try {
        // The text itself is the format string, so its placeholder is used up here and a second
        // call finds none to fill. Text without a placeholder comes through with no dots.
        StoryText = fmt::format(fmt::runtime(StoryText), "<nobr>" + dots + "</nobr>");
    } catch (const fmt::format_error&) {
        // A translation with stray braces keeps its text rather than losing it.
    }
}
