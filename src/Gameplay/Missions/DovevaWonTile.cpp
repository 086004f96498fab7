#include "Gameplay/Missions/DovevaWonTile.h"

#include <cstdlib>

#include "Utilities/DoTween.h"

// Its entrance animates this tile; the tile may go before it ends.
DovevaWonTile::~DovevaWonTile() { DoTween::Kill(this); }

void DovevaWonTile::SetParValue(int turns, int parValue) {
    Turns = turns;
    ShownVerdict = parValue == 0 ? Verdict::OnPar : parValue < 0 ? Verdict::UnderPar : Verdict::OverPar;
    Difference = std::abs(parValue);
}

void DovevaWonTile::AnimateIn() {
    auto grow = DoTween::DOUpdate(this, 0.0f, 1.0f, kAnimateInTime, [this](float scale) { Scale = scale; });
    grow->SetEase(tween::Ease::OutBack);
    grow->SetId("DovevaWonTile.AnimateIn");
}
