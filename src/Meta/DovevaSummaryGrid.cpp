// The summary's packed grid: written from the turns each cell was found on, read back into tile faces.
#include "Meta/DovevaSummary.h"

#include "Data/Config/TitleDataManager.h"
#include "Meta/AlphaNumericeBitStore.h"
#include "Meta/FriendsConfig.h"

namespace {

// The first five bits hold the number 1, so every grid starts with "1".
constexpr int kGridMarker = 1;

}  // namespace

int DovevaSummary::Par() {
    const TitleDataManager* titleData = TitleDataManager::Instance();
    if (titleData == nullptr || titleData->FriendsConfig() == nullptr) {
        return 0;
    }
    const auto feature = titleData->FriendsConfig()->FriendsFeature(FriendsFeatureType::Doveva);
    return feature != nullptr ? feature->parTurns : 0;
}

bool DovevaSummary::IsOnPar() const { return Turns <= Par(); }

// Per cell of the six words of six letters: whether the word has a letter there, and whether it was found
// by the par turn (a cell without a letter counts as found at turn 0).
void DovevaSummary::SetGrid(const std::vector<std::vector<int>>& playedOnTurn) {
    const int par = Par();
    AlphaNumericeBitStore store;
    store.StoreBits(kGridMarker, AlphaNumericeBitStore::BitCapacity);
    bool perfect = true;
    for (const auto& row : playedOnTurn) {
        for (const int turn : row) {
            perfect = perfect && turn <= par;
        }
    }
    store.StoreBit(perfect);
    for (std::size_t r = 0; r < kGridSize; ++r) {
        const std::vector<int>* row = r < playedOnTurn.size() ? &playedOnTurn[r] : nullptr;
        for (std::size_t c = 0; c < kGridSize; ++c) {
            const bool has = row != nullptr && c < row->size();
            store.StoreBit(has);
            store.StoreBit((has ? (*row)[c] : 0) <= par);
        }
    }
    Grid = store.ToString();
    Unpack();
}


void DovevaSummary::Unpack() {
    if (!Grid.has_value()) {
        return;
    }
    auto& tiles = TileSpriteIndces.emplace();
    NumTilesOverPar = 0;
    AlphaNumericeBitStore store(*Grid);
    store.ReadBits(AlphaNumericeBitStore::BitCapacity);
    const bool perfect = store.ReadBit() != 0;
    for (std::size_t r = 0; r < kGridSize; ++r) {
        for (std::size_t c = 0; c < kGridSize; ++c) {
            const bool has = store.ReadBit() != 0;
            const bool onPar = store.ReadBit() != 0;
            tiles[c][r] = !has ? kNoLetter : perfect ? kGold : onPar ? kOnPar : kOverPar;
            if (has && !onPar) {
                ++NumTilesOverPar;
            }
        }
    }
}
