#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Platform/Engine/Routine.h"
#include "Utilities/PersistentSingleton.h"

// The story director. The story scenes (their stage, characters and dialogue) are not in the game yet: a
// story plays for a set time over the scene that loaded it, keeping its name, and a skip ends it at once.
// Either way its finish routine runs once, inside the play, and the story is over only after it.
class TaskAnimationDirector : public PersistentSingleton<TaskAnimationDirector> {
public:
    static constexpr float kStorySeconds = 4.0F;
    static constexpr const char* kStoryFolder = "taskAnimations/";

    // A journal replays its stories in this mode.
    bool IsPlayingJournalMode = false;

    // A story is loaded and playing (its finish routine not yet over).
    bool HasAnimationInPlayingState() const { return m_Playing; }
    // The story itself is still on (its finish routine not begun).
    bool IsStoryRunning() const { return m_Playing && m_SecondsLeft > 0.0F; }
    // The story loaded last, by name; empty before the first.
    const std::string& ActiveAnimationName() const { return m_ActiveName; }
    // Every story loaded since the director was made, as loaded ("taskAnimations/" + name).
    const std::vector<std::string>& LoadedStories() const { return m_Loaded; }

    // Loads the story and starts it; ends once it plays. A story still playing is dropped, its finish routine
    // never run.
    engine::Routine LoadAnimation(std::string animationName, std::function<engine::Routine()> onFinished);
    // Ends the playing story at once and reports "story_skipped" with the seconds it was watched; ends when the
    // story's finish routine is over. Nothing without a playing story.
    engine::Routine SkipAnimation(float skipDuration);

private:
    engine::Routine CoPlay(std::uint32_t play, std::function<engine::Routine()> onFinished);

    std::string m_ActiveName;
    std::vector<std::string> m_Loaded;
    bool m_Playing = false;
    float m_SecondsLeft = 0.0F;
    // Each load starts a play of its own; an older play that sees a newer one stops.
    std::uint32_t m_Play = 0;
};
