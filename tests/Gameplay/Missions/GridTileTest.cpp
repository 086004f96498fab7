/*
 * Checks the single tile and the tile lists without any puzzle around them. Part of it is plain
 * calculation: which shape a tile takes from its neighbours, which index lies next to another and
 * which sprite belongs to a hint. The rest follows a tile through its reveal states and the tweens
 * they start. There a test host moves the clock, so each check after an Advance depends on all the
 * time that has passed in that test. Changes made at once are checked before the clock moves, and
 * faded or scaled values after it.
 */
#include "Gameplay/Missions/GridTile.h"

#include <gtest/gtest.h>

#include "Gameplay/Hints/RewardedVideoHintButton.h"
#include "Gameplay/Missions/GridTiles.h"
#include "Platform/Engine/TestHost.h"
#include "Platform/Tween/Library.h"

namespace {

using Image = GridTile::TileImageType;
using Orientation = GridTileDirection;

// The four flags say on which sides a neighbour exists. The remaining fields are the expected
// picture, its orientation and its number of quarter turns.
struct ShapeCase {
    bool left, right, top, bottom;
    Image image;
    Orientation orientation;
    int turns;
};

TEST(GridTileTest, TheShapeFollowsTheNeighbours) {
    // All 16 combinations of four neighbours. Turns count quarter turns counterclockwise from the
    // unturned picture: a cap with its neighbour below has 0, to the right 1, above 2 and to the
    // left 3. Corners and T pieces go round in the same direction.
    const ShapeCase cases[] = {
        {false, false, false, false, Image::None, Orientation::Horizontal, 0},
        {false, false, false, true, Image::Cap, Orientation::Vertical, 0},
        {false, true, false, false, Image::Cap, Orientation::Horizontal, 1},
        {false, false, true, false, Image::Cap, Orientation::Vertical, 2},
        {true, false, false, false, Image::Cap, Orientation::Horizontal, 3},
        {false, false, true, true, Image::Straight, Orientation::Vertical, 0},
        {true, true, false, false, Image::Straight, Orientation::Horizontal, 1},
        {false, true, false, true, Image::Corner, Orientation::Both, 0},
        {false, true, true, false, Image::Corner, Orientation::Both, 1},
        {true, false, true, false, Image::Corner, Orientation::Both, 2},
        {true, false, false, true, Image::Corner, Orientation::Both, 3},
        {false, true, true, true, Image::T, Orientation::Both, 0},
        {true, true, true, false, Image::T, Orientation::Both, 1},
        {true, false, true, true, Image::T, Orientation::Both, 2},
        {true, true, false, true, Image::T, Orientation::Both, 3},
        {true, true, true, true, Image::Cross, Orientation::Both, 0},
    };
    for (const ShapeCase& c : cases) {
        // Names the failing row by its flags, for example 0110 for right and top.
        SCOPED_TRACE(testing::Message() << c.left << c.right << c.top << c.bottom);
        const auto info = GridTile::GetConnectedDirections(c.left, c.right, c.top, c.bottom);
        EXPECT_EQ(info.ImageType, c.image);
        EXPECT_EQ(info.Orientation, c.orientation);
        EXPECT_EQ(info.Turns, c.turns);
    }
}

TEST(GridTileTest, ALoneTileKeepsItsPictureTurns) {
    GridTile tile;
    // The first call makes a cap with its neighbour above, which has 2 turns. The second removes
    // the neighbour and resets the picture and direction but leaves the turns at 2, although
    // GetConnectedDirections itself reports 0 for a lone tile.
    tile.SetConnectedDirections(false, false, true, false);
    tile.SetConnectedDirections(false, false, false, false);
    EXPECT_EQ(tile.Dir.ImageType, Image::None);
    EXPECT_EQ(tile.Dir.Turns, 2);
    EXPECT_EQ(tile.GetDirection(), Orientation::Horizontal);
}

class GridTileAnimationTest : public ::testing::Test {
protected:
    // Declared before the tile, so the host exists first and is destroyed last.
    engine::TestHost host_;
    // Held by a shared pointer because a tile hands out references to itself, such as the Parent
    // of a rewarded offer button.
    std::shared_ptr<GridTile> tile_ = std::make_shared<GridTile>();
};

TEST_F(GridTileAnimationTest, EmptyLettersAndRevealStates) {
    for (const char letter : {'\0', ' ', '-'}) {
        EXPECT_TRUE(GridTile::IsEmptyLetter(letter));
    }
    EXPECT_FALSE(GridTile::IsEmptyLetter('a'));
    GridTile& tile = *tile_;
    tile.TargetChar = 'a';
    // Passing true marks the tile as revealed at once but leaves an animation pending. The marker
    // does not appear until ActivateCharacter is called.
    tile.SetHintActive("multiHint", true);
    EXPECT_TRUE(tile.IsHintRevealed());
    EXPECT_FALSE(tile.IsCompleted());
    EXPECT_EQ(tile.PendingAnimationCount, 1);
    tile.ActivateCharacter();
    EXPECT_TRUE(tile.HintMarkerShown);
    EXPECT_EQ(tile.HintMarkerSprite, "letter_spot_multi_hint");
    EXPECT_FLOAT_EQ(tile.LabelScale, 0.85f);
    host_.Advance(0.25f);
    EXPECT_FLOAT_EQ(tile.HintMarkerAlpha, 1);
    tile.SelectedSprite = "played";
    // Playing a letter on a hinted tile moves it from hint-revealed to completed. Within 0.15 s
    // the played overlay is opaque, and the marker and the tile's own picture are both off.
    tile.SetCharacterPlayed(false);
    tile.ActivateCharacter();
    EXPECT_TRUE(tile.IsCompleted());
    EXPECT_TRUE(tile.SelectedShown);
    host_.Advance(0.15f);
    EXPECT_FALSE(tile.HintMarkerShown) << "the played letter replaces the marker";
    EXPECT_FLOAT_EQ(tile.SelectedAlpha, 1);
    EXPECT_FALSE(tile.TileImageEnabled);
    // A hint that arrives after the letter was played must not bring the marker back over the
    // played cell.
    tile.SetHintActive("oneHint", false);
    tile.ActivateCharacter();
    EXPECT_FALSE(tile.HintMarkerShown) << "a shown played cell takes no marker again";
}

TEST_F(GridTileAnimationTest, AnyTextCanStandOnTheTileAndTheTileCanMoveAndHide) {
    tile_->SelectedSprite = "played";
    // Takes a text and not a letter, so digits work too. It sets no hint, which is why ActiveHint
    // stays without a value.
    tile_->SetVisibleCharacter("7", 0.1f);
    EXPECT_TRUE(tile_->IsShowingLetter);
    EXPECT_EQ(tile_->LabelText, "7");
    EXPECT_TRUE(tile_->HasVisibleCharacter());
    EXPECT_EQ(tile_->GetVisibleCharacter(), "7");
    EXPECT_FALSE(tile_->ActiveHint.has_value());
    host_.Advance(0.25f);
    EXPECT_TRUE(tile_->SelectedShown);
    tile_->SetVisibleCharacter("", 0);
    EXPECT_FALSE(tile_->IsShowingLetter);
    EXPECT_FALSE(tile_->HasVisibleCharacter());

    // The offsets add up: 5 across at once, then 10 down the other axis over time, which ends at
    // (5, 10).
    tile_->MoveOffsetInstant(5, 0);
    tile_->MoveOffset(0, 10);
    host_.Advance(0.15f);
    EXPECT_EQ(tile_->LocalPosition, std::pair(5.0f, 10.0f));
    // The label goes at once, while the tile's picture needs the 0.15 s to fade out.
    tile_->StartHideAnimation();
    EXPECT_FALSE(tile_->LabelShown);
    host_.Advance(0.15f);
    EXPECT_FLOAT_EQ(tile_->TileImageAlpha, 0);
}

TEST_F(GridTileAnimationTest, ACustomIconShowsUntilHiddenAndAgainWhenAdded) {
    EXPECT_FALSE(tile_->IsCustomIconActive()) << "none until one is added";
    // Hiding before an icon was added must not create one. After an icon was added, hiding keeps
    // its name and only turns it off.
    tile_->HideCustomIcon();
    EXPECT_FALSE(tile_->CustomIcon.has_value());
    tile_->AddIcon("treasure_coin");
    EXPECT_TRUE(tile_->IsCustomIconActive());
    tile_->HideCustomIcon();
    EXPECT_FALSE(tile_->IsCustomIconActive());
    EXPECT_EQ(tile_->CustomIcon, "treasure_coin") << "kept for the next use";
    tile_->AddIcon("rune_3");
    EXPECT_TRUE(tile_->IsCustomIconActive());
    EXPECT_EQ(tile_->CustomIcon, "rune_3");
}

TEST_F(GridTileAnimationTest, TheHintMarkerFollowsTheHintType) {
    const std::pair<const char*, const char*> cases[] = {{"multiHint", "letter_spot_multi_hint"},
                                                         {"wordHint", "letter_spot_word_hint"},
                                                         {"friendHint", "letter_spot_friend_hint"},
                                                         {"pinPointHint", "letter_spot_pinpoint_hint"},
                                                         {"oneHint", "letter_spot_one_hint"},
                                                         {"anything", "letter_spot_one_hint"}};
    // The last pair is a hint type that has no marker of its own and gets the one-hint marker.
    for (const auto& [hint, sprite] : cases) {
        EXPECT_STREQ(GridTile::HintMarkerSpriteFor(hint), sprite);
    }
}

TEST_F(GridTileAnimationTest, FeedbackRunsOnTheTilesNamedSequences) {
    // The argument delays the sequence by 0.07 s a step, so 2 gives 0.35 + 0.14 + 0.5 = 0.99 s.
    // The shine is on at 0.6 s and gone at 1.1 s, after the end.
    tile_->AnimateCharacterActivation(2);
    // Looked up before time moves on, while the sequence is still running.
    const auto place = tween::Library::TweensById(tile_->PlaceTileAnimationID());
    ASSERT_EQ(place.size(), 1u);
    EXPECT_EQ(tile_->PlaceTileAnimationID(), tile_->SequenceID() + ".PlaceTile");
    EXPECT_FLOAT_EQ(place[0]->Duration(), 0.35f + 2 * 0.07f + 0.5f);
    host_.Advance(0.6f);
    EXPECT_TRUE(tile_->ShineShown);
    host_.Advance(0.5f);
    EXPECT_FALSE(tile_->ShineShown);

    tile_->AlreadyPlayed();
    EXPECT_FLOAT_EQ(tween::Library::TweensById(tile_->SequenceID() + ".AlreadyPlayed")[0]->Duration(), 0.7f);
    // The flash lasts 0.7 s: the tint is red at 0.3 s and back to white at 0.8 s.
    host_.Advance(0.3f);
    EXPECT_EQ(tile_->SelectedColor, (std::array<float, 3>{1, 0, 0}));
    host_.Advance(0.5f);
    EXPECT_EQ(tile_->SelectedColor, (std::array<float, 3>{1, 1, 1}));

    tile_->LightUp(0.2f);
    EXPECT_FLOAT_EQ(tween::Library::TweensById(tile_->SequenceID() + ".LightUp")[0]->Duration(), 0.5f);
    host_.Advance(0.6f);
    EXPECT_FLOAT_EQ(tile_->LabelScale, 1);
}

TEST(GridTileTest, NeighbourIndicesStopAtTheRowEdges) {
    using D = GridTile::ConnectedDirections;
    // Indices run row by row, here with 4 columns. Index 4 starts the second row and index 3 ends
    // the first, so neither may step sideways into the other row. Up and down simply subtract or
    // add 4, which gives 1 - 4 = -3 for the top row.
    EXPECT_EQ(GridTile::GetConnectedIdx(4, D::Left, 4), -1);
    EXPECT_EQ(GridTile::GetConnectedIdx(3, D::Right, 4), -1);
    EXPECT_EQ(GridTile::GetConnectedIdx(5, D::Left, 4), 4);
    EXPECT_EQ(GridTile::GetConnectedIdx(1, D::Top, 4), -3) << "the caller checks the rows";
    EXPECT_EQ(GridTile::GetConnectedIdx(1, D::Bottom, 4), 5);
}

TEST(GridTilesTest, NeighboursSkipEmptyCellsAndTheGridEdge) {
    // a b
    // - c
    GridTiles tiles;
    TileList& grid = tiles.Lists.emplace_back();
    for (const char letter : {'a', 'b', '-', 'c'}) {
        auto tile = std::make_shared<GridTile>();
        tile->TargetChar = letter;
        // The list's size before the push is the new tile's index. Index 2 therefore becomes
        // column 0, row 1, and pushing first would shift each position by one.
        tile->SetGridPosition({static_cast<int>(grid.size()) % 2, static_cast<int>(grid.size()) / 2});
        grid.push_back(tile);
    }
    // The arguments are the list, the index and the number of columns, and the results come in the
    // order left, right, top, bottom. b has a on its left and c below it.
    const auto ofB = tiles.ArrayNeighbors(0, 1, 2);
    EXPECT_EQ(ofB[0], grid[0]);
    EXPECT_EQ(ofB[1], nullptr);
    EXPECT_EQ(ofB[2], nullptr);
    EXPECT_EQ(ofB[3], grid[3]);
    const auto ofA = tiles.ArrayNeighbors(0, 0, 2);
    EXPECT_EQ(ofA[3], nullptr) << "an empty cell is no neighbour";
    // Index 4 is one past the end and list 1 does not exist; both give null.
    EXPECT_EQ(tiles.NonEmpty(0, 4), nullptr);
    EXPECT_EQ(tiles.NonEmpty(1, 0), nullptr);
    EXPECT_EQ(tiles.Get(1, 1), grid[3]);
    EXPECT_EQ(tiles.Get(2, 0), nullptr);
}

}  // namespace

namespace {

TEST_F(GridTileAnimationTest, AHintCountsOnlyHiddenTilesWithoutARewardedOffer) {
    tile_->TargetChar = 'q';
    EXPECT_EQ(tile_->CalcHintWorth(), 1);
    tile_->HasRewardedVideoHint = true;
    EXPECT_EQ(tile_->CalcHintWorth(), 0);
    // The offer is dropped as part of the reveal, yet the worth stays 0, now because the letter is
    // no longer hidden.
    tile_->SetHintActive("oneHint", false);
    EXPECT_FALSE(tile_->HasRewardedVideoHint) << "revealing clears the offer";
    EXPECT_EQ(tile_->LabelText, "Q");
    EXPECT_EQ(tile_->CalcHintWorth(), 0);
}

TEST_F(GridTileAnimationTest, TheRewardedOfferButtonSitsOnTheTileUntilTheLetterIsRevealed) {
    tile_->TargetChar = 'q';
    // The test keeps its own reference, so the button can still be checked after the tile has let
    // go of it.
    const auto button = std::make_shared<RewardedVideoHintButton>();
    int cleared = 0;
    button->OnCleared = [&cleared] { ++cleared; };
    tile_->ShowRewardedVideoHint(button, true);
    EXPECT_EQ(button->Parent.lock(), tile_);
    EXPECT_TRUE(button->Shown && button->Pressable && tile_->HasRewardedVideoHint);
    EXPECT_FLOAT_EQ(button->Scale, 0);
    host_.Advance(0.3f);
    EXPECT_FLOAT_EQ(button->Scale, 1) << "pops up in 0.3 s";
    // The shadow hides the button for as long as it is on, and the offer itself stays: the button
    // returns when the shadow goes.
    tile_->SetShadowActive(true);
    EXPECT_FALSE(button->Shown) << "the pin-point selection hides the offer";
    tile_->SetShadowActive(false);
    EXPECT_TRUE(button->Shown);

    // The tile lets go of the button and tells the owner at once, and presses stop counting. The
    // button stays visible while it shrinks, and loses its parent within the next 0.2 s.
    tile_->SetHintActive("pinPointHint", false);
    EXPECT_EQ(cleared, 1) << "the owner hears once that the offer is gone";
    EXPECT_EQ(tile_->RewardedVideoHintButton, nullptr);
    EXPECT_FALSE(button->Pressable);
    host_.Advance(0.2f);
    EXPECT_FALSE(button->Shown) << "shrunk away and parked";
    EXPECT_TRUE(button->Parent.expired());
    // Playing the letter afterwards clears nothing more, so the owner is not told a second time.
    tile_->SetCharacterPlayed(false);
    EXPECT_EQ(cleared, 1);
}

TEST_F(GridTileAnimationTest, ThePinPointSelectionLiftsTheTile) {
    tile_->SetShadowActive(true);
    EXPECT_TRUE(tile_->ShadowShown);
    host_.Advance(0.25f);
    EXPECT_FLOAT_EQ(tile_->RaisedBy, 10);
    tile_->SetShadowActive(false);
    // The shadow is checked after the tile has come back down, not at the moment the selection
    // ends.
    host_.Advance(0.25f);
    EXPECT_FLOAT_EQ(tile_->RaisedBy, 0);
    EXPECT_FALSE(tile_->ShadowShown);
}

}  // namespace
