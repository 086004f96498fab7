// Frames of a level screen's word frame, finger trail, word-frame message and score effects, with their
// pools warmed by one made word and its coin flights: the heap allocations a frame makes when nothing moves,
// and while the finger holds a traced word still, beside an empty world's idle frame measured in the same run.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "Data/Journey/LevelState.h"
#include "Gameplay/Effects/ScoreManager.h"
#include "Gameplay/Missions/GridTile.h"
#include "Gameplay/Missions/LevelContext.h"
#include "Gameplay/WordFrame/FingerLinePiece.h"
#include "Gameplay/WordFrame/FingerTrail.h"
#include "Gameplay/WordFrame/WordFrame.h"
#include "Gameplay/WordFrame/WordFrameMessage.h"
#include "Platform/Engine/Animator.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Input.h"
#include "Platform/Engine/Runtime.h"
#include "Platform/Engine/TestHost.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Sprite.h"
#include "Platform/UI/Text.h"
#include "Utilities/GameObjects.h"
#include "main/FrameAllocations.h"

namespace {

using engine::Vector3;

ui::Text* NewLabel(engine::Component& parent, const char* name) {
    auto* rect = GameObjects::NewChild<ui::RectTransform>(*parent.transform(), name);
    rect->SetSizeDelta({800, 120});
    auto* label = rect->gameObject()->AddComponent<ui::Text>();
    label->SetFontSize(100);
    label->SetHorizontalAlignment(ui::Text::HorizontalAlignment::Center);
    return label;
}

// The level screen's word-play presentation, with the orbs of a five-letter ring.
struct LevelPresentation {
    WordFrame* frame = nullptr;
    FingerTrail* trail = nullptr;
    ScoreManager* score = nullptr;
    std::vector<ui::RectTransform*> orbs;
    std::shared_ptr<ui::Sprite> coinSprite = ui::Sprite::Create("coin", 40, 40);
    std::shared_ptr<ui::Sprite> spark = ui::Sprite::Create("spark", 8, 8);

    LevelPresentation() {
        auto* strip = GameObjects::New<ui::RectTransform>("WordFrame");
        frame = strip->gameObject()->AddComponent<WordFrame>();
        frame->m_Word = NewLabel(*strip, "Word");
        for (auto* look : {&frame->m_Normal, &frame->m_Higlight, &frame->m_Bonus, &frame->m_Wrong}) {
            *look = GameObjects::NewImage(*strip, "Look");
        }
        auto* message = GameObjects::NewChild<WordFrameMessage>(*strip->transform(), "Message");
        message->m_Message = GameObjects::NewChild<ui::RectTransform>(*message->transform(), "Badge");
        message->m_LabelText = NewLabel(*message->m_Message, "Label");
        frame->m_WordMessage = message;

        score = ScoreManager::CreateInstance();
        auto* coin = GameObjects::NewImage(*score, "Coin", coinSprite.get());
        coin->gameObject()->AddComponent<engine::Animator>();
        coin->gameObject()->SetActive(false);
        score->m_CoinPrefab = coin;
        score->m_ComboSparks.emplace_back(spark.get());

        trail = GameObjects::New<FingerTrail>("Trail");
        auto* segment = GameObjects::New<ui::RectTransform>("Segment");
        auto* piece = segment->gameObject()->AddComponent<FingerLinePiece>();
        piece->LineImage = GameObjects::NewImage(*segment, "Line");
        piece->LineOverlay = GameObjects::NewImage(*piece->LineImage, "Overlay");
        segment->gameObject()->SetActive(false);
        trail->m_LinePrefab = piece;
        trail->m_LineParent = GameObjects::New<ui::RectTransform>("Lines");
        for (int i = 0; i < 5; ++i) {
            auto* orb = GameObjects::New<ui::RectTransform>("Orb");
            orb->SetPosition(Vector3(300.0f + 100.0f * static_cast<float>(i), 400, 0));
            orbs.push_back(orb);
        }
    }

    // Presses the finger on the first orb and traces the word along the ring.
    void Trace(const char* word) {
        engine::Input::SetMousePosition({300, 400});
        engine::Input::PressMouseButton(0);
        engine::Runtime::Step(engine::TestHost::kFrameStep);
        frame->Reset();
        for (int i = 0; word[i] != '\0'; ++i) {
            trail->AddPosition(*orbs[static_cast<std::size_t>(i)]);
            frame->AddLetter(std::string(1, word[i]));
        }
    }

    // Releases a traced word as a puzzle word of three tiles, badge and coins included.
    void MakeWord() {
        Trace("cat");
        engine::Input::ReleaseMouseButton(0);
        LevelContext context;
        context.wordResult = WordResult::PuzzleWord;
        context.wordMade = std::make_shared<WordMadeAt>();
        context.wordMade->word = "cat";
        for (int i = 0; i < 3; ++i) {
            auto tile = std::make_shared<GridTile>();
            tile->TargetChar = "cat"[i];
            tile->LocalPosition = {79.0f * static_cast<float>(i), 900};
            tile->SetCharacterPlayed(true);
            context.playedTiles.push_back(tile);
        }
        context.completedWords = {context.playedTiles};
        frame->CorrectWordMade(context, 3);
        frame->ShowWordMessage(5, false, true);
        trail->ResetTrail(false);
    }

    // Holds a traced word still under the finger, away from its last orb.
    void HoldWord() {
        Trace("dog");
        engine::Input::SetMousePosition({500, 600});
    }
};

void Settle(float seconds) {
    for (float t = 0; t < seconds; t += engine::TestHost::kFrameStep) {
        engine::Runtime::Step(engine::TestHost::kFrameStep);
    }
}

void RunFrames(benchmark::State& state) {
    if (RunFramesCountingAllocations(state) != 0) {
        state.SkipWithError("a frame allocated");
    }
}

void BM_BaselineIdleFrameOfAnEmptyWorld(benchmark::State& state) {
    engine::TestHost host;
    host.Frames(2);
    RunFrames(state);
}
BENCHMARK(BM_BaselineIdleFrameOfAnEmptyWorld);

void BM_IdleFrameOfTheWordFrameTrailAndSparks(benchmark::State& state) {
    engine::TestHost host;
    LevelPresentation level;
    host.Frames(2);
    level.MakeWord();
    Settle(4);  // letters landed, coins home, sparks out, badge gone
    RunFrames(state);
}
BENCHMARK(BM_IdleFrameOfTheWordFrameTrailAndSparks);

void BM_FrameWithATracedWordHeldStill(benchmark::State& state) {
    engine::TestHost host;
    LevelPresentation level;
    host.Frames(2);
    level.MakeWord();
    Settle(4);
    level.HoldWord();
    Settle(0.5f);  // the letters' entrance over
    RunFrames(state);
    engine::Input::ReleaseMouseButton(0);
}
BENCHMARK(BM_FrameWithATracedWordHeldStill);

}  // namespace
