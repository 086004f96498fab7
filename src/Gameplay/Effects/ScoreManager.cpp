/*
 * Runs coin flights and sparks from pools of images. IconFly takes a coin, builds a main sequence
 * of delay, flight and arrival, and ends by handing the coin to PutAway, which makes it available
 * to TakeCoin again. Ordinary flights add a path and a separate scale sequence, while piggy-bank
 * flights start a follow that tracks the moving button. LateUpdate lays sparks behind the coins in
 * m_ActiveCoinsList, and MakeSpark reuses sparks that have been deactivated.
 */
#include "Gameplay/Effects/ScoreManager.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "Gameplay/Effects/LevelEffectHooks.h"
#include "Gameplay/Effects/UICopies.h"
#include "Platform/Engine/Animator.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Time.h"
#include "Platform/Tween/TransformTweens.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Utilities/AudioManager.h"
#include "Utilities/DoTween.h"
#include "Utilities/GameObjects.h"
#include "Utilities/Rnd.h"

namespace {

using engine::Vector3;

constexpr float kCoinStartScale = 0.8f;
constexpr float kTrailSparkDuration = 0.5f;
constexpr float kStartSparkDuration = 1.0f;
constexpr float kTrailMinInterval = 0.005f;
constexpr float kJumpScaleReference = 0.4f;

// A random offset in a ring of radius 5 to 15, drawn afresh at every use.
Vector3 Ring() { return Vector3(Rnd::Circle(5.0f, 15.0f)); }

Vector3 Plus(Vector3 a, float x, float y) { return Vector3(a.x + x, a.y + y, a.z); }
Vector3 Plus(Vector3 a, Vector3 b) { return Vector3(a.x + b.x, a.y + b.y, a.z + b.z); }

// The points of a flight, its first where the coin jumps to when the flight is set up.
std::vector<Vector3> FlightPoints(ScoreManager::IconFlyType type, Vector3 start, Vector3 end) {
    using Type = ScoreManager::IconFlyType;
    switch (type) {
        case Type::Variation:
            return {start, Plus(Plus(start, 0, 100), Ring()), Plus(Plus(end, 0, -100), Ring()), end};
        case Type::Horizontal:
        case Type::Golden: {
            const float back = type == Type::Horizontal ? -100.0f : -10.0f;
            // Here the first point is not the start itself: Horizontal begins about 100 units to
            // its left and Golden about 10, before both swing right and rise to about 250 above
            // the start's height near the end's x.
            return {Plus(Plus(start, back, 0), Ring()), Plus(Plus(start, 150, 0), Ring()),
                    Plus(Vector3(end.x, start.y + 250, 0), Ring()), end};
        }
        case Type::Vertical: {
            // A flight to a point nearly straight above or below swings out sideways, towards the end.
            const float k = std::abs(end.x - start.x) < 80.0f ? (end.x >= start.x ? 80.0f : -80.0f) : 0.0f;
            // With start.x 100 and end.x 130 the gap of 30 is under 80, so k is 80 and the third
            // point lies around x 210. With a gap of 80 or more k is 0 and that point sits around
            // the end's own x.
            return {Plus(Plus(start, 0, 100), Ring()), Plus(Plus(start, 0, -180), Ring()),
                    Plus(Vector3(end.x + k, start.y + 70, 0), Ring()), end};
        }
        // Neutral uses the path below the switch. ToPiggyBank is listed for completeness of the
        // cases; IconFly sends it to AppendPiggyBankFlight instead.
        case Type::Neutral:
        case Type::ToPiggyBank:
            break;
    }
    return {start, Plus(Plus(start, 0, -150), Ring()), Plus(Plus(start, -200, -250), Ring()), end};
}

void SetUniformScale(ui::Image& image, float scale) {
    image.transform()->SetLocalScale(Vector3(scale, scale, scale));
}

tween::TweenerPtr<Vector3> ScaleTo(ui::Image& image, float scale, float duration, tween::Ease ease) {
    auto t = tween::DOScale(*image.transform(), scale, duration);
    t->SetEase(ease);
    return t;
}

}  // namespace

void ScoreManager::Start() {
    // Pooled coins may come back wearing a custom sprite, so IconFly needs this copy to restore
    // the normal look.
    if (m_CoinPrefab) {
        m_OriginalCoinSprite = m_CoinPrefab->sprite();
    }
}

engine::Transform& ScoreManager::CoinsHolder() { return m_CoinsParent ? *m_CoinsParent : *transform(); }

engine::Transform& ScoreManager::SparksHolder() { return m_SparksParent ? *m_SparksParent : *transform(); }

ui::Sprite* ScoreManager::GetComboSparkImage() const {
    if (m_ComboSparks.empty()) {
        return nullptr;
    }
    const int count = static_cast<int>(m_ComboSparks.size());
    int index = 0;
    // Streaks up to 3 give the first picture, 4 to 6 the second, and 7 or more a random one. The
    // min keeps the index valid when only one picture was loaded.
    if (m_CorrectWordInARowCount > 6) {
        index = Rnd::Next(count);
    } else if (m_CorrectWordInARowCount >= 4) {
        index = std::min(1, count - 1);
    }
    return m_ComboSparks[static_cast<std::size_t>(index)].Get();
}

ui::Image* ScoreManager::TakeSpark() {
    for (const auto& spark : m_SparksList) {
        // Being inactive is what marks a spark as free, so the caller must activate it before
        // asking for another. A new one is made only when none is free, and the pool does not
        // shrink during play.
        if (spark && !spark->gameObject()->activeSelf()) {
            return spark.Get();
        }
    }
    const std::string name = "Spark #" + std::to_string(m_SparksList.size() + 1);
    ui::Image* spark = GameObjects::NewImage(SparksHolder(), name);
    m_SparksList.emplace_back(spark);
    return spark;
}

void ScoreManager::MakeSpark(engine::Vector3 spawnPos, float duration) {
    // A spark with no picture would show as a bare square.
    ui::Sprite* picture = GetComboSparkImage();
    if (picture == nullptr) {
        return;
    }
    ui::Image* spark = TakeSpark();
    spark->SetSprite(picture);
    spark->SetNativeSize();
    spark->gameObject()->SetActive(true);
    spark->transform()->SetPosition(Plus(spawnPos, Ring()));
    SetUniformScale(*spark, 0);
    GameObjects::ResetLocalRotationZ(*spark, static_cast<float>(Rnd::Next(90)));
    auto sequence = DoTween::Sequence(spark, kSparkSequence);
    // The two halves fill the duration: a trail spark of 0.5 s grows to 0.75 in 0.25 s and shrinks
    // to nothing in the next 0.25 s. The deactivation after them returns it to the pool.
    sequence->Append(ScaleTo(*spark, 0.75f, duration / 2, tween::Ease::OutCubic));
    sequence->Append(ScaleTo(*spark, 0.0f, duration / 2, tween::Ease::OutCubic));
    DoTween::AppendDeactivate(sequence, spark->gameObject());
}

ui::Image* ScoreManager::TakeCoin() {
    // Entries whose image has been destroyed are dropped on the way to a live one.
    while (!m_DormantCoinsList.empty()) {
        const engine::Ref<ui::Image> coin = m_DormantCoinsList.back();
        m_DormantCoinsList.pop_back();
        if (coin) {
            // A variation's late shrink may still be running from the coin's last flight.
            DoTween::Kill(static_cast<const engine::Object*>(coin.Get()));
            return coin.Get();
        }
    }
    if (!m_CoinPrefab) {
        return nullptr;
    }
    ui::Image* coin = UICopies::Image(*m_CoinPrefab, CoinsHolder(), m_CoinPrefab->gameObject()->name());
    coin->gameObject()->AddComponent<engine::Animator>();
    // The coin stays hidden until its flight's delay has passed; IconFly's first callback shows
    // it.
    coin->gameObject()->SetActive(false);
    return coin;
}

// Must run once per flight. A coin pushed twice would sit in the dormant list twice and could be
// given to two flights at once.
void ScoreManager::PutAway(const engine::Ref<ui::Image>& coin) {
    if (!coin) {
        return;
    }
    coin->gameObject()->SetActive(false);
    std::erase(m_ActiveCoinsList, coin);
    m_DormantCoinsList.push_back(coin);
}

tween::SequencePtr ScoreManager::IconFly(engine::Transform* fromTr, engine::Vector3 fromOffset, engine::Transform* toTr,
                                         engine::Vector3 toOffset, float delay, IconFlyType flyType,
                                         ui::Sprite* customSprite, float flyTime,
                                         BeforeDisappear beforeDisappearCallback) {
    ui::Image* coin = TakeCoin();
    if (coin == nullptr) {
        return nullptr;
    }
    const engine::Ref<ui::Image> coinRef(coin);
    // The coin counts as active from here, even while it waits hidden for its delay.
    m_ActiveCoinsList.push_back(coinRef);
    Vector3 start = Plus(fromTr != nullptr ? fromTr->position() : Vector3::zero(), fromOffset);
    start.z = 0;
    coin->transform()->SetPosition(start);
    coin->SetSprite(customSprite != nullptr ? engine::Ref<ui::Sprite>(customSprite) : m_OriginalCoinSprite);
    SetUniformScale(*coin, kCoinStartScale);
    AudioManager::PlaySound(SFXType::ui_get_coin_1, 1);
    MakeSpark(start, kStartSparkDuration);

    auto main = DoTween::Sequence(coin, kMainSequence);
    main->AppendInterval(delay);
    // The spin is started only for the normal coin; a flight with a custom sprite does not start
    // it.
    main->AppendCallback(coin, [coinRef, spin = customSprite == nullptr] {
        coinRef->gameObject()->SetActive(true);
        if (auto* animator = coinRef->gameObject()->GetComponent<engine::Animator>(); spin && animator) {
            animator->Play(kCoinSpinState);
        }
    });
    const bool toPiggyBank = flyType == IconFlyType::ToPiggyBank;
    if (toPiggyBank) {
        AppendPiggyBankFlight(*main, *coin, flyTime);
    } else {
        // The end is read now, not when the coin takes off, so a target that moves during the
        // delay or flight is not followed.
        const Vector3 end = Plus(toTr != nullptr ? toTr->position() : Vector3::zero(), toOffset);
        AppendFlight(*main, *coin, start, end, delay, flyType, flyTime);
    }
    const engine::Ref<ScoreManager> self(this);
    main->AppendCallback(this, [self, coinRef, toPiggyBank, before = std::move(beforeDisappearCallback)] {
        // Putting the coin away is left to this step so that a callback can play its own effect on
        // the landed coin first. Until the step runs the coin stays in the active list. The Refs
        // are checked because it may be called after the manager or the coin is gone.
        const Finish finish = [self, coinRef, toPiggyBank] {
            if (!self || !coinRef) {
                return;
            }
            auto end = DoTween::Sequence(coinRef.Get(), kEndSequence);
            end->AppendInterval(toPiggyBank ? 0.0f : 0.1f);
            end->AppendCallback(self.Get(), [self, coinRef] { self->PutAway(coinRef); });
        };
        if (before) {
            before(coinRef.Get(), finish);
        } else {
            finish();
        }
    });
    return main;
}

void ScoreManager::AppendPiggyBankFlight(tween::Sequence& main, ui::Image& coin, float flyTime) {
    // Only a negative time selects the default; 0 is taken as given.
    const float duration = flyTime < 0 ? 0.6f : flyTime;
    const float hubScale = m_UIHub ? m_UIHub->localScale().x : 1.0f;
    // A hub scale of 0.4 gives r = 1 and jump values of 150 and 80. Without a hub the scale is 1,
    // so r is 2.5 and they become 375 and 200.
    const float r = hubScale / kJumpScaleReference;
    // The jump follows the button as it moves, so it is aimed when it starts; the library runs it on its own
    // because a follow is steered from its update, which a sequence does not call for the tweens it holds.
    const engine::Ref<ui::Image> coinRef(&coin);
    main.AppendCallback(&coin, [coinRef, duration, r] {
        auto follow = DoTween::DoFollow(coinRef->transform(), duration, LevelEffectHooks::PiggyBankIcon(),
                                        Vector3(0, 50, 0));
        follow->Jump(r * 150, r * 80);
        follow->Tween->SetEase(tween::Ease::InSine);
    });
    // The follow runs outside the main sequence, so this interval reserves its time; without it
    // the arrival step would run at take-off. The joined scale plays alongside the interval and
    // reads the coin's scale now, so it shrinks from 0.8 to 0.52.
    main.AppendInterval(duration);
    main.Join(tween::DOScale(*coin.transform(), coin.transform()->localScale().x * 0.65f, duration));
}

void ScoreManager::AppendFlight(tween::Sequence& main, ui::Image& coin, Vector3 start, Vector3 end, float delay,
                                IconFlyType flyType, float flyTime) {
    const float duration = flyTime < 0 ? 1.0f : flyTime;
    // This sequence is not part of main, so it has to wait out the delay itself to stay in step.
    auto scale = DoTween::Sequence(&coin, kScaleSequence);
    float pathDuration = duration;
    if (flyType == IconFlyType::Variation) {
        // With the default 1 s and no delay, the path lands at 0.5 s, while the shrink runs from
        // 1.0 s to about 1.33 s.
        scale->AppendInterval(duration + delay);
        scale->Append(ScaleTo(coin, 0.5f, duration / 3, tween::Ease::InSine));
        pathDuration = duration / 2;
    } else {
        scale->AppendInterval(delay);
        const engine::Ref<ui::Image> coinRef(&coin);
        scale->AppendCallback(&coin, [coinRef] { SetUniformScale(*coinRef, 0); });
        // At the default 1 s the coin grows for 0.5 s, holds for 0.25 s and shrinks for 0.25 s,
        // which ends together with the path.
        scale->Append(ScaleTo(coin, 1.0f, duration / 2, tween::Ease::OutSine));
        scale->AppendInterval(duration / 4);
        scale->Append(ScaleTo(coin, 0.5f, duration / 4, tween::Ease::InSine));
    }
    std::vector<Vector3> points = FlightPoints(flyType, start, end);
    // The path starts from the coin's current position, so the first point is applied directly and
    // removed from the waypoints.
    coin.transform()->SetPosition(points.front());
    points.erase(points.begin());
    auto path = tween::DOPath(*coin.transform(), std::move(points), pathDuration, tween::PathType::CatmullRom);
    path->SetEase(tween::Ease::InSine);
    main.Append(path);
}

void ScoreManager::LateUpdate() {
    if (m_ActiveCoinsList.empty() || engine::Time::frameCount() % kTrailFrameInterval != 0) {
        return;
    }
    const float now = engine::Time::unscaledTime();
    // Unscaled time keeps the trail going when the game's time scale changes.
    if (now - m_PrevSparkTime <= kTrailMinInterval) {
        return;
    }
    m_PrevSparkTime = now;
    LayTrailSparks();
}

void ScoreManager::LayTrailSparks() {
    // Sparks never join the coins in flight, so the list stays as it is while they are made.
    for (const auto& coin : m_ActiveCoinsList) {
        // Coins still waiting for their delay are in the list but inactive, so they leave no
        // sparks.
        if (coin && coin->gameObject()->activeInHierarchy()) {
            MakeSpark(coin->transform()->position(), kTrailSparkDuration);
        }
    }
}

void ScoreManager::CurrencyArrivePunch(engine::Transform& transform) {
    // Icons can land in quick succession. Ending the running punch and resetting the scale to 1
    // makes each punch start from the normal size, so the counter does not drift larger.
    DoTween::Kill(static_cast<const engine::Object*>(&transform));
    transform.SetLocalScale(Vector3::one());
    tween::DOPunchScale(transform, Vector3(0.2f, 0.2f, 0), 0.12f, 10, 1);
}

void ScoreManager::OnDestroy() {
    // Coins and sparks may live under the hub's holders, outside this object, so they are
    // destroyed explicitly. The dormant and active lists together cover the coins.
    for (auto* list : {&m_ActiveCoinsList, &m_DormantCoinsList, &m_SparksList}) {
        for (const auto& image : *list) {
            GameObjects::Destroy(image.Get());
        }
        list->clear();
    }
}
