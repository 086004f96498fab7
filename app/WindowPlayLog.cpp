#include "WindowPlayLog.h"

#include <cctype>
#include <cmath>
#include <cstddef>
#include <vector>

#include "Gameplay/LevelManager.h"
#include "Gameplay/Missions/WordResult.h"
#include "Gameplay/Words/WordManager.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Render/Window.h"
#include "RingWord.h"

namespace {

const char* NameOf(WordResult result) {
    switch (result) {
        case WordResult::TooShort:
            return "too short";
        case WordResult::DoesntExist:
            return "not a word";
        case WordResult::AlreadyMade:
            return "already made";
        case WordResult::BadWord:
            return "bad word";
        case WordResult::BonusWord:
            return "bonus word";
        case WordResult::PuzzleWord:
            return "puzzle word";
    }
    return "?";
}

bool LevelAtPlay() {
    const LevelManager* level = LevelManager::Instance();
    return level != nullptr && level->IsLevelPlaying();
}

}  // namespace

WindowPlayLog::WindowPlayLog(const render::Window& window) : window_(window) {
    wordsToken_ = WordManager::WordReported().Subscribe([](const std::string& word, WordResult result, int) {
        engine::Debug::Log("word " + word + ": " + NameOf(result));
    });
}

WindowPlayLog::~WindowPlayLog() { WordManager::WordReported().Unsubscribe(wordsToken_); }

void WindowPlayLog::AfterFrame() {
    const std::string orbs = LevelAtPlay() ? RingOrbs() : std::string();
    if (orbs.empty()) {
        lastSeen_.clear();
        written_.clear();
        return;
    }
    stillFrames_ = orbs == lastSeen_ ? stillFrames_ + 1 : 0;
    lastSeen_ = orbs;
    if (stillFrames_ >= kStillFrames && orbs != written_) {
        engine::Debug::Log(orbs);
        written_ = orbs;
    }
}

std::string WindowPlayLog::RingOrbs() const {
    const std::string letters = RingWord::Letters();
    const std::vector<engine::Vector2> points = RingWord::OrbPoints();
    if (letters.empty() || letters.size() != points.size()) {
        return {};
    }
    std::string line = "ring orbs:";
    for (std::size_t orb = 0; orb < points.size(); ++orb) {
        const engine::Vector2 at = window_.WindowPointOf(points[orb]);
        line += ' ';
        line += static_cast<char>(std::toupper(static_cast<unsigned char>(letters[orb])));
        line += ' ' + std::to_string(std::lround(at.x)) + ',' + std::to_string(std::lround(at.y));
    }
    return line;
}
