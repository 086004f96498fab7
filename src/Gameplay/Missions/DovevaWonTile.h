#pragma once

#include <memory>

class GridTile;

// The tile that closes a won Doveva board: placed under its last tile, it shows the par verdict and plays its
// entrance at the end of the flip. Its look is kept as state; its entrance runs on the tween library.
class DovevaWonTile {
public:
    static constexpr const char* Address = "Doveva/WonTile";
    static constexpr float kAnimateInTime = 0.35f;

    enum class Verdict { OnPar, UnderPar, OverPar };

    explicit DovevaWonTile(std::weak_ptr<GridTile> parent) : m_Parent(std::move(parent)) {}
    ~DovevaWonTile();
    DovevaWonTile(const DovevaWonTile&) = delete;
    DovevaWonTile& operator=(const DovevaWonTile&) = delete;

    // On par at 0, else under or over with the turns' distance from the par.
    void SetParValue(int turns, int parValue);
    void AnimateIn();

    int Turns = 0;
    ::DovevaWonTile::Verdict ShownVerdict = Verdict::OnPar;
    int Difference = 0;
    float Scale = 0;
    const std::weak_ptr<GridTile>& Parent() const { return m_Parent; }

private:
    std::weak_ptr<GridTile> m_Parent;
};
