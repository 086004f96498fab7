#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Meta/FriendGameSummary.h"

// The result of one daily Doveva game: the turns it took and, packed into a 16-character text, which letters
// of which word were found and whether within the par.
class DovevaSummary : public FriendGameSummary {
public:
    static constexpr int kGridSize = 6;
    // Tile values of the unpacked grid.
    static constexpr int kNoLetter = 0;
    static constexpr int kOverPar = 1;
    static constexpr int kOnPar = 2;
    static constexpr int kGold = 3;

    std::int32_t Turns = 0;
    std::optional<std::string> Grid;
    std::string Language;
    // Derived from the grid, never saved: letters found after the par, and the tile value of every cell,
    // first index the letter's position, second the word.
    std::int32_t NumTilesOverPar = 0;
    std::optional<std::array<std::array<int, kGridSize>, kGridSize>> TileSpriteIndces;

    FriendsFeatureType Type() const override { return FriendsFeatureType::Doveva; }
    // Within the par turns of the Doveva game.
    bool IsOnPar() const override;

    // The Doveva game's par turns in the friends configuration; 0 without one.
    static int Par();
    // Packs the turn on which each letter of each word was found (0 or missing: not found) against the par,
    // then unpacks it into the derived fields.
    void SetGrid(const std::vector<std::vector<int>>& playedOnTurn);
    void PostDeserialization(const serial::Doc& raw);

    static auto SerialMembers() {
        using C = DovevaSummary;
        return serial::Members(serial::Inherit<FriendGameSummary>(), serial::Field("u", &C::Turns),
                               serial::Field("Turns", &C::Turns, serial::ReadOnly), serial::Field("g", &C::Grid),
                               serial::Field("Grid", &C::Grid, serial::ReadOnly), serial::Field("l", &C::Language),
                               serial::Field("Language", &C::Language, serial::ReadOnly));
    }
    SERIAL_RECORD(DovevaSummary);

private:
    void Unpack();
};
