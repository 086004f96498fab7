// The first level of the sample journey as the window and the screenshot draw it, after a real boot.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "BootedGameFixture.h"
#include "Data/Config/TitleDataManager.h"
#include "Data/Economy/SoftCurrencyManager.h"
#include "Data/Journey/VizurXPLevels.h"
#include "Data/Player/UserData.h"
#include "Gameplay/Missions/BoardView.h"
#include "Gameplay/Missions/GridTile.h"
#include "Gameplay/Words/LetterOrb.h"
#include "Gameplay/Words/WordManager.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Render/SurfaceRenderer.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "PlayFab/PlayFabManager.h"
#include "PointerDriver.h"
#include "Progression/VizurXPTopBarWidget.h"
#include "LevelText.h"
#include "RingWord.h"
#include "ScreenListing.h"
#include "UI/TopBar.h"
#include "UI/TopBarCurrencyWidget.h"
#include "UI/UIController.h"
#include "UI/YesNoTab.h"
#include "Utilities/GameObjects.h"

namespace {

// Turns a colour of floats into the bytes a drawn pixel is compared with. Channels are clamped to
// 0..1, scaled and rounded, so 0.5 becomes 128. The alpha is set to 255 whatever the colour's own
// alpha is, because the comparison is with opaque pixels.
engine::Color32 Bytes(engine::Color color) {
    const auto channel = [](float value) { return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255)); };
    return {channel(color.r), channel(color.g), channel(color.b), 255};
}

// The minimum edges belong to the box and the maximum edges do not: xMin 10 and xMax 14 cover the
// four columns 10 to 13.
struct PixelBox {
    int xMin, yMin, xMax, yMax;
};

// Takes two opposite world corners and rounds them to whole pixels, using world units as pixels
// directly. This holds for graphics that are not rotated; a turned one would not fill the box
// these corners span.
PixelBox BoxOf(const ui::Graphic& graphic) {
    const auto corners = graphic.rectTransform()->GetWorldCorners();
    return {static_cast<int>(std::lround(corners[0].x)), static_cast<int>(std::lround(corners[0].y)),
            static_cast<int>(std::lround(corners[2].x)), static_cast<int>(std::lround(corners[2].y))};
}

// Reads the level back as pixels. A test has to call renderer_.DrawFrame() after it changes
// something and before it looks at the picture, since the pixels are those of the last frame
// drawn.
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
        // The match is exact, so pixels blended at a letter's edge are not counted. That is why
        // the tests ask for more than some modest number of pixels rather than for a precise
        // count.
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
        // A failed assertion here leaves just this helper, and the calling test goes on; a caller
        // that depends on the word must check that it was made.
        ASSERT_TRUE(points.has_value()) << word;
        PointerDriver::EnsureEventSystem();
        PointerDriver pointer;
        pointer.BeforeFrame();
        pointer.Trace(*points);
        Frames(1);
        // Allows a frame for each point of the path and 30 to spare: a path of 4 points gets 34
        // more frames.
        for (std::size_t frame = 0; frame < points->size() + 30; ++frame) {
            pointer.BeforeFrame();
            Frames(1);
        }
        // Gives what follows a made word time to finish before the picture is read.
        Advance(2.0f);
    }

    LevelManager* level_ = nullptr;
    render::SurfaceRenderer renderer_;
};

TEST_F(LevelScreenTest, EachOrbDrawsInItsColourWithItsLetterOnIt) {
    renderer_.DrawFrame();
    // Without this an empty ring would pass, as the loop below would check nothing.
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
    // The same tile pointers are used before and after the trace, so IsCompleted further down
    // tells which of them the word has filled.
    const auto tiles = level_->CurrentMission()->GetAllActiveGridTiles();
    renderer_.DrawFrame();
    for (const GridTilePtr& tile : tiles) {
        const ui::Image* cell = board->CellOf(*tile);
        ASSERT_NE(cell, nullptr);
        // White is the letters' colour, so a cell with no white pixel shows no letter; this also
        // means the white counted later comes from the trace.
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
        // Two pixels in from the corner lies on the cell but clear of the letter.
        EXPECT_EQ(renderer_.PixelAt(box.xMin + 2, box.yMin + 2), Bytes(BoardView::kPlayedCell));
    }
    // Tiles revealed must equal the word's letters: a three-letter word that filled two or four
    // tiles would fail.
    EXPECT_EQ(revealed, static_cast<int>(word.size()));
}

TEST_F(LevelScreenTest, AHiddenOrbDrawsNothingWhereItWas) {
    const auto* background = GameObjects::FindObject(*level_->gameObject(), "Background")->GetComponent<ui::Image>();
    LetterOrb& orb = *Orbs().front();
    const PixelBox box = BoxOf(*orb.m_NormalImage.Get());
    const int centreX = (box.xMin + box.xMax) / 2;
    // Ten pixels under the disc's top edge, away from the letter in the middle.
    const int centreY = box.yMax - 10;
    renderer_.DrawFrame();
    // Shows that the point lies on the disc while the orb is visible; otherwise finding the
    // background there later would prove nothing.
    ASSERT_EQ(renderer_.PixelAt(centreX, centreY), Bytes(orb.m_NormalImage->color()));

    orb.HideLetter();
    renderer_.DrawFrame();
    EXPECT_EQ(renderer_.PixelAt(centreX, centreY), Bytes(background->color()));
    EXPECT_EQ(CountIn(box, Bytes(orb.UICharacter->color())), 0);
}

// The top bar over the level: each counter's number in its colour, and the XP bar drawn as far as it is filled.
TEST_F(LevelScreenTest, TheTopBarDrawsItsCountersAndTheXPBarAsFarAsItIsFilled) {
    const TopBar& bar = *UIController::Instance()->TopBar;
    VizurXPTopBarWidget& xp = *bar.VizurXPWidget();
    const XPLevelPtr next = PlayFabManager::Instance().TitleData().VizurXPConfig()->GetForLevelOrVIP(2);
    ASSERT_NE(next, nullptr);
    // Half of what level 2 asks for puts the bar near its middle, so that it has both a filled and
    // an empty stretch to sample.
    UserData::Instance().SoftCurrency->Get("xp")->Balance = next->xp / 2;
    xp.UpdateToCurrentValue();
    const float fill = xp.m_Bar->fillAmount();
    // The two bounds keep both stretches wide enough for a sample in the middle of each.
    ASSERT_GT(fill, 0.3F);
    ASSERT_LT(fill, 0.8F);
    renderer_.DrawFrame();

    for (const TopBarCurrencyWidget* widget :
         std::initializer_list<const TopBarCurrencyWidget*>{&xp, bar.CurrencyWidget("CO"), bar.CurrencyWidget("DI")}) {
        // The two widgets looked up by currency code may be missing, so each is checked before it
        // is read.
        ASSERT_NE(widget, nullptr);
        const ui::Text& value = *widget->m_Value.Get();
        EXPECT_GT(CountIn(BoxOf(value), Bytes(value.color())), 20) << "the number " << value.text();
    }
    const PixelBox box = BoxOf(*xp.m_Bar.Get());
    const int width = box.xMax - box.xMin;
    const engine::Color32 barColour = Bytes(xp.m_Bar->color());
    // Just inside the bar's lower edge, away from whatever is drawn across its middle.
    const int alongTheEdge = box.yMin + 2;
    // Samples the middle of the filled part, then the middle of the empty one. With a width of 200
    // and a fill of 0.5 these are 50 and 150 pixels from the left.
    EXPECT_EQ(renderer_.PixelAt(box.xMin + static_cast<int>(static_cast<float>(width) * fill / 2), alongTheEdge),
              barColour);
    EXPECT_NE(renderer_.PixelAt(box.xMin + static_cast<int>(static_cast<float>(width) * (1 + fill) / 2), alongTheEdge),
              barColour);
}

// A message over the level: its panel and its button draw over what lies under it, the button's label on it.
TEST_F(LevelScreenTest, AMessageDrawsItsPanelAndItsButtonOverTheLevel) {
    UIController& hub = *UIController::Instance();
    hub.ShowMessageTab("UI/purchase_failed", "UI/purchase_failed_store_not_initialized", [] {});
    // The message needs time to open before its panel and button are looked for in the picture.
    Advance(1.0f);
    const YesNoTab* message = hub.gameObject()->GetComponentInChildren<YesNoTab>();
    ASSERT_NE(message, nullptr);
    renderer_.DrawFrame();
    const ui::Image& button = *message->m_Yes->GetComponent<ui::Image>();
    const PixelBox box = BoxOf(button);
    // The corner of the button is free of the label, so its plain colour must show there and not
    // that of the level beneath.
    EXPECT_EQ(renderer_.PixelAt(box.xMin + 2, box.yMin + 2), Bytes(button.color()));
    const ui::Text& label = *message->m_YesLabel.Get();
    EXPECT_EQ(label.text(), "OK");
    EXPECT_GT(CountIn(box, Bytes(label.color())), 20) << "the label on its button";
    const ui::Text& text = *message->m_Text.Get();
    EXPECT_GT(CountIn(BoxOf(text), Bytes(text.color())), 100) << text.text();
}

TEST_F(LevelScreenTest, TheScreenListingLeavesTheRingAndTheGridToTheLevelsOwnLines) {
    // A word is made first so that the grid shows letters too; otherwise just the ring could put
    // single letters into the listing.
    Trace(level_->CurrentMission()->GetAllWordsInPuzzle().front());
    const ScreenListing listing = ScreenListing::OfCurrentScreens();
    for (const ScreenListing::Entry& entry : listing.entries()) {
        EXPECT_NE(entry.words.size(), 1u) << "a letter of the ring or the grid is listed: " << entry.words;
    }
    const std::string ring = LevelText::RingLine();
    // Each letter adds a space and itself after "ring": five letters give 4 + 2 * 5 = 14
    // characters.
    EXPECT_EQ(ring.size(), std::string("ring").size() + 2 * RingWord::Letters().size())
        << "one letter a word: " << ring;
    // The line break is part of the search, so the ring's line must end there with nothing after
    // its last letter.
    EXPECT_NE(LevelText::Lines().find(ring + "\n"), std::string::npos);
}

}  // namespace
