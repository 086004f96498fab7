#include "Gameplay/Missions/GridTile.h"

namespace {

using ImageType = GridTile::TileImageType;

int CapTurns(bool left, bool right, bool top) {
    if (right) return 1;
    if (top) return 2;
    if (left) return 3;
    return 0;
}

int CornerTurns(bool left, bool right, bool top, bool bottom) {
    if (right && bottom) return 0;
    if (right && top) return 1;
    if (left && top) return 2;
    return 3;
}

int TTurns(bool right, bool top, bool bottom) {
    if (!bottom) return 1;
    if (!right) return 2;
    if (!top) return 3;
    return 0;
}

}  // namespace

void GridTile::SetSprite(TileImageType image, int turns) {
    Dir.ImageType = image;
    Dir.Turns = turns;
}

GridTile::DirectionInfo GridTile::GetConnectedDirections(bool left, bool right, bool top, bool bottom) {
    DirectionInfo info;
    const int count = int(left) + int(right) + int(top) + int(bottom);
    const bool opposite = (left && right) || (top && bottom);
    if (!top && !bottom) {
        info.Orientation = GridTileDirection::Horizontal;
    } else if (!left && !right) {
        info.Orientation = GridTileDirection::Vertical;
    } else {
        info.Orientation = GridTileDirection::Both;
    }
    switch (count) {
        case 0:
            info.ImageType = ImageType::None;
            break;
        case 1:
            info.ImageType = ImageType::Cap;
            info.Turns = CapTurns(left, right, top);
            break;
        case 2:
            info.ImageType = opposite ? ImageType::Straight : ImageType::Corner;
            info.Turns = opposite ? (left ? 1 : 0) : CornerTurns(left, right, top, bottom);
            break;
        case 3:
            info.ImageType = ImageType::T;
            info.Turns = TTurns(right, top, bottom);
            break;
        default:
            info.ImageType = ImageType::Cross;
    }
    return info;
}

void GridTile::SetConnectedDirections(bool left, bool right, bool top, bool bottom) {
    m_ConnectedDirections = {left, right, top, bottom};
    const DirectionInfo info = GetConnectedDirections(left, right, top, bottom);
    Dir.Orientation = info.Orientation;
    // A lone cell keeps its picture's rotation: it shows the standard picture, which has no direction.
    SetSprite(info.ImageType, info.ImageType == ImageType::None ? Dir.Turns : info.Turns);
}

int GridTile::GetConnectedIdx(int idx, ConnectedDirections direction, int gridWidth) {
    switch (direction) {
        case ConnectedDirections::Left:
            return idx % gridWidth == 0 ? -1 : idx - 1;
        case ConnectedDirections::Right:
            return idx % gridWidth == gridWidth - 1 ? -1 : idx + 1;
        case ConnectedDirections::Top:
            return idx - gridWidth;
        case ConnectedDirections::Bottom:
            return idx + gridWidth;
    }
    return idx;
}

void GridTile::SetHintActive(std::optional<std::string> hintType, bool expectUpcomingAnimation) {
    IsShowingLetter = true;
    ActiveHint = std::move(hintType);
    if (expectUpcomingAnimation) {
        ++PendingAnimationCount;
    }
}

void GridTile::ActivateCharacter() {
    if (!IsShowingLetter) {
        return;
    }
    LabelShown = true;
    // A played letter replaces the hint marker; a hint-revealed one wears it.
    HintMarkerShown = ActiveHint.has_value();
}
