// The first level of the sample journey as the window and the screenshot draw it, after a real boot.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "BootedGameFixture.h"
#include "Gameplay/Missions/BoardView.h"
#include "Gameplay/Missions/GridTile.h"
#include "Gameplay/Words/LetterOrb.h"
#include "Gameplay/Words/WordManager.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Render/SurfaceRenderer.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "PointerDriver.h"
#include "LevelText.h"
#include "RingWord.h"
#include "ScreenListing.h"
#include "Utilities/GameObjects.h"

namespace {

engine::Color32 Bytes(engine::Color color) {
    const auto channel = [](float value) { return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255)); };
    return {channel(color.r), channel(color.g), channel(color.b), 255};
}

struct PixelBox {
    int xMin, yMin, xMax, yMax;
};

PixelBox BoxOf(const ui::Graphic& graphic) {
    const auto corners = graphic.rectTransform()->GetWorldCorners();
    return {static_cast<int>(std::lround(corners[0].x)), static_cast<int>(std::lround(corners[0].y)),
            static_cast<int>(std::lround(corners[2].x)), static_cast<int>(std::lround(corners[2].y))};
}

class LevelScreenTest : public apptest::BootedGameTest {
protected:
    void SetUp() override {
        level_ = RunUntilALevelPlays();
        ASSERT_NE(level_, nullptr);
        ASSERT_NE(WordManager::Instance(), nullptr);
    }

    std::vector<LetterOrb*> Orbs() const { return WordManager::Instance()->AllLetterOrbs; }

    // The pixels of `color` within the box.
    int CountIn(const PixelBox& box, engine::Color32 color) const {
        int count = 0;
        for (int y = box.yMin; y < box.yMax; ++y) {
            for (int x = box.xMin; x < box.xMax; ++x) {
                count += renderer_.PixelAt(x, y) == color ? 1 : 0;
            }
        }
        return count;
    }

    void Trace(const std::string& word) {
        const auto points = RingWord::TracePoints(word);
        ASSERT_TRUE(points.has_value()) << word;
        PointerDriver::EnsureEventSystem();
        PointerDriver pointer;
        pointer.BeforeFrame();
        pointer.Trace(*points);
        Frames(1);
        for (std::size_t frame = 0; frame < points->size() + 30; ++frame) {
            pointer.BeforeFrame();
            Frames(1);
        }
        Advance(2.0f);
    }

    LevelManager* level_ = nullptr;
    render::SurfaceRenderer renderer_;
};

TEST_F(LevelScreenTest, EachOrbDrawsInItsColourWithItsLetterOnIt) {
    renderer_.DrawFrame();
    ASSERT_FALSE(Orbs().empty());
    for (const LetterOrb* orb : Orbs()) {
        const ui::Image& disc = *orb->m_NormalImage.Get();
        const PixelBox box = BoxOf(disc);
        const int centreX = (box.xMin + box.xMax) / 2;
        const int centreY = (box.yMin + box.yMax) / 2;
        // Above the letter, which covers the very centre.
        const int aboveLetter = centreY + (box.yMax - box.yMin) * 2 / 5;
        EXPECT_EQ(renderer_.PixelAt(centreX, aboveLetter), Bytes(disc.color())) << orb->UICharacter->text();
        EXPECT_GT(CountIn(box, Bytes(orb->UICharacter->color())), 100) << "the letter " << orb->UICharacter->text();
    }
}

TEST_F(LevelScreenTest, AWordMadeShowsItsLettersInsideItsTiles) {
    const std::string word = level_->CurrentMission()->GetAllWordsInPuzzle().front();
    const auto* board = engine::Object::FindObjectOfType<BoardView>();
    ASSERT_NE(board, nullptr);
    const auto tiles = level_->CurrentMission()->GetAllActiveGridTiles();
    renderer_.DrawFrame();
    for (const GridTilePtr& tile : tiles) {
        const ui::Image* cell = board->CellOf(*tile);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(CountIn(BoxOf(*cell), {255, 255, 255, 255}), 0) << "no letter shows before the word is made";
    }

    Trace(word);
    ASSERT_TRUE(level_->CurrentMission()->HasMadeWord(word));
    renderer_.DrawFrame();
    int revealed = 0;
    for (const GridTilePtr& tile : tiles) {
        if (!tile->IsCompleted()) {
            continue;
        }
        ++revealed;
        const ui::Image& cell = *board->CellOf(*tile);
        const PixelBox box = BoxOf(cell);
        EXPECT_GT(CountIn(box, {255, 255, 255, 255}), 50) << "the letter " << tile->DisplayChar();
        EXPECT_EQ(renderer_.PixelAt(box.xMin + 2, box.yMin + 2), Bytes(BoardView::kPlayedCell));
    }
    EXPECT_EQ(revealed, static_cast<int>(word.size()));
}

TEST_F(LevelScreenTest, AHiddenOrbDrawsNothingWhereItWas) {
    const auto* background = GameObjects::FindObject(*level_->gameObject(), "Background")->GetComponent<ui::Image>();
    LetterOrb& orb = *Orbs().front();
    const PixelBox box = BoxOf(*orb.m_NormalImage.Get());
    const int centreX = (box.xMin + box.xMax) / 2;
    const int centreY = box.yMax - 10;
    renderer_.DrawFrame();
    ASSERT_EQ(renderer_.PixelAt(centreX, centreY), Bytes(orb.m_NormalImage->color()));

    orb.HideLetter();
    renderer_.DrawFrame();
    EXPECT_EQ(renderer_.PixelAt(centreX, centreY), Bytes(background->color()));
    EXPECT_EQ(CountIn(box, Bytes(orb.UICharacter->color())), 0);
}

TEST_F(LevelScreenTest, TheScreenListingLeavesTheRingAndTheGridToTheLevelsOwnLines) {
    Trace(level_->CurrentMission()->GetAllWordsInPuzzle().front());
    const ScreenListing listing = ScreenListing::OfCurrentScreens();
    for (const ScreenListing::Entry& entry : listing.entries()) {
        EXPECT_NE(entry.words.size(), 1u) << "a letter of the ring or the grid is listed: " << entry.words;
    }
    const std::string ring = LevelText::RingLine();
    EXPECT_EQ(ring.size(), std::string("ring").size() + 2 * RingWord::Letters().size())
        << "one letter a word: " << ring;
    EXPECT_NE(LevelText::Lines().find(ring + "\n"), std::string::npos);
}

}  // namespace
