// What the level-won show sends across the screen: the scoring tiles into the score or the task's bar, coins
// into the top bar, progress gems into the bar. Each flight is a copy that lands what it carries and goes (a
// pooled gem is only put away); every flight is tagged "LevelEndAnimation", so that completing the show lands
// them all at once, and after a double tap the tiles land without flying.
#include <cmath>
#include <numbers>
#include <string>
#include <utility>

#include "Data/Config/CurrentConfigValues.h"
#include "Data/Economy/Resource.h"
#include "Gameplay/Effects/ScoreManager.h"
#include "Gameplay/Effects/UICopies.h"
#include "Gameplay/LevelManager.h"
#include "Gameplay/Missions/BoardView.h"
#include "Gameplay/Missions/GridTile.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Random.h"
#include "Platform/Engine/Time.h"
#include "Platform/Tween/Ease.h"
#include "Platform/Tween/Shapes.h"
#include "Platform/Tween/TransformTweens.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Progression/ActiveTaskWidget.h"
#include "Progression/LevelWonScreen.h"
#include "UI/TopBar.h"
#include "UI/UIController.h"
#include "UI/AnchorTweens.h"
#include "Utilities/AudioManager.h"
#include "Utilities/DoTween.h"
#include "Utilities/CoroutineManager.h"
#include "Utilities/GameObjects.h"

namespace {

using engine::Vector3;

constexpr float kTileSpread = 350.0F;
// How far a coin may stray from its spawn point on each axis before the multipliers in FlyACoin:
// the rise uses half of the drawn offset, the curve to the widget goes through one and a half
// times it.
constexpr float kCoinSpread = 350.0F;
constexpr float kCoinInterval = 0.1F;
// Used twice in a row for a coin: as the length of the rise and as the length of the pause that
// follows it.
constexpr float kCoinRise = 0.3F;
constexpr float kCoinFlight = 0.75F;
constexpr float kGemFlight = 0.5F;
constexpr float kGemSpreadX = 150.0F;
constexpr float kGemRise = 150.0F;
constexpr float kGemEndScale = 0.2F;
// Radius of the disc around the icon in which the first jump of an excess gem ends, in units of
// the gem's parent.
constexpr float kExcessGemReach = 375.0F;
// Bound of the random jump height. The draw runs from the negative to the positive value, so some
// jumps arch upwards and others dip below the straight line.
constexpr int kExcessGemPower = 100;
constexpr float kSparkEvery = 0.01F;
// Tiles and gems aiming at the bar land this far beyond the end of its fill.
constexpr float kBeyondTheFill = 50.0F;

tween::TweenerPtr<Vector3> ScaleTo(engine::Transform& transform, float scale, float duration, tween::Ease ease) {
    auto run = tween::DOScale(transform, {scale, scale, 0.0F}, duration);
    run->SetEase(ease);
    return run;
}

// From the transform's local position (read when it starts) through the waypoints, in its parent's space.
tween::TweenerPtr<float> LocalPath(engine::Transform& transform, std::vector<Vector3> waypoints, float duration) {
    // The last waypoint is the end point; those before it are points the curve passes through,
    // which is what bends the flight.
    return tween::DOLocalPath(transform, std::move(waypoints), duration, tween::PathType::CatmullRom);
}

tween::TweenerPtr<float> LocalJump(engine::Transform& transform, Vector3 end, float duration, tween::Ease ease) {
    // The tween reads and writes through a Ref, so a transform destroyed in mid-jump turns the
    // remaining steps into no-ops instead of touching freed memory.
    const engine::Ref<engine::Transform> moved(&transform);
    auto jump = tween::Jump([moved] { return moved ? moved->localPosition() : Vector3::zero(); },
                            [moved](Vector3 at) {
                                if (moved) {
                                    moved->SetLocalPosition(at);
                                }
                            },
                            end, static_cast<float>(engine::Random::Range(-kExcessGemPower, kExcessGemPower)), 1,
                            duration);
    // The jump is built from two lambdas and so names no object by itself. With the transform as
    // its target it can be found by that transform, which is how GemAtTheIcon kills what still
    // runs on a reused gem.
    jump->SetTarget(tween::Target(&transform));
    jump->SetEase(ease);
    return jump;
}

Vector3 IntegerSpread(int x0, int x1, int y0, int y1) {
    return {static_cast<float>(engine::Random::Range(x0, x1)), static_cast<float>(engine::Random::Range(y0, y1)), 0.0F};
}

Vector3 InsideTheUnitCircle() {
    const float angle = engine::Random::Range(0.0F, 2.0F * std::numbers::pi_v<float>);
    // The square root spreads the points evenly over the disc; a plain random radius would crowd
    // them at the centre. A draw of 0.25 gives radius 0.5, and the disc of that radius holds just
    // a quarter of the area.
    const float radius = std::sqrt(engine::Random::value());
    return {radius * std::cos(angle), radius * std::sin(angle), 0.0F};
}

// The coin's arrival at the top bar: the widget counts one more and its number bounces.
void LandACoin() {
    // The hub is looked up again at landing, because a coin lands well after it was launched and
    // the hub may be gone by then.
    UIController* hub = UIController::Instance();
    if (hub == nullptr) {
        return;
    }
    // Closes the StartCurrencyFly that FlyACoin makes per coin. The two must stay paired, so each
    // way out of FlyACoin ends here while the hub exists.
    hub->EndCurrencyFly("CO", 1.0F);
    if (engine::Transform* target = hub->GetCurrencyTarget("CO")) {
        ScoreManager::CurrencyArrivePunch(*target);
    }
    AudioManager::PlaySound(SFXType::ui_get_coin_1);
}

}  // namespace

engine::Transform* LevelWonScreen::FillParent() const {
    const ActiveTaskWidget* widget = m_ActiveTaskWidget.Get();
    const ui::Image* fill = widget != nullptr ? widget->m_Fill.Get() : nullptr;
    return fill != nullptr ? fill->transform()->parent() : nullptr;
}

// The fill's own local position plus the widget's offset along x, so the result follows how full
// the bar is at the moment of the call. Without the widget or its fill it is zero, which callers
// can't tell from a real position.
Vector3 LevelWonScreen::BarEnd() const {
    const ActiveTaskWidget* widget = m_ActiveTaskWidget.Get();
    if (widget == nullptr || !widget->m_Fill) {
        return Vector3::zero();
    }
    return widget->m_Fill->transform()->localPosition() + Vector3{widget->GetBarGemX(), 0.0F, 0.0F};
}

// Goes from the fill's parent to world space and from there into the given parent. The extra
// distance is added before the conversion, so it is measured in the bar's units and scales with
// the bar. For a gem that already hangs under the fill's parent the two conversions cancel out.
Vector3 LevelWonScreen::BarEndIn(const engine::Transform& parent, float further) const {
    const engine::Transform* fillParent = FillParent();
    const Vector3 end = BarEnd() + Vector3{further, 0.0F, 0.0F};
    return fillParent != nullptr ? parent.InverseTransformPoint(fillParent->TransformPoint(end)) : end;
}

ui::Image* LevelWonScreen::GemSource() const { return m_LevelRewardIcon.Get(); }

ui::Image* LevelWonScreen::PooledGem() {
    // Gems destroyed from outside are dropped first, since the loop below dereferences the entries
    // without a check.
    std::erase_if(m_FlyingGemsList, [](const engine::Ref<ui::Image>& gem) { return !gem; });
    for (const engine::Ref<ui::Image>& gem : m_FlyingGemsList) {
        // Inactive means free: there is no other mark, so a gem must be deactivated at the end of
        // its flight to be used again, and the list grows only when every gem in it is active.
        if (!gem->gameObject()->activeSelf()) {
            return gem.Get();
        }
    }
    const ui::Image* source = GemSource();
    engine::Transform* parent = FillParent();
    if (source == nullptr || parent == nullptr) {
        return nullptr;
    }
    ui::Image* gem = UICopies::Image(*source, *parent, source->gameObject()->name() + "_FlyingGem");
    // A new gem enters the pool inactive, like one put away. It counts as taken only once
    // GemAtTheIcon activates it, so a second call before that would return the same gem.
    gem->gameObject()->SetActive(false);
    m_FlyingGemsList.emplace_back(gem);
    return gem;
}

// A gem from the pool at the reward icon, as the icon looks; nullptr without the icon or the bar.
ui::Image* LevelWonScreen::GemAtTheIcon(float scale) {
    ui::Image* gem = PooledGem();
    const ui::Image* source = GemSource();
    if (gem == nullptr || source == nullptr) {
        return nullptr;
    }
    // A reused gem may still carry tweens of its previous flight; left running, they would pull it
    // away from the icon or shrink it during the new one.
    DoTween::Kill(static_cast<const engine::Object*>(gem->transform()));
    // Sprite and colour are copied on each use, not just when the gem is made, because the icon
    // may have changed since this gem last flew.
    gem->SetSprite(source->sprite());
    gem->SetColor(source->color());
    gem->transform()->SetPosition(source->transform()->position());
    // A scale of zero or less means the icon's own scale: FlyProgressGem passes 0,
    // FlyExcessProgressGem passes 1.
    gem->transform()->SetLocalScale(scale > 0.0F ? Vector3{scale, scale, scale} : source->transform()->localScale());
    gem->gameObject()->SetActive(true);
    return gem;
}

tween::SequencePtr LevelWonScreen::FlyProgressGem() {
    auto flight = DoTween::Sequence(this, LevelEndAnimation);
    ui::Image* gem = GemAtTheIcon(0.0F);
    if (gem == nullptr) {
        // An empty sequence rather than nullptr, so the caller can chain or join the result
        // without a check.
        return flight;
    }
    engine::Transform& moved = *gem->transform();
    const Vector3 start = moved.localPosition();
    // The gem swings through a random point up to 150 to either side of the icon and up to 150
    // above it. The bar's end is read here, when the flight is built, so growth of the bar during
    // the flight doesn't move the target. The flight adds nothing to the bar; that is left to the
    // caller.
    flight->Append(LocalPath(moved, {start + IntegerSpread(-150, 150, 0, 150), BarEndIn(*moved.parent(), 0.0F)}, kGemFlight));
    flight->Join(ScaleTo(moved, kGemEndScale, kGemFlight, tween::Ease::OutCubic));
    DoTween::AppendDeactivate(flight, gem->gameObject());
    return flight;
}

tween::SequencePtr LevelWonScreen::FlyExcessProgressGem() {
    auto flight = DoTween::Sequence(this, LevelEndAnimation);
    ui::Image* gem = GemAtTheIcon(1.0F);
    if (gem == nullptr) {
        return flight;
    }
    engine::Transform& moved = *gem->transform();
    // Length of one jump, 0.25 to 0.5 seconds. With the random start delay of up to 0.1 and the
    // pause of 0.3 between the jumps, the whole flight takes from 0.8 to 1.4 seconds.
    const float half = engine::Random::Range(0.5F, 1.0F) / 2.0F;
    flight->AppendInterval(engine::Random::Range(0.0F, 0.1F));
    flight->Append(LocalJump(moved, moved.localPosition() + InsideTheUnitCircle() * kExcessGemReach, half, tween::Ease::InCubic));
    flight->Join(ScaleTo(moved, 0.5F, half, tween::Ease::InBack));
    flight->AppendInterval(0.3F);
    flight->Append(LocalJump(moved, BarEndIn(*moved.parent(), 0.0F), half, tween::Ease::OutCubic));
    flight->Join(ScaleTo(moved, kGemEndScale, half, tween::Ease::OutCubic));
    DoTween::AppendDeactivate(flight, gem->gameObject());
    return flight;
}

// A copy of the reward icon without what hangs under it, flown to the bar: it adds the increment on landing.
tween::SequencePtr LevelWonScreen::FlyBoostGem(std::int32_t increment, std::size_t index) {
    auto flight = DoTween::Sequence(this, LevelEndAnimation);
    const ui::Image* source = GemSource();
    engine::Transform* parent = FillParent();
    if (source == nullptr || parent == nullptr) {
        // Without the icon or the bar nothing flies, but the increment still goes in when the
        // sequence runs, so the total doesn't depend on what could be drawn.
        flight->AppendCallback(this, [this, increment] { AddToBar(increment); });
        return flight;
    }
    ui::Image* gem = UICopies::Image(*source, *parent, source->gameObject()->name() + "_CollectionBoost_" + std::to_string(index));
    engine::Transform& moved = *gem->transform();
    moved.SetPosition(source->transform()->position());
    const Vector3 start = moved.localPosition();
    flight->Append(LocalPath(moved, {start + IntegerSpread(-150, 150, 0, 150), BarEndIn(*parent, 0.0F)}, kGemFlight));
    // The increment counts on arrival, after 0.5 seconds. The copy then shrinks in place for
    // another 0.5, waits 0.25 and is destroyed, so the sequence lasts 1.25 seconds although the
    // bar has its share long before.
    flight->AppendCallback(this, [this, increment] { AddToBar(increment); });
    flight->Append(ScaleTo(moved, kGemEndScale, kGemFlight, tween::Ease::OutCubic));
    flight->AppendInterval(0.25F);
    const engine::Ref<engine::GameObject> copy(gem->gameObject());
    flight->AppendCallback(this, [copy] { GameObjects::Destroy(copy); });
    return flight;
}

namespace {

// The cell that shows the tile on the board; nullptr when none does.
const ui::Image* CellShowing(const GridTile& tile) {
    const LevelManager* level = LevelManager::Instance();
    const BoardView* board = level != nullptr ? level->m_BoardView.Get() : nullptr;
    const ui::Image* cell = board != nullptr ? board->CellOf(tile) : nullptr;
    // A cell in an inactive hierarchy counts as no cell, so a tile on a hidden board gets no copy
    // and lands without flying.
    return cell != nullptr && cell->gameObject()->activeInHierarchy() ? cell : nullptr;
}

}  // namespace

// The copy of the tile's cell (its letter on it) that leaves the board for the tile; nullptr when no cell shows
// the tile.
ui::RectTransform* LevelWonScreen::TileCopy(const GridTile& tile, engine::Transform& parent) const {
    const ui::Image* cell = CellShowing(tile);
    if (cell == nullptr) {
        return nullptr;
    }
    ui::Image* copy = UICopies::Image(*cell, parent, "FlyingTile");
    // Placed by world position, because the copy hangs under another parent than the cell and the
    // cell's local position would mean another place there.
    copy->transform()->SetPosition(cell->transform()->position());
    if (const auto* label = cell->gameObject()->GetComponentInChildren<ui::Text>(true)) {
        UICopies::Label(*label, *copy->transform(), "Letter");
    }
    return copy->rectTransform();
}

void LevelWonScreen::MoveTileToTopWidget(const std::shared_ptr<GridTile>& tile, float flyTime) {
    if (tile == nullptr) {
        return;
    }
    // Value and golden flag are taken now and carried by the landing, so later changes to the tile
    // don't alter what it brings.
    const std::int32_t value = tile->GetTotalPowerScore();
    const bool golden = tile->IsGoldenGem;
    // The landing may run when the screen is already destroyed; the Ref lets it notice that and do
    // nothing.
    const engine::Ref<LevelWonScreen> self(this);
    const auto land = [self, value, golden](Vector3 from) {
        if (!self) {
            return;
        }
        if (golden) {
            AnimateCurrency(*Resource::Make(ResType::Currency, CurrentConfigValues().perfectScoreCoinsPerWord, "CO"), from);
        }
        if (self->IsTravel()) {
            self->UpdateGemsAmountLabel(self->m_TempScore += value);
        } else {
            self->AddToBar(value);
        }
    };
    // The parent decides the space of the flight: the score icon's holder for a travel, the
    // active-task bar otherwise.
    engine::Transform* parent = IsTravel() ? (m_LevelRewardIconParent ? m_LevelRewardIconParent->transform() : nullptr)
                                           : (m_ActiveTaskWidget ? m_ActiveTaskWidget->transform() : nullptr);
    // The playing flag is cleared or the parent is missing: no copy is made, and the null copy
    // selects the immediate landing below. Copy and fallback position are both taken from the cell
    // before the tile is marked as not shown.
    ui::RectTransform* copy = m_IsLevelEndAnimationPlaying && parent != nullptr ? TileCopy(*tile, *parent) : nullptr;
    if (copy == nullptr) {
        const ui::Image* cell = CellShowing(*tile);
        land(cell != nullptr ? cell->transform()->position() : transform()->position());
    }
    // The tile leaves the board, flying or not.
    tile->Shown = false;
    if (copy == nullptr) {
        return;
    }
    if (!IsTravel() && parent->childCount() > 1) {
        // Leaves one sibling after the copy in the order. With five children, the copy included,
        // it goes to index 3 and another child keeps index 4.
        copy->SetSiblingIndex(parent->childCount() - 2);
    }
    const Vector3 start = copy->localPosition();
    // For a travel the parent is the icon's holder, so its origin is the target.
    const Vector3 target = IsTravel() ? Vector3::zero() : BarEndIn(*parent, kBeyondTheFill);
    auto flight = DoTween::Sequence(this, LevelEndAnimation);
    flight->Append(LocalPath(*copy, {start + IntegerSpread(-350, 350, -350, 350), target}, flyTime + 0.1F));
    flight->SetEase(tween::Ease::InQuad);
    // Growing and shrinking form a sequence of their own because they are eased differently from
    // the path. With a flyTime of 0.5 the copy grows for 0.25 and shrinks for 0.25, while the path
    // takes 0.6, so the scale is done before the landing destroys the copy.
    auto scale = DoTween::Sequence(this, LevelEndAnimation);
    scale->Append(tween::DOScale(*copy, {1.5F, 1.5F, 0.0F}, flyTime / 2.0F));
    scale->Append(tween::DOScale(*copy, {0.3F, 0.3F, 0.0F}, flyTime / 2.0F));
    scale->SetEase(tween::Ease::InCubic);
    const engine::Ref<ui::RectTransform> flying(copy);
    flight->AppendCallback(this, [flying, land] {
        // Thins out the sound when many tiles land close together: a landing on frame 9 is heard,
        // those on frames 10 and 11 are silent.
        if (engine::Time::frameCount() % 3 == 0) {
            AudioManager::PlaySound(SFXType::ui_get_coin_1);
        }
        // The position must be read before the copy is destroyed on the next line, since a golden
        // tile's coins start from it.
        land(flying ? flying->position() : Vector3::zero());
        GameObjects::Destroy(flying.Get() != nullptr ? flying->gameObject() : nullptr);
    });
}

void LevelWonScreen::AnimateCurrency(const Resource& resource, Vector3 spawnPosition) {
    UIController* hub = UIController::Instance();
    if (resource.Type() != ResType::Currency || hub == nullptr || !hub->TopBar) {
        return;
    }
    if (hub->TopBar->CurrencyWidget(resource.ID()) == nullptr) {
        return;
    }
    // The balance already holds what flies in: the widget counts it again as it lands.
    hub->OnCurrencyFly(resource);
    if (resource.ID() != "CO") {
        return;
    }
    // One coin per unit, and the index staggers them: with an amount of 5 the last one sets off
    // 0.4 seconds after the first. An amount of zero or less launches none.
    for (std::int32_t i = 0; i < resource.Amount; ++i) {
        FlyACoin(*hub, i, spawnPosition);
    }
}

void LevelWonScreen::FlyACoin(UIController& hub, std::int32_t index, Vector3 spawnPosition) {
    LevelWonScreen* screen = Instance();
    const ui::Image* look = screen != nullptr && screen->m_CoinPrefab ? screen->m_CoinPrefab->GetComponent<ui::Image>() : nullptr;
    engine::Transform* widget = hub.GetCurrencyTarget("CO");
    engine::Transform* parent = screen != nullptr && screen->m_TopEdgeHolder ? screen->m_TopEdgeHolder->transform() : widget;
    // Past this check the screen is known to exist too, because the coin's look can only come from
    // it. Otherwise the coin is counted at once, with start and end still paired.
    if (look == nullptr || parent == nullptr || widget == nullptr) {
        hub.StartCurrencyFly("CO");
        LandACoin();
        return;
    }
    hub.ShowTopWidget(true, true);
    hub.StartCurrencyFly("CO");
    ui::Image* coin = UICopies::Image(*look, *parent, look->gameObject()->name() + "_AnimateCurrency_" + std::to_string(index));
    engine::Transform& moved = *coin->transform();
    moved.SetPosition(spawnPosition);
    // Zero scale keeps the coin invisible at the spawn point until its turn comes.
    moved.SetLocalScale(Vector3::zero());
    const Vector3 spread{engine::Random::Range(-kCoinSpread, kCoinSpread), engine::Random::Range(-kCoinSpread, kCoinSpread), 0.0F};
    // With a spread of (200, -100) the coin rises to (100, -50) from its start, and its curve to
    // the widget then passes (300, -150).
    const Vector3 lifted = moved.localPosition() + spread * 0.5F;
    const engine::Ref<engine::Transform> target(widget);
    const engine::Ref<engine::Transform> flying(&moved);
    auto rise = DoTween::Sequence(screen, LevelEndAnimation);
    // The coin with index 2 waits 0.2 seconds, rises for 0.3 and rests for 0.3; it sets off for
    // the widget at 0.8 and lands at 1.55.
    rise->AppendInterval(static_cast<float>(index) * kCoinInterval);
    rise->Append(ScaleTo(moved, 0.5F, kCoinRise, tween::Ease::OutCubic));
    auto out = tween::DOLocalMove(moved, lifted, kCoinRise);
    out->SetEase(tween::Ease::OutCubic);
    rise->Join(out);
    rise->AppendInterval(kCoinRise);
    // The widget's place is read once the coin sets off: the top bar may have slid in meanwhile.
    rise->AppendCallback(screen, [screen, flying, target, lifted, spread] {
        if (!flying) {
            // The coin was announced by StartCurrencyFly, so it is counted even if its image has
            // gone.
            LandACoin();
            return;
        }
        const Vector3 end = target && flying->parent() != nullptr ? flying->parent()->InverseTransformPoint(target->position())
                                                                  : lifted + spread;
        // This sequence is born inside a callback of the first one, so it needs the tag itself.
        // Completing the show has to look for tagged tweens again after the callbacks have run, or
        // the coin would still be in the air.
        auto flight = DoTween::Sequence(screen, LevelEndAnimation);
        auto path = LocalPath(*flying, {lifted + spread, end}, kCoinFlight);
        path->SetEase(tween::Ease::InQuad);
        flight->Append(path);
        flight->Insert(0.0F, ScaleTo(*flying, 0.7F, 0.45F, tween::Ease::OutCubic));
        // The second shrink starts as the first scaling ends, and 0.45 plus 0.3 matches the 0.75
        // of the path, so the coin reaches its smallest size as it lands.
        flight->Insert(0.45F, ScaleTo(*flying, 0.3F, 0.3F, tween::Ease::OutCubic));
        flight->AppendCallback(screen, [flying] {
            LandACoin();
            GameObjects::Destroy(flying.Get() != nullptr ? flying->gameObject() : nullptr);
        });
    });
}

// Sparks fall from the perfect banner while it passes, a few every hundredth of a second, until it has left at
// the top or the player double-tapped.
engine::Routine LevelWonScreen::CoPerfectBannerSparks() {
    const engine::Ref<ui::RectTransform> banner = m_PerfectBanner;
    if (!banner || !m_PerfectSpark) {
        co_return;
    }
    const float halfWidth = banner->rect().width / 2.0F;
    while (banner && banner->gameObject()->activeInHierarchy() && banner->anchoredPosition().y < PerfectBannerGoneY &&
           m_IsLevelEndAnimationPlaying) {
        for (int spark = engine::Random::Range(1, 4); spark > 0; --spark) {
            DropASpark(*banner, halfWidth);
        }
        co_yield engine::WaitForSeconds{kSparkEvery};
    }
}

void LevelWonScreen::DropASpark(ui::RectTransform& banner, float halfWidth) {
    engine::Transform* parent = banner.parent();
    if (parent == nullptr) {
        return;
    }
    // The spark is a sibling of the banner, not its child, so it falls on its own while the banner
    // moves on, and the banner's anchored height can be used for it directly.
    ui::Image* spark = UICopies::Image(*m_PerfectSpark, *parent, "Spark");
    ui::RectTransform& rect = *spark->rectTransform();
    const float y = banner.anchoredPosition().y;
    rect.SetAnchoredPosition({engine::Random::Range(-halfWidth, halfWidth), y});
    const auto drop = static_cast<float>(engine::Random::Range(300, 750));
    const auto turn = static_cast<float>(engine::Random::Range(-180, 180));
    // Starts three times the final angle to the other side: for a turn of 90 it begins at -270 and
    // spins to 90.
    rect.SetLocalEulerAngles({0.0F, 0.0F, -3.0F * turn});
    // Starts fully transparent in its own colour, so that the fade below brings it in.
    spark->SetColor({spark->color().r, spark->color().g, spark->color().b, 0.0F});
    const float fall = engine::Random::Range(0.5F, 1.25F);
    auto sequence = DoTween::Sequence(this, LevelEndAnimation);
    sequence->Append(DoTween::DoFade(spark, 1.0F, 0.15F));
    auto down = anchortween::DOAnchorPosY(rect, y - drop, fall);
    down->SetEase(tween::Ease::OutCubic);
    sequence->Insert(0.0F, down);
    auto spin = DoTween::DORotateZ(rect, turn, fall);
    spin->SetEase(tween::Ease::OutCubic);
    sequence->Insert(0.0F, spin);
    // Appended after the longest part so far, which is the fall: it takes at least 0.5 seconds
    // against 0.15 for the fade. The spark thus shrinks where it came to rest and is gone 0.8 to
    // 1.55 seconds after it was dropped.
    sequence->Append(ScaleTo(rect, 0.0F, 0.3F, tween::Ease::OutCubic));
    const engine::Ref<engine::GameObject> copy(spark->gameObject());
    sequence->AppendCallback(this, [copy] { GameObjects::Destroy(copy); });
}
