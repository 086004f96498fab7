#include "WindowPlayLog.h"

#include <cctype>
#include <cmath>
#include <cstddef>
#include <vector>

#include "Gameplay/LevelManager.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Render/Window.h"
#include "RingWord.h"

namespace {

bool LevelAtPlay() {
    const LevelManager* level = LevelManager::Instance();
    return level != nullptr && level->IsLevelPlaying();
}

}  // namespace

void WindowPlayLog::AfterFrame() {
    for (const WordAnswers::Answer& answer : answers_.Take()) {
        engine::Debug::Log("word " + WordAnswers::LineOf(answer));
    }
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
