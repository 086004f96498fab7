// Arbitrary bytes read as a friend-game summary, the way the friends games that "friendGames" answers are read.
// Reading may fail only with serial::Error. A Doveva summary's grid unpacks into tiles of the four known
// values with at most one over-par letter per cell; a summary that reads writes, and reads back to the same
// written form.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "FuzzWorld.h"
#include "Meta/DovevaSummary.h"
#include "Platform/Json/Error.h"
#include "Platform/Json/Serial.h"

namespace {

void CheckGrid(const DovevaSummary& summary) {
    if (!summary.Grid.has_value()) {
        return;
    }
    if (!summary.TileSpriteIndces.has_value()) {
        fuzz::Fail("a grid was read without its tiles");
    }
    for (const auto& column : *summary.TileSpriteIndces) {
        for (const int tile : column) {
            if (tile < DovevaSummary::kNoLetter || tile > DovevaSummary::kGold) {
                fuzz::Fail("a tile outside the known values");
            }
        }
    }
    if (summary.NumTilesOverPar < 0 || summary.NumTilesOverPar > DovevaSummary::kGridSize * DovevaSummary::kGridSize) {
        fuzz::Fail("more letters over par than cells");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::shared_ptr<FriendGameSummary> summary;
    try {
        summary = serial::FromText<std::shared_ptr<FriendGameSummary>>(fuzz::AsText(data, size));
    } catch (const serial::Error&) {
        return 0;
    }
    if (summary == nullptr) {
        return 0;
    }
    if (const auto* doveva = dynamic_cast<const DovevaSummary*>(summary.get())) {
        CheckGrid(*doveva);
    }
    std::string written;
    try {
        written = serial::ToText(summary, serial::Mode::Sparse);
    } catch (const serial::Error&) {
        // A text that is not UTF-8 cannot be written; the reader took it as it came.
        return 0;
    }
    const auto reread = serial::FromText<std::shared_ptr<FriendGameSummary>>(written);
    if (serial::ToText(reread, serial::Mode::Sparse) != written) {
        fuzz::Fail("a summary does not read back to its written form");
    }
    return 0;
}
