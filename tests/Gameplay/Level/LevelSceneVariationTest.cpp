// A level variation as the game's level scene starts it on load: the variation's game is made and given the
// level, the ring's active orbs, the styler, the puzzle's tiles and the scene's variation banner.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Gameplay/Level/LevelSceneFixture.h"
#include "Gameplay/Level/LevelToStartObject.h"
#include "Gameplay/Variations/LevelGameplayHooks.h"
#include "Gameplay/Variations/LevelVariationGameplay.h"
#include "Gameplay/Variations/VariationGameplayClasses.h"
#include "Gameplay/Variations/VariationSetup.h"

namespace {

// What the variation's game was given when the level loaded.
class SetUpVariation : public LevelVariationGameplay {
public:
    static VariationSetup& Given() {
        static VariationSetup given;
        return given;
    }
    static int& Inits() {
        static int inits = 0;
        return inits;
    }
    void Init(const VariationSetup& setup) override {
        Given() = setup;
        ++Inits();
    }
    std::vector<GameplayRewardItem> WordMade(LevelContext&) override { return {}; }
    void HintUsed(GridTile&, const std::string&) override {}
    void ShowFeature() override {}
    void HideVariationBanner() override {}
};

class LevelSceneVariationTest : public LevelSceneTest {
protected:
    static void SetUpTestSuite() { VariationGameplayClasses::Register<SetUpVariation>("CoinHop"); }

    void SetUp() override {
        LevelSceneTest::SetUp();
        SetUpVariation::Given() = {};
        SetUpVariation::Inits() = 0;
    }
};

TEST_F(LevelSceneVariationTest, TheLevelsVariationIsGivenTheScenesPiecesOnLoad) {
    Open();
    LevelToStartObject::Current()->variation = VariationType::CoinHop;
    Start();

    ASSERT_EQ(SetUpVariation::Inits(), 1);
    const VariationSetup& given = SetUpVariation::Given();
    EXPECT_EQ(given.kind, VariationType::CoinHop);
    EXPECT_EQ(given.level, controller_->CurrentLevel().get());
    EXPECT_EQ(given.banner, Words().m_BottomVariationBanner.Get());
    EXPECT_EQ(given.styler, Words().m_LetterStyler.Get());
    EXPECT_EQ(given.orbs.size(), 5u) << "the ring's five letters";
    EXPECT_EQ(given.tiles.size(), mission_->Tiles().Lists.front().size());
    EXPECT_EQ(task_->levelState->activeVariation, VariationType::CoinHop);
}

TEST_F(LevelSceneVariationTest, APlainLevelStartsNoVariation) {
    Play();
    EXPECT_EQ(SetUpVariation::Inits(), 0);
}

}  // namespace
