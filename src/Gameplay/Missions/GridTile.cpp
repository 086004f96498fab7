/*
 * Holds the state of one grid cell and plays its animations by changing plain fields over time. A
 * reveal comes in two steps: SetHintActive records the letter and how it was revealed, and
 * ActivateCharacter later shows it on a hint marker or on the played cell, so the game state is
 * right before any animation ends. Shape is derived from the connected neighbours, and the
 * level-end flip turns the letter's power into a score and a gem. Animation callbacks hold the
 * tile weakly, so a tile must be owned by a shared_ptr, or its callbacks find nothing to change.
 */
#include "Gameplay/Missions/GridTile.h"

#include <array>
#include <cctype>
#include <utility>

#include "Data/Journey/PlayerTask.h"
#include "Gameplay/Hints/RewardedVideoHintButton.h"
#include "Gameplay/LevelManager.h"
#include "LetterPowers/LetterPowersData.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Tween/Shapes.h"
#include "Utilities/AudioManager.h"
#include "Utilities/DoTween.h"

namespace {

using ImageType = GridTile::TileImageType;

// Expects exactly one connected side. The base picture opens to the bottom, and each
// counter-clockwise quarter turn moves the opening on to right, top and left, so a lone top
// neighbour gives 2.
int CapTurns(bool left, bool right, bool top) {
    if (right) return 1;
    if (top) return 2;
    if (left) return 3;
    return 0;
}

// Expects two adjacent sides. The base picture joins right and bottom; one turn makes that top and
// right, two make it left and top, and what remains is left with bottom.
int CornerTurns(bool left, bool right, bool top, bool bottom) {
    if (right && bottom) return 0;
    if (right && top) return 1;
    if (left && top) return 2;
    return 3;
}

// Expects three connected sides and looks for the missing one. The base picture lacks the left
// side, which is why left is not a parameter: when the other three are present, the answer is 0.
int TTurns(bool right, bool top, bool bottom) {
    if (!bottom) return 1;
    if (!right) return 2;
    if (!top) return 3;
    return 0;
}

}  // namespace

GridTile::GridTile() {
    static int nextId = 0;
    // The number makes the id differ from tile to tile, so completing an animation by id touches
    // this tile only. Flying copies are built with this constructor too and use up numbers.
    m_SequenceId = "GridTile." + std::to_string(++nextId);
    m_PlaceTileId = m_SequenceId + ".PlaceTile";
}

int GridTile::GetPowerScore() const {
    return IsCompleted() && !IsEmpty() ? LetterPowersData::GetPowerValue(static_cast<char16_t>(TargetChar)) : 0;
}

int GridTile::GetExtraPowerScore() const {
    const auto& task = LevelManager::CurrentTask();
    // Without a current task there is nothing to rate the letter against, so the extra is 0, as it
    // is for hidden and hint-revealed tiles.
    if (!IsCompleted() || IsEmpty() || task == nullptr) {
        return 0;
    }
    return LetterPowersData::GetExtraPowerValue(static_cast<char16_t>(TargetChar), *task);
}

const char* GridTile::GemStateForScore(int score) {
    static constexpr std::array<std::pair<int, const char*>, 8> kUpTo = {{{3, "letterspot_gem_a"},
                                                                           {6, "letterspot_gem_b"},
                                                                           {10, "letterspot_gem_c"},
                                                                           {14, "letterspot_gem_d"},
                                                                           {20, "letterspot_gem_e"},
                                                                           {25, "letterspot_gem_f"},
                                                                           {31, "letterspot_gem_g"},
                                                                           {38, "letterspot_gem_h"}}};
    if (score >= 0) {
        // The bounds are inclusive and ascending, and the first one that holds the score wins: 7
        // passes 3 and 6 and stops at 10, giving letterspot_gem_c. A score above 38, or a negative
        // one, falls through to the last gem.
        for (const auto& [upTo, state] : kUpTo) {
            if (score <= upTo) {
                return state;
            }
        }
    }
    return "letterspot_gem_j";
}

// The first half turns the cell edge-on at once; the second, a half-flip later, shows the score and the gem.
void GridTile::FlipTile(std::optional<std::string> background, float scaleAfterFlip, bool playFlipAnimation) {
    // A flip still running is finished first, callbacks included, so its second half cannot fire
    // in the middle of the new flip.
    DoTween::Complete(m_SequenceId + ".FlipTile", true);
    if (scaleAfterFlip > 0) {
        // The flip starts from normal size. The requested scale is applied at the half-flip, and
        // only when a background face is shown; a gem stays at 1.
        Scale = 1;
    }
    Flipped = true;
    if (playFlipAnimation && Active) {
        AnimatorState = IsOverPar ? "letterspot_base_turn_purple" : "letterspot_base_turn";
    }
    auto sequence = DoTween::Sequence(m_SequenceId + ".FlipTile");
    sequence->AppendInterval(kHalfFlipTime);
    sequence->AppendCallback([weak = weak_from_this(), background = std::move(background), scaleAfterFlip,
                              playFlipAnimation] {
        if (const auto tile = weak.lock()) {
            tile->FinishFlip(background, scaleAfterFlip, playFlipAnimation);
        }
    });
}

void GridTile::FinishFlip(const std::optional<std::string>& background, float scaleAfterFlip, bool playFlipAnimation) {
    // The score is read here, at the half-flip, so a letter completed after FlipTile was called
    // still counts.
    LabelText = std::to_string(GetTotalPowerScore());
    if (background && !IsDoveva) {
        Scale = scaleAfterFlip > 0 ? scaleAfterFlip : 1;
        FlipBackground = background;
        // With a background face the animator stays in the state the first half set, and neither
        // gem nor gold spark follows.
        return;
    }
    std::string state = "letterspot_gem_a";
    if (IsDoveva) {
        LabelShown = false;
        // A golden Doveva tile skips this branch: it takes no background and gets the gold gem
        // below.
        if (!IsGoldenGem) {
            FlipBackground = background;
            state = IsOverPar ? "letterspot_base_turn_purple_reverse" : "letterspot_gem_f";
        }
    }
    if (IsGoldenGem) {
        DoGoldSpark();
        state = "letterspot_gem_gold";
    } else if (!IsDoveva) {
        state = GemStateForScore(GetTotalPowerScore());
    }
    if (playFlipAnimation && Active) {
        AnimatorState = state;
    }
}

// A full bump starts at once and swells most; a faint one starts later and settles sooner.
void GridTile::BumpTile(float strength) {
    // An equal strength is ignored as well, and so is 0 on a resting tile, because the stored
    // strength is 0 when no bump runs.
    if (strength <= m_IsBumping) {
        return;
    }
    const std::string id = m_SequenceId + ".Bump";
    // Completing the running bump clears its strength, so the new strength is stored after it.
    DoTween::Complete(id, true);
    m_IsBumping = strength;
    // Read only after the running bump was completed, when the scale is back at rest. Taken in
    // mid-swell, it would become the new resting size and the tile would grow with each bump.
    const float rest = Scale;
    auto sequence = DoTween::Sequence(id);
    // Strength 1 starts at once, swells to 1.65 times the resting scale and settles in 0.45 s.
    // Strength 0.5 waits 0.1 s, swells to 1.325 times and settles in 0.375 s.
    sequence->AppendInterval((1 - strength) * 0.2f);
    sequence->AppendCallback([weak = weak_from_this(), rest, strength] {
        if (const auto tile = weak.lock()) {
            tile->Scale = rest * (1 + 0.65f * strength);
        }
    });
    const float settle = 0.3f + 0.15f * strength;
    auto back = DoTween::DOUpdate(this, rest * (1 + 0.65f * strength), rest, settle, [weak = weak_from_this()](float scale) {
        if (const auto tile = weak.lock()) {
            tile->Scale = scale;
        }
    });
    back->SetEase(tween::Ease::OutElastic);
    sequence->Append(back);
    sequence->AppendCallback([weak = weak_from_this()] {
        if (const auto tile = weak.lock()) {
            // Clearing the strength lets the next bump through, however weak.
            tile->m_IsBumping = 0;
        }
    });
}

void GridTile::SetVisibleCharacter(const std::string& text, float delay) {
    // The flag and the text change at once and only the scaling waits for the delay. An empty text
    // makes the tile count as hidden again; ActiveHint is left as it was.
    IsShowingLetter = !text.empty();
    LabelShown = true;
    LabelText = text;
    auto sequence = DoTween::Sequence(this, m_SequenceId + ".SetVisibleCharacter");
    sequence->AppendInterval(delay);
    sequence->Append(DoTween::DOUpdate(this, LabelScale, 1.0f, 0.1f, [weak = weak_from_this()](float scale) {
        if (const auto tile = weak.lock()) {
            tile->LabelScale = scale;
        }
    }));
    sequence->AppendCallback([weak = weak_from_this()] {
        if (const auto tile = weak.lock()) {
            if (tile->HintMarkerShown) {
                tile->FadeMarker(0, 0.2f);
            }
            // The flag is read again after the delay, so a text cleared meanwhile does not bring
            // up the played cell. Tiles without a played picture keep their plain image.
            if (tile->IsShowingLetter && !tile->SelectedSprite.empty() && !tile->SelectedShown) {
                tile->SelectedShown = true;
                tile->SelectedAlpha = 1;
                tile->TileImageEnabled = false;
            }
        }
    });
}

void GridTile::StartHideAnimation() {
    // The label vanishes at once while the cell fades over 0.1 s from its present alpha.
    // IsShowingLetter is not touched, so the tile still counts as revealed.
    LabelShown = false;
    auto fade = DoTween::DOUpdate(this, TileImageAlpha, 0.0f, 0.1f, [weak = weak_from_this()](float alpha) {
        if (const auto tile = weak.lock()) {
            tile->TileImageAlpha = alpha;
        }
    });
    fade->SetEase(tween::Ease::InOutCubic);
}

void GridTile::MoveOffset(float x, float y) {
    // Every step is computed from this starting point: from (10, 20) with an offset of (5, 0), the
    // halfway position is (12.5, 20). Any other change to LocalPosition during the 0.1 s is
    // therefore overwritten.
    const auto from = LocalPosition;
    DoTween::DOUpdate(this, 0.0f, 1.0f, 0.1f, [weak = weak_from_this(), from, x, y](float t) {
        if (const auto tile = weak.lock()) {
            tile->LocalPosition = {from.first + x * t, from.second + y * t};
        }
    });
}

void GridTile::MoveOffsetInstant(float x, float y) {
    LocalPosition.first += x;
    LocalPosition.second += y;
}

void GridTile::DoGoldSpark() {
    const auto scaleTo = [weak = weak_from_this()](float scale) {
        if (const auto tile = weak.lock()) {
            tile->GoldSparkScale = scale;
        }
    };
    // Grows to 1.5 and shrinks back in 0.7 s altogether, ending at 0, the value that means no
    // sparkle.
    auto sequence = DoTween::Sequence(this, m_SequenceId + ".DoGoldspark");
    auto grow = DoTween::DOUpdate(this, 0.0f, 1.5f, 0.35f, scaleTo);
    grow->SetEase(tween::Ease::OutCubic);
    auto shrink = DoTween::DOUpdate(this, 1.5f, 0.0f, 0.35f, scaleTo);
    shrink->SetEase(tween::Ease::InCubic);
    sequence->Append(grow);
    sequence->Append(shrink);
}

void GridTile::AnimateHintUsed(const std::string& hintType, std::pair<float, float> startPosition, float delay,
                               bool doBumpNeighbors) {
    // SetHintActive below sets this flag at once, so a second hint on the same tile stops here
    // even while the first letter is still in the air.
    if (IsShowingLetter) {
        return;
    }
    SetHintActive(hintType, false);
    LabelShown = true;
    LabelScale = 0.85f;
    // A marker already on the tile needs no flight; the letter is revealed and the label is set.
    if (HintMarkerShown) {
        return;
    }
    // The copy needs a shared_ptr too, since ActivateCharacter fades its marker through a weak
    // reference to it. With its cell image off, only the letter and marker are seen flying.
    auto copy = std::make_shared<GridTile>();
    copy->TargetChar = TargetChar;
    copy->SetHintActive(hintType, false);
    copy->ActivateCharacter();
    copy->TileImageEnabled = false;
    copy->Scale = 2;
    copy->LocalPosition = startPosition;
    FlyingCopy = copy;
    // The path bends sideways by a sixth of the screen, towards the side with room. On a 1080 wide
    // screen the sixth is 180: a start at x 100 passes through 280, a start at 500 through 320.
    const float sixth = static_cast<float>(engine::Screen::width() / 6);
    const float aside = startPosition.first < sixth ? sixth : -sixth;
    // The end point is the tile's position now; moving the tile during the flight does not
    // redirect the letter.
    FlightPath = {startPosition, {startPosition.first + aside, startPosition.second}, LocalPosition};

    auto sequence = DoTween::Sequence(this, m_SequenceId);
    sequence->AppendInterval(delay);
    sequence->AppendInterval(0.01f);
    sequence->AppendInterval(hintType == "oneHint" ? 0.15f : 0.0f);
    auto fly = tween::Path([copy] { return engine::Vector3(copy->LocalPosition.first, copy->LocalPosition.second, 0); },
                           [copy](engine::Vector3 at) { copy->LocalPosition = {at.x, at.y}; },
                           {engine::Vector3(FlightPath[1].first, FlightPath[1].second, 0),
                            engine::Vector3(FlightPath[2].first, FlightPath[2].second, 0)},
                           0.8f, tween::PathType::CatmullRom);
    fly->SetEase(tween::Ease::InSine);
    auto grow = DoTween::DOUpdate(this, 2.0f, 1.2f, 0.8f, [copy](float scale) { copy->Scale = scale; });
    grow->SetEase(tween::Ease::OutCubic);
    sequence->Append(fly);
    // Joined rather than appended, so the copy shrinks from 2 to 1.2 during the same 0.8 s as the
    // flight.
    sequence->Join(grow);
    sequence->AppendCallback([weak = weak_from_this(), delay, doBumpNeighbors] {
        if (const auto tile = weak.lock()) {
            tile->LandHint(delay, doBumpNeighbors);
        }
    });
    sequence->AppendInterval(0.1f);
    sequence->AppendCallback([weak = weak_from_this()] {
        const auto tile = weak.lock();
        // A word made during the flight clears ActiveHint, and the tile then gets no hint shine.
        if (tile == nullptr || !tile->ActiveHint) {
            return;
        }
        auto shine = DoTween::Sequence(tile.get(), tile->m_SequenceId + ".Shine");
        tile->ShineShown = true;
        shine->AppendInterval(0.5f);
        shine->AppendCallback([weak] {
            if (const auto shining = weak.lock()) {
                shining->ShineShown = false;
            }
        });
    });
    sequence->AppendCallback([weak = weak_from_this()] {
        if (const auto tile = weak.lock()) {
            // Dropped 0.1 s after the landing, so the copy covers the tile until its own label and
            // marker are in place.
            tile->FlyingCopy.reset();
        }
    });
}

// The flying letter lands: unless the letter was played meanwhile, the marker shows and the neighbours
// bump, farther for a delayed hint of several letters.
void GridTile::LandHint(float delay, bool doBumpNeighbors) {
    if (!ActiveHint) {
        return;
    }
    // Set to full before ActivateCharacter, whose fade starts from the current alpha. The marker
    // thus takes over from the flying copy at once instead of fading in from nothing.
    HintMarkerAlpha = 1;
    HintMarkerShown = true;
    ActivateCharacter();
    if (doBumpNeighbors && BumpNeighbours) {
        BumpNeighbours(shared_from_this(), delay > 0 ? 2 : 1);
    }
    AudioManager::PlaySound(SFXType::dispense_vizur_xp_2, 1);
}

void GridTile::SetSprite(TileImageType image, int turns) {
    Dir.ImageType = image;
    Dir.Turns = turns;
}

// Counts the connected sides to pick the picture, then finds the turns for it. Left and right give
// a straight piece with 1 turn, since its base picture is vertical; right and bottom give a corner
// with 0. A cell with no neighbours counts as horizontal, while corners, T pieces and crosses run
// both ways.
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
            // All four sides are connected, and a cross looks the same after any quarter turn, so
            // the turns stay 0.
            info.ImageType = ImageType::Cross;
    }
    return info;
}

void GridTile::SetConnectedDirections(bool left, bool right, bool top, bool bottom) {
    // The order must match the values of ConnectedDirections, because GetConnectedDirection uses
    // them as indexes. The orientation set below replaces one given earlier through SetDirection.
    m_ConnectedDirections = {left, right, top, bottom};
    const DirectionInfo info = GetConnectedDirections(left, right, top, bottom);
    Dir.Orientation = info.Orientation;
    // A lone cell keeps its picture's rotation: it shows the standard picture, which has no direction.
    SetSprite(info.ImageType, info.ImageType == ImageType::None ? Dir.Turns : info.Turns);
}

// With a width of 5, left of 5 and right of 4 are -1, since both would wrap into another row. Top
// of 2 is -3, and bottom of the last row lies past the end. The width must not be 0, because the
// column comes from a remainder.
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

std::string GridTile::DisplayChar() const {
    // toupper is undefined for negative values other than EOF, hence the step through unsigned
    // char. TargetChar itself keeps its case.
    return std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(TargetChar))));
}

void GridTile::SetShadowActive(bool active) {
    ShadowShown = active;
    if (RewardedVideoHintButton) {
        // The offer's button gives way while the tile is raised and returns when it is lowered.
        RewardedVideoHintButton->Shown = !active;
    }
    const float to = active ? 10.0f : 0.0f;
    // Starts from the present height, so a quick change of selection turns back midway without a
    // jump.
    auto lift = DoTween::DOUpdate(this, RaisedBy, to, 0.2f, [weak = weak_from_this()](float raised) {
        if (const auto tile = weak.lock()) {
            tile->RaisedBy = raised;
        }
    });
    lift->SetEase(tween::Ease::OutSine);
}

void GridTile::SetHintActive(std::optional<std::string> hintType, bool expectUpcomingAnimation) {
    IsShowingLetter = true;
    LabelText = DisplayChar();
    HasRewardedVideoHint = false;
    // Passing no hint type on a hint-revealed tile turns it into a played one, and from then on it
    // counts as completed and scores.
    ActiveHint = std::move(hintType);
    if (expectUpcomingAnimation) {
        ++PendingAnimationCount;
    }
    // The order matters: the animation needs the button that HideRewardedVideoHint then lets go.
    // Both do nothing when no offer is on the tile.
    AnimateRewardedVideoHintUsage(false);
    HideRewardedVideoHint();
}

void GridTile::ShowRewardedVideoHint(const std::shared_ptr<::RewardedVideoHintButton>& button, bool animated) {
    if (!button) {
        return;
    }
    RewardedVideoHintButton = button;
    HasRewardedVideoHint = true;
    // The button refers back weakly, as the tile already owns it; two strong references would keep
    // both alive for good.
    button->Parent = weak_from_this();
    button->Shown = true;
    button->Pressable = true;
    // A shrink left over from the button's last use would otherwise go on and, at its end, hide
    // the button and clear the parent just set.
    DoTween::Kill(button.get());
    if (!animated) {
        button->Scale = 1;
        return;
    }
    button->Scale = 0;
    auto pop = DoTween::DOUpdate(button.get(), 0.0f, 1.0f, 0.3f, [weak = std::weak_ptr(button)](float scale) {
        if (const auto shown = weak.lock()) {
            shown->Scale = scale;
        }
    });
    pop->SetEase(tween::Ease::OutBack);
}

void GridTile::AnimateRewardedVideoHintUsage(bool becauseUsed) {
    const auto button = RewardedVideoHintButton;
    if (!button) {
        return;
    }
    AnimateHintUsage();
    if (becauseUsed) {
        DoTileAndNeighborsBump(0.15f);
    }
    // Blocked before the shrink starts, so the button cannot be pressed again while it disappears.
    button->Pressable = false;
    auto sequence = DoTween::Sequence(button.get(), ::RewardedVideoHintButton::SequenceID);
    const float from = button->Scale;
    // The tile may drop its reference during these 0.15 s. The weak capture lets the animation run
    // on for as long as someone else owns the button.
    auto shrink = DoTween::DOUpdate(button.get(), from, 0.0f, 0.15f, [weak = std::weak_ptr(button)](float scale) {
        if (const auto shrinking = weak.lock()) {
            shrinking->Scale = scale;
        }
    });
    shrink->SetEase(tween::Ease::Linear);
    sequence->Append(shrink);
    sequence->AppendCallback([weak = std::weak_ptr(button)] {
        if (const auto parked = weak.lock()) {
            parked->Shown = false;
            parked->Parent.reset();
        }
    });
}

void GridTile::HideRewardedVideoHint() {
    // The member is emptied before OnCleared runs, so a handler that calls back into this tile
    // finds no old offer, and a new one it places is not wiped afterwards.
    const auto button = std::exchange(RewardedVideoHintButton, nullptr);
    if (!button) {
        return;
    }
    HasRewardedVideoHint = false;
    if (button->OnCleared) {
        button->OnCleared();
    }
}

void GridTile::AnimateHintUsage() { AudioManager::PlaySound(SFXType::dispense_vizur_xp_2, 1); }

// After the delay the tile bumps at full strength and asks the puzzle to bump the cells within a
// range of 1. Without a BumpNeighbours callback only the tile itself moves.
void GridTile::DoTileAndNeighborsBump(float delay) {
    DoTween::DelayedCall(this, delay, [weak = weak_from_this()] {
        if (const auto tile = weak.lock()) {
            tile->BumpTile(1);
            if (tile->BumpNeighbours) {
                tile->BumpNeighbours(tile, 1);
            }
        }
    });
}

const char* GridTile::HintMarkerSpriteFor(const std::string& hintType) {
    if (hintType == "multiHint") return "letter_spot_multi_hint";
    if (hintType == "wordHint") return "letter_spot_word_hint";
    if (hintType == "friendHint") return "letter_spot_friend_hint";
    if (hintType == "pinPointHint") return "letter_spot_pinpoint_hint";
    // Serves "oneHint" and every type not named above.
    return "letter_spot_one_hint";
}

void GridTile::FadeMarker(float to, float duration) {
    auto fade = DoTween::DOUpdate(this, HintMarkerAlpha, to, duration, [weak = weak_from_this(), to](float alpha) {
        if (const auto tile = weak.lock()) {
            tile->HintMarkerAlpha = alpha;
            // Looking at the target as well keeps the marker shown at the first step of a fade-in,
            // when alpha is still 0. In a fade-out it stays shown at 0.4 and goes only when alpha
            // reaches 0.
            tile->HintMarkerShown = alpha > 0 || to > 0;
        }
    });
    fade->SetEase(tween::Ease::InOutCubic);
}

void GridTile::ActivateCharacter() {
    // A hidden letter has nothing to show, and one already on its played cell must not restart the
    // fade. A hint-revealed tile passes, so a later call after a made word moves it from marker to
    // played cell.
    if (!IsShowingLetter || SelectedShown) {
        return;
    }
    LabelShown = true;
    if (ActiveHint) {
        LabelScale = 0.85f;
        HintMarkerShown = true;
        HintMarkerSprite = HintMarkerSpriteFor(*ActiveHint);
        FadeMarker(1, 0.2f);
        return;
    }
    LabelScale = 1;
    if (!SelectedSprite.empty()) {
        // Set before the fade begins, so that a second call during those 0.1 s returns at the top.
        SelectedShown = true;
        auto fade = DoTween::DOUpdate(this, 0.0f, 1.0f, 0.1f, [weak = weak_from_this()](float alpha) {
            if (const auto tile = weak.lock()) {
                tile->SelectedAlpha = alpha;
                // The played cell covers the plain one once it is in.
                tile->TileImageEnabled = alpha < 1;
            }
        });
        fade->SetEase(tween::Ease::InOutCubic);
    }
    // The tile was revealed by a hint earlier and is now played, so its marker fades away under
    // the full-size label.
    if (HintMarkerShown) {
        FadeMarker(0, 0.1f);
    }
}

void GridTile::AnimateCharacterActivation(int animIdx) {
    // Finishing the earlier run executes its callbacks, which turn its shine off before the new
    // wait begins.
    DoTween::Complete(m_PlaceTileId, true);
    auto sequence = DoTween::Sequence(this, m_PlaceTileId);
    sequence->AppendInterval(0.35f);
    // Letters shine one after another along the word: index 0 starts after 0.35 s, index 3 after
    // 0.35 + 0.21 = 0.56 s. Each shine lasts 0.5 s.
    sequence->AppendInterval(static_cast<float>(animIdx) * 0.07f);
    sequence->AppendCallback([weak = weak_from_this()] {
        if (const auto tile = weak.lock()) {
            tile->ShineShown = true;
        }
    });
    sequence->AppendInterval(0.5f);
    sequence->AppendCallback([weak = weak_from_this()] {
        if (const auto tile = weak.lock()) {
            tile->ShineShown = false;
        }
    });
}

void GridTile::AlreadyPlayed() {
    const auto paint = [weak = weak_from_this()](float greenAndBlue) {
        if (const auto tile = weak.lock()) {
            // Red stays at 1 while green and blue drop to 0 and return, so the tint goes from
            // white to red and back in 0.7 s, 0.3 s of it fully red.
            tile->SelectedColor = {1, greenAndBlue, greenAndBlue};
        }
    };
    auto sequence = DoTween::Sequence(this, m_SequenceId + ".AlreadyPlayed");
    sequence->Append(DoTween::DOUpdate(this, 1.0f, 0.0f, 0.2f, paint));
    sequence->AppendInterval(0.3f);
    sequence->Append(DoTween::DOUpdate(this, 0.0f, 1.0f, 0.2f, paint));
}

void GridTile::LightUp(float delay) {
    // A hint-revealed label standing at 0.85 jumps to full size here and also ends at 1.
    LabelScale = 1;
    auto sequence = DoTween::Sequence(this, m_SequenceId + ".LightUp");
    sequence->AppendInterval(delay);
    float from = 1;
    for (const float to : {1.2f, 0.6f, 1.0f}) {
        sequence->Append(DoTween::DOUpdate(this, from, to, 0.1f, [weak = weak_from_this()](float scale) {
            if (const auto tile = weak.lock()) {
                tile->LabelScale = scale;
            }
        }));
        // Each step starts where the last one ended, 1 to 1.2, then to 0.6, then to 1, so the
        // three 0.1 s tweens join without a jump.
        from = to;
    }
}
