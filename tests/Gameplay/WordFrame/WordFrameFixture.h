/*
 * Builds a complete word frame with its labels, looks, message badge, tile area and score effects,
 * so that tests of the frame share one setup. Trace feeds a word to the frame letter by letter,
 * and Made adds the context that word play would pass on, with a row of tiles if wanted. Static
 * currency callbacks point at the fixture while a test runs, and TearDown has to clear them. The
 * small readers at the end turn the frame's visible state into plain numbers to compare.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Data/Journey/LevelState.h"
#include "Gameplay/Effects/CurrencyCounters.h"
#include "Gameplay/Effects/LevelEffectHooks.h"
#include "Gameplay/Effects/ScoreManager.h"
#include "Gameplay/Missions/GridTile.h"
#include "Gameplay/Missions/LevelContext.h"
#include "Gameplay/WordFrame/WordFrame.h"
#include "Gameplay/WordFrame/WordFrameMessage.h"
#include "Platform/Engine/Animator.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/TestHost.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Utilities/GameObjects.h"

// The made-word record of a traced word, as word play hands it to the frame.
inline std::shared_ptr<WordMadeAt> MadeWordRecord(std::string word) {
    auto made = std::make_shared<WordMadeAt>();
    made->word = std::move(word);
    return made;
}

// A word frame as the level screen holds it: the strip resting 300 units up, its word label laying out
// glyphs 50 units wide around its middle, the four looks, a letter template, the display-word badge; the
// score effects with a coin template, and a coin counter that counts what it is told of.
class WordFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto* strip = GameObjects::New<ui::RectTransform>("WordFrame");
        strip->SetAnchoredPosition({0, 300});
        frame_ = strip->gameObject()->AddComponent<WordFrame>();
        frame_->m_Word = NewLabel(*strip, "Word");
        // The loop runs over pointers to the frame's own references, so each assignment fills a
        // field of the frame and each look gets an image of its own.
        for (auto* look : {&frame_->m_Normal, &frame_->m_Higlight, &frame_->m_Bonus, &frame_->m_Wrong}) {
            *look = GameObjects::NewImage(*strip, "Look");
        }
        frame_->m_Squiggles = GameObjects::NewChild(*strip->transform(), "Squiggles");
        frame_->m_Squiggles->SetActive(false);
        frame_->m_LetterPrefab = NewLabel(*strip, "LetterTemplate");
        frame_->m_LetterPrefab->gameObject()->SetActive(false);
        auto* special = GameObjects::NewChild<WordFrameMessage>(*strip->transform(), "Special");
        special->gameObject()->AddComponent<ui::RectTransform>();
        special->m_Message = GameObjects::NewChild<ui::RectTransform>(*special->transform(), "Badge");
        special->m_LabelText = NewLabel(*special->m_Message, "Label");
        frame_->m_SpecialCharacterWord = special;
        tiles_ = GameObjects::New<ui::RectTransform>("Tiles");
        tiles_->SetPosition(engine::Vector3(0, 1200, 0));
        frame_->m_TilesArea = tiles_;

        score_ = ScoreManager::CreateInstance();
        auto* coin = GameObjects::NewImage(*score_, "Coin");
        coin->gameObject()->AddComponent<engine::Animator>();
        coin->gameObject()->SetActive(false);
        score_->m_CoinPrefab = coin;
        counter_ = GameObjects::New<ui::RectTransform>("CoinCounter");
        counter_->SetPosition(engine::Vector3(900, 1800, 0));
        CurrencyCounters::TargetSource() = [this](const std::string&) { return counter_; };
        // A flight started for any other currency fails the running test. Amounts are added up, so
        // with 3 started and 1 ended, 2 are still on their way.
        started_ = CurrencyCounters::FlyStarted().Subscribe([this](const std::string& id, int amount) {
            EXPECT_EQ(id, "CO");
            coinsStarted_ += amount;
        });
        ended_ = CurrencyCounters::FlyEnded().Subscribe([this](const std::string&, int amount) { coinsEnded_ += amount; });
        host_.Frames(1);
    }

    void TearDown() override {
        CurrencyCounters::FlyStarted().Unsubscribe(started_);
        CurrencyCounters::FlyEnded().Unsubscribe(ended_);
        CurrencyCounters::TargetSource() = nullptr;
        // SetUp does not set these two sources. Clearing them lets a test install one without
        // leaving it behind for the next.
        LevelEffectHooks::PiggyBankIconSource() = nullptr;
        LevelEffectHooks::IsStoryFlowSource() = nullptr;
    }

    static ui::Text* NewLabel(engine::Component& parent, const char* name) {
        auto* label = GameObjects::NewChild<ui::RectTransform>(*parent.transform(), name);
        label->SetSizeDelta({800, 120});
        auto* text = label->gameObject()->AddComponent<ui::Text>();
        text->SetFontSize(100);
        // Without wrapping a long word stays on one line. At 50 units a glyph the 800 wide box
        // holds 16 letters, and a longer word runs over its sides instead of breaking.
        text->SetEnableWordWrapping(false);
        text->SetHorizontalAlignment(ui::Text::HorizontalAlignment::Center);
        text->SetVerticalAlignment(ui::Text::VerticalAlignment::Middle);
        return text;
    }

    void Trace(const std::string& word) {
        // Starting from a reset lets a test trace several words in turn without the letters adding
        // up. An empty word just leaves the frame reset.
        frame_->Reset();
        for (const char letter : word) {
            // Each char becomes one letter, so words must use single-byte characters; a multi-byte
            // UTF-8 letter would be split.
            frame_->AddLetter(std::string(1, letter));
        }
    }

    // The word traced and released as the outcome; a puzzle word revealed a row of its tiles.
    LevelContext Made(const std::string& word, WordResult result, bool withTiles) {
        Trace(word);
        LevelContext context;
        context.wordResult = result;
        context.wordMade = MadeWordRecord(word);
        // Without tiles playedTiles keeps its default, for outcomes that reveal nothing on the
        // grid.
        if (withTiles) {
            context.playedTiles = Row(word);
        }
        return context;
    }

    // A row of tiles of the word, one grid step apart, revealed by the word and waiting for their letters.
    TileList Row(const std::string& word, float y = 0) {
        TileList row;
        for (std::size_t i = 0; i < word.size(); ++i) {
            auto tile = std::make_shared<GridTile>();
            tile->TargetChar = word[i];
            // The first letter sits at x 0 and the third at 2 * GRID_SIZE. A test can pass another
            // y to place a second row apart from the first.
            tile->LocalPosition = {static_cast<float>(i) * GridTile::GRID_SIZE, y};
            tile->SetCharacterPlayed(true);
            row.push_back(tile);
        }
        return row;
    }

    float StripWidth() const { return frame_->gameObject()->GetComponent<ui::RectTransform>()->sizeDelta().x; }
    float StripX() const { return frame_->gameObject()->GetComponent<ui::RectTransform>()->anchoredPosition().x; }
    int Look() const {
        // The order of this array is the number returned: 0 normal, 1 highlight, 2 bonus, 3 wrong,
        // and -1 when none is active. If two were active, the lower number would win.
        const engine::Ref<ui::Image>* looks[] = {&frame_->m_Normal, &frame_->m_Higlight, &frame_->m_Bonus,
                                                 &frame_->m_Wrong};
        for (int i = 0; i < 4; ++i) {
            if ((*looks[i])->gameObject()->activeSelf()) {
                return i;
            }
        }
        return -1;
    }

    // Declared first, so the host is constructed before the other members and destroyed after
    // them.
    engine::TestHost host_;
    WordFrame* frame_ = nullptr;
    ScoreManager* score_ = nullptr;
    ui::RectTransform* tiles_ = nullptr;
    ui::RectTransform* counter_ = nullptr;
    int coinsStarted_ = 0;
    int coinsEnded_ = 0;
    engine::Event<const std::string&, int>::Token started_ = 0;
    engine::Event<const std::string&, int>::Token ended_ = 0;
};
