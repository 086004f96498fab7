// The word frame, the finger trail and the score effects as the level screen loads them from their
// templates: a word traced, released and flown home, with nothing left over.
#include <gtest/gtest.h>

#include <memory>

#include "Gameplay/Effects/ScoreManager.h"
#include "Gameplay/GameplayScreens.h"
#include "Gameplay/Missions/GridTile.h"
#include "Gameplay/Missions/LevelContext.h"
#include "Gameplay/WordFrame/FingerLinePiece.h"
#include "Gameplay/WordFrame/FingerTrail.h"
#include "Gameplay/WordFrame/WordFrame.h"
#include "Gameplay/WordFrame/WordFrameFixture.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Input.h"
#include "Platform/Engine/TestHost.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Utilities/GameObjects.h"
#include "Utilities/LVAddressables.h"

namespace {

// Gives the test an engine host and a LevelScreen object under which the loaded pieces are placed.
class WordFrameTemplatesTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Registration comes before the test body, which asks LVAddressables for the pieces by
        // their template paths.
        RegisterGameplayScreens();
        screen_ = GameObjects::New<ui::RectTransform>("LevelScreen");
    }
    // The mouse state is static and outlives the fixture. A failed ASSERT between press and
    // release leaves the test early, and the button would then still be down for the next test.
    void TearDown() override { engine::Input::ReleaseMouseButton(0); }

    engine::TestHost host_;
    ui::RectTransform* screen_ = nullptr;
};

TEST_F(WordFrameTemplatesTest, AWordPlaysThroughTheLoadedPieces) {
    auto* frame = LVAddressables::InstantiateGameObject<WordFrame>("prefabs/WordFrame", screen_);
    auto* trail = LVAddressables::InstantiateGameObject<FingerTrail>("prefabs/FingerTrail", screen_);
    // The returned pointer is only checked for null; the manager is then fetched through
    // Instance(), so both ways to it are covered.
    ASSERT_NE(LVAddressables::InstantiateGameObject<ScoreManager>("prefabs/ScoreManager", screen_), nullptr);
    ASSERT_NE(frame, nullptr);
    ASSERT_NE(trail, nullptr);
    ScoreManager* score = ScoreManager::Instance();
    ASSERT_NE(score, nullptr);
    host_.Frames(1);

    // The finger goes down where the first orb will stand, at (300, 400).
    engine::Input::SetMousePosition({300, 400});
    engine::Input::PressMouseButton(0);
    host_.Frames(1);
    frame->Reset();
    LevelContext context;
    context.wordResult = WordResult::PuzzleWord;
    context.wordMade = MadeWordRecord("ox");
    for (const char letter : context.wordMade->word) {
        auto* orb = GameObjects::New<ui::RectTransform>("Orb");
        // playedTiles grows at the end of the loop body, so its size is the index of the current
        // letter: "o" stands at x 300 and "x" at 400.
        orb->SetPosition(engine::Vector3(300 + 100 * static_cast<float>(context.playedTiles.size()), 400, 0));
        trail->AddPosition(*orb);
        frame->AddLetter(std::string(1, letter));
        auto tile = std::make_shared<GridTile>();
        tile->TargetChar = letter;
        tile->SetCharacterPlayed(true);
        context.playedTiles.push_back(tile);
    }
    ASSERT_EQ(trail->m_LinePieces.size(), 2u);
    EXPECT_NE(trail->m_LinePieces[0]->LineOverlay, nullptr);
    EXPECT_TRUE(trail->m_LinePieces[0]->LabelTarget->IsChildOf(trail->m_LinePieces[0]->LineImage->transform()));
    EXPECT_EQ(trail->m_LinePieces[0]->transform()->parent(), trail->m_LineParent.Get());
    EXPECT_EQ(frame->PlayerWord(), "OX");

    engine::Input::ReleaseMouseButton(0);
    // The one completed word holds the same shared tiles as playedTiles, so what the flight does
    // to them shows in both lists.
    context.completedWords = {context.playedTiles};
    frame->CorrectWordMade(context, 1);
    // The streak badge and the trail's reset run while the word still flies, as their animations
    // overlap in play.
    frame->ShowWordMessage(7, false, true);
    trail->ResetTrail(false);
    // Three seconds cover the letters' flight, the hiding of the strip and the coin's landing.
    host_.Advance(3);
    for (const auto& tile : context.playedTiles) {
        EXPECT_TRUE(tile->LabelShown);
    }
    EXPECT_TRUE(frame->m_Letters.empty());
    EXPECT_TRUE(score->m_ActiveCoinsList.empty());
    // The single coin of CorrectWordMade(context, 1) has moved from the active list to the dormant
    // one.
    EXPECT_EQ(score->m_DormantCoinsList.size(), 1u);
    EXPECT_EQ(trail->m_LineParent->childCount(), 1u) << "only the cancel label stays";
}

}  // namespace
