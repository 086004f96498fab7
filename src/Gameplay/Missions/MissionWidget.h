#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "Gameplay/Missions/GridTiles.h"
#include "Platform/Engine/Object.h"

class Mission;
namespace engine {
class Transform;
}

// The sizes of the level screen the box is laid out in: the safe area, the play area below the box and the
// word frame, and what else sits at the bottom of the screen.
struct LevelScreenSizes {
    float width = 1080;
    float height = 1920;
    float playAreaHeight = 620;
    float wordFrameHeight = 120;
    bool showsCollectionCounter = false;
};

// The counter beside the mission title: the number reached out of the target.
class MissionWidgetProgressCounter {
public:
    bool Shown = false;
    std::string Title;
    int TargetCount = 0;
    int Progress = 0;
    std::string ProgressText;
    // Bursts played at the number, one for each rise shown with animation.
    int Bursts = 0;

    void SetProgress(int amount, bool animated);
};

// The mission box at the top of the level screen: it hosts the puzzle area in which the tiles live, the
// mission title with its counter and the story text; it works out how much room the puzzle may take and
// sizes itself to it.
class MissionWidget {
public:
    static constexpr float ORIGINAL_WIDGET_Y = 70;
    static constexpr float GFX_BORDER_HEIGHT = 30;
    static constexpr float DEFAULT_TILE_MAX_SCALE = 1.75f;
    // Room the side buttons take from the puzzle area between them.
    static constexpr float kSideButtonsWidth = 360;
    static constexpr float kCounterHeight = 100;

    struct Area {
        std::pair<float, float> anchoredPosition{0, 0};
        float height = 0;
        float scale = 1;
    };

    float ORIGINAL_GFX_Y = -130;
    // The box's own state: shown, its fade and its anchored y.
    bool Active = false;
    float Alpha = 0;
    float WidgetY = ORIGINAL_WIDGET_Y;
    LevelScreenSizes Screen;
    MissionWidgetProgressCounter ProgressCounter;
    Area MissionGFXArea;
    float Height = 0;
    std::string StoryText;
    bool StoryTextShown = false;
    float StoryTextY = 0;
    // The story text's rect and font, which its lines are laid out in.
    float StoryTextWidth = 900;
    float StoryTextFontSize = 44;
    float StoryTextHeight = 0;
    bool StoryTextCentred = false;
    // Set by the level controller for a story level: the story box then frames the text above the puzzle.
    bool StoryFlow = false;
    bool StoryBoxShown = false;
    float StoryBoxY = 0;
    float StoryBoxHeight = 0;

    // Connects the mission, builds its tiles and runs its first layout.
    MissionWidget() = default;
    ~MissionWidget();
    MissionWidget(const MissionWidget&) = delete;
    MissionWidget& operator=(const MissionWidget&) = delete;

    void SetMission(std::shared_ptr<Mission> mission);
    // Drops the previous level's mission and tiles before a new level is loaded.
    void ResetMission();
    const std::shared_ptr<Mission>& GetMission() const { return m_Mission; }

    GridTilePtr CreateTile(std::pair<int, int> gridPos, char targetChar) const;

    float GetMissionGFXMaxWidth(bool betweenButtons, float border) const;
    float GetMissionGFXMaxHeight(bool betweenButtons, float border) const;
    // The larger fit of the preferred size between the full area and the area between the side buttons.
    std::pair<float, float> GetMissionGFXMaxSize(std::pair<float, float> preferred, float border) const;
    float GetRequiredMissionGFXHeight() const;
    // Sizes the box for the puzzle; 0 or less asks the mission for its height and lays it out again.
    void UpdateLayout(float requiredHeight);

    // Where the counter's number is drawn, set by the view that draws the box: the letters of a free word fly
    // there. nullptr while no view draws it.
    engine::Ref<engine::Transform> ProgressText;
    engine::Transform* GetLetterTarget() const { return ProgressText.Get(); }

    void SetProgressCounterAmount(int amount);
    void SetProgressCounterProgress(int amount, bool animated) { ProgressCounter.SetProgress(amount, animated); }
    // Slides in from above the screen and fades in, after `delay`.
    void Show(bool animate, float delay);
    // Slides out above the screen and fades out.
    void Hide(bool animated);
    // Slides the box down for the level-complete screen; gives the time the screen goes on.
    float AnimateWidgetDown(float delay, float widgetOffset);

    // The end of a story level: the end effect over the puzzle, the found word lingering above the box, then
    // the box slides out; gives the time the level end goes on.
    float AnimateStoryDone(float delay, bool doEndEffect, float wordLingerDuration);

    // The story level's end effect: how often it played and how many sparkles flew out.
    int EndEffectsPlayed = 0;
    int SparklesLaunched = 0;
    // The found word's tiles, taken out of the box to linger: their rise and their fade.
    struct LingeringWord {
        TileList tiles;
        float rise = 0;
        float alpha = 1;
    };
    std::shared_ptr<LingeringWord> Lingering;

    // The story text with the hidden word shown as a row of dots that is never broken across lines.
    void InsertStoryWordIntoText(const std::optional<std::string>& word);

    // The story text's height laid out in its rect: as many lines as its visible glyphs fill.
    float StoryTextPreferredHeight() const;
    float StoryTextRenderedWidth() const;

private:
    void LayOutStoryText();
    void PlayEndEffect();
    void LingerWord(float wordLingerDuration);

    std::shared_ptr<Mission> m_Mission;
};
