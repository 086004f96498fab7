/*
 * Keeps the number shown for a resource apart from its real balance and animates rewards flying
 * into it. Flights raise a shared counter when they start and lower it when they land, adding
 * their amount to the number; UpdateCurrency snaps to the balance only while that counter is 0.
 * FlyRewardToWidget builds two tween sequences per icon, one for the rise and one for the flight
 * and landing, and AnimateRewardToWidget adds sound, floaters and a finishing callback around it.
 */
#include "UI/TopBarCurrencyWidget.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include <fmt/format.h>

#include "Data/Economy/Resource.h"
#include "Gameplay/Effects/ScoreManager.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Random.h"
#include "Platform/Engine/Transform.h"
#include "Platform/Tween/Shapes.h"
#include "Platform/Tween/TransformTweens.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "UI/TextFloater.h"
#include "UI/UIController.h"
#include "Utilities/AudioManager.h"
#include "Utilities/DoTween.h"
#include "Utilities/FrameAnimator.h"
#include "Utilities/GameObjects.h"
#include "Utilities/SpriteProvider.h"
#include "Utilities/Strings.h"

namespace {

// Awake switches widgets with one of these ids to ResType::Soft, which GetBalance then uses for
// its lookup; other ids keep the type set on the widget.
constexpr std::array<std::string_view, 5> kKnownSoftCurrencies = {"coin_ad", "xp_ration_ad", "xp", "friend_xp",
                                                                   "xp_ration"};
constexpr float kSplashScale = 1.5F;
constexpr float kShineAfterLast = 0.5F;

engine::Vector3 At(engine::Vector2 point) { return {point.x, point.y, 0.0F}; }

// Each icon but the last carries reward / 20 (at least 1); the last what is left.
std::int32_t IconShare(std::int32_t reward, std::int32_t icons, std::int32_t index) {
    // The shares add up to the reward. For 50 and 20 icons each is 2, so 19 icons bring 38 and the
    // last brings 12. For 7 there are 7 icons of 1.
    const std::int32_t each = std::max(1, reward / TopBarCurrencyWidget::MAX_FLYING_ITEMS);
    return index < icons - 1 ? each : reward - (icons - 1) * each;
}

void PunchWidget(engine::Component& widget) {
    engine::Transform& scaled = *widget.transform();
    // Landings can follow each other faster than a punch ends, so the scale is reset first;
    // otherwise a new punch would start from a half-finished one and the widget could drift in
    // size.
    scaled.SetLocalScale(engine::Vector3::one());
    auto punch = DoTween::Sequence(&widget, fmt::format("PunchWidget {0}", widget.gameObject()->GetInstanceID()),
                                   TweenComplete::Complete);
    punch->Append(tween::DOPunchScale(scaled, {0.1F, 0.1F, 0.0F}, 0.1F, 10, 1.0F));
}

}  // namespace

// Without an example the icon is a bare rectangle with no image. It is returned inactive, and the
// caller's sequence has to activate it.
ui::RectTransform* TopBarCurrencyWidget::NewIcon(const ui::RectTransform* example, engine::Transform& parent) {
    auto* icon = GameObjects::NewChild<ui::RectTransform>(parent, "FlyingIcon");
    if (example != nullptr) {
        icon->SetSizeDelta(example->sizeDelta());
        icon->SetLocalScale(example->localScale());
        if (const auto* look = example->gameObject()->GetComponent<ui::Image>()) {
            auto* image = icon->gameObject()->AddComponent<ui::Image>();
            image->SetSprite(look->sprite());
            image->SetMaterial(look->material());
            engine::Color color = look->color();
            // A fully transparent example still yields a visible icon; a partial alpha is copied
            // as it is.
            if (color.a == 0.0F) {
                color.a = 1.0F;
            }
            image->SetColor(color);
            // Icons pass over the interface, so they must not catch taps meant for what lies
            // below.
            image->SetRaycastTarget(false);
            // With a sprite, its native size replaces the size copied from the example; the copied
            // scale still applies.
            if (image->sprite()) {
                image->SetNativeSize();
            }
        }
    }
    icon->gameObject()->SetActive(false);
    return icon;
}

void TopBarCurrencyWidget::Awake() {
    if (std::find(kKnownSoftCurrencies.begin(), kKnownSoftCurrencies.end(), ResourceID) != kKnownSoftCurrencies.end()) {
        m_ResourceType = ResType::Soft;
    }
}

// Without a number label, icons head for the widget itself.
engine::Transform* TopBarCurrencyWidget::GetCurrencyTarget() { return m_Value ? m_Value->transform() : transform(); }

// The amounts are not used here: the number rises only on arrival, and the start just holds
// UpdateCurrency back.
void TopBarCurrencyWidget::StartFlyCurrencyTowards(std::int32_t /*num*/, std::int32_t /*numExtra*/) {
    ++m_NumFlyingThings;
}

void TopBarCurrencyWidget::EndFlyCurrencyTowards(std::int32_t num) {
    --m_NumFlyingThings;
    UpdateVisualCurrencyValue(m_CurrentVisualValue + static_cast<float>(num));
    // An arrival without a matching start would leave the counter below 0, and UpdateCurrency,
    // which tests for exactly 0, would then stay blocked.
    m_NumFlyingThings = std::max(m_NumFlyingThings, 0);
    if (m_Value) {
        ScoreManager::CurrencyArrivePunch(*m_Value->transform());
    }
}

std::int32_t TopBarCurrencyWidget::GetBalance() const { return Resource::GetAmountOfKind(m_ResourceType, ResourceID); }

void TopBarCurrencyWidget::UpdateVisualCurrencyValue(float newAmount) {
    // The unrounded value is kept so that fractions add up over several arrivals: from 10, two
    // arrivals of 0.5 show 10 and then 11. The label is only touched when its text changes.
    m_CurrentVisualValue = newAmount;
    if (m_Value) {
        const auto whole = static_cast<std::int64_t>(std::trunc(newAmount));
        std::string shown = Strings::ToNumberString(whole);
        if (shown != m_Value->text()) {
            m_Value->SetText(std::move(shown));
        }
    }
}

void TopBarCurrencyWidget::Enable(bool enable) {
    if (m_Plus) {
        m_Plus->SetActive(enable);
    }
    if (auto* button = GetComponent<ui::Button>()) {
        button->SetEnabled(enable);
    }
}

void TopBarCurrencyWidget::UpdateCurrency() {
    if (!CanUpdate()) {
        return;
    }
    const auto balance = static_cast<float>(GetBalance());
    // Any difference left by fractional arrivals or by a price already taken off is corrected here
    // once no flight is counted.
    if (m_NumFlyingThings == 0 && m_CurrentVisualValue != balance) {
        UpdateVisualCurrencyValue(balance);
    }
}

void TopBarCurrencyWidget::UpdateToCurrentValue() { UpdateVisualCurrencyValue(static_cast<float>(GetBalance())); }

// This lowers the number without counting a flight. StartCurrencyFly must hold the counter up if
// UpdateCurrency is not to restore the balance meanwhile.
void TopBarCurrencyWidget::OnCurrencyFly(std::int32_t amount) {
    UpdateVisualCurrencyValue(m_CurrentVisualValue - static_cast<float>(amount));
}

void TopBarCurrencyWidget::StartCurrencyFly() { ++m_NumFlyingThings; }

void TopBarCurrencyWidget::EndCurrencyFly(float amountFraction) {
    --m_NumFlyingThings;
    UpdateVisualCurrencyValue(m_CurrentVisualValue + amountFraction);
    m_NumFlyingThings = std::max(m_NumFlyingThings, 0);
}

void TopBarCurrencyWidget::ReserveCurrencies(std::int32_t amount) {
    // The comparison is strict: with 100 shown, reserving 30 leaves 70, while reserving 100
    // changes nothing. Successive reservations add up.
    if (m_CurrentVisualValue > static_cast<float>(amount)) {
        m_CurrentVisualReserve += static_cast<float>(amount);
        UpdateVisualCurrencyValue(m_CurrentVisualValue - static_cast<float>(amount));
    }
}

// Gives back the sum of all reservations at once, so after 30 and 20 the number rises by 50. With
// nothing reserved it adds 0.
void TopBarCurrencyWidget::CancelCurrenciesReservation() {
    UpdateVisualCurrencyValue(m_CurrentVisualValue + m_CurrentVisualReserve);
    m_CurrentVisualReserve = 0.0F;
}

void TopBarCurrencyWidget::ShowFloaterNotEnough() {
    UIController* hub = UIController::Instance();
    if (hub == nullptr) {
        return;
    }
    TextFloater* floater = TextFloater::CreateFloater(
        hub->m_FloaterPrefab.Get(), hub->transform(), hub->Centre(), m_FloaterTerm, 0.6F, engine::Color{1, 0, 0, 1},
        true, 0.0F, TextFloater::FloatUpID, TextFloater::FloaterDuration, TextFloater::FloaterFadeDuration, 0.4F);
    if (floater != nullptr) {
        // The floater starts red and its colour loops towards white for as long as it floats.
        floater->LoopColorFade(engine::Color::white(), TextFloater::FloaterDuration);
    }
}

void TopBarCurrencyWidget::Arrive(float amount) {
    --m_NumFlyingThings;
    UpdateVisualCurrencyValue(m_CurrentVisualValue + amount);
    m_NumFlyingThings = std::max(m_NumFlyingThings, 0);
}

// Counterpart of Arrive: called once per icon at launch, so each icon is a flight of its own in
// the counter.
void TopBarCurrencyWidget::LetFlightGo() { ++m_NumFlyingThings; }

float TopBarCurrencyWidget::FlyRewardToWidget(float delay, engine::Transform* endTarget, engine::Transform* iconsParent,
                                              engine::Component* widget, std::int32_t reward,
                                              ui::RectTransform* example, engine::Vector2 sourcePos,
                                              engine::Vector2 flyOffset, float spreadRange, float maxScale,
                                              std::function<void(bool)> postFly) {
    // The target may be any component. One that is not a currency widget gets no counting and no
    // shine, but is still punched at each landing.
    auto* counting = dynamic_cast<TopBarCurrencyWidget*>(widget);
    const SpriteProvider* sprites = SpriteProvider::Instance();
    const tween::SequencePtr start = DoTween::Sequence(ANIMATE_REWARD_TO_WIDGET);
    // The splash is made before the reward is checked, which is why it plays even when no icon
    // flies.
    const FrameAnimator* sourceSplash =
        sprites != nullptr ? sprites->CreateSplash(start, iconsParent, At(sourcePos), kSplashScale) : nullptr;
    const engine::Ref<engine::GameObject> splashObject(sourceSplash != nullptr ? sourceSplash->gameObject() : nullptr);
    if (reward <= 0 || iconsParent == nullptr) {
        return 0.0F;
    }
    const std::int32_t icons = std::min(reward, MAX_FLYING_ITEMS);
    const engine::Ref<engine::Component> widgetRef(widget);
    const engine::Ref<TopBarCurrencyWidget> countingRef(counting);
    // The landing callbacks of all icons share this one function, which lives until the last of
    // them is released.
    const auto onArrival = std::make_shared<std::function<void(bool)>>(std::move(postFly));
    // Dividing by 0.7 makes the largest scale, 0.7 * baseScale, equal maxScale. With maxScale 1.4
    // the base is 2, and an icon grows to 0.8, swells to 1.4 and shrinks to 0.6.
    const float baseScale = maxScale / 0.7F;
    float longest = 0.0F;
    for (std::int32_t i = 0; i < icons; ++i) {
        const std::int32_t share = IconShare(reward, icons, i);
        const bool last = i == icons - 1;
        if (counting != nullptr) {
            // Counted now, before the delay, because the balance may already include the reward;
            // otherwise UpdateCurrency would show the full amount before the icons land.
            counting->LetFlightGo();
        }
        ui::RectTransform* icon = NewIcon(example, *iconsParent);
        icon->SetPosition(At(sourcePos));
        const engine::Vector2 spread{engine::Random::Range(-spreadRange, spreadRange),
                                     engine::Random::Range(-spreadRange, spreadRange)};
        // The icon first moves to p0 at half its random spread, then passes p1 at the full spread
        // on its way to the target. From (0, 0) with offset (200, 200) and spread (40, -20), p0 is
        // (220, 190) and p1 is (240, 180).
        const engine::Vector2 out = sourcePos + flyOffset;
        const engine::Vector3 p0 = At(out + spread * 0.5F);
        const engine::Vector3 p1 = At(out + spread);
        // The target's position is read once at launch, so a target that moves later is not
        // followed. Without a target the path ends at p1.
        const engine::Vector3 p2 = endTarget != nullptr ? endTarget->position() : p1;
        const float flight = engine::Random::Range(0.6F, 0.8F);
        const float pause = engine::Random::Range(0.0F, 0.1F);

        const tween::SequencePtr rise = DoTween::Sequence(ANIMATE_REWARD_TO_WIDGET);
        rise->AppendInterval(delay);
        DoTween::AppendActivate(rise, icon->gameObject());
        // The icons join the parent after the splash, so it is moved back to the end of the
        // siblings when an icon appears. It may be gone by then, hence the check.
        rise->AppendCallback([splashObject] {
            if (splashObject) {
                splashObject->transform()->SetAsLastSibling();
            }
        });
        rise->AppendInterval(pause);
        auto grow = tween::DOScale(*icon, 0.4F * baseScale, 0.1F);
        grow->SetEase(tween::Ease::OutCubic);
        rise->Append(grow);
        auto leave = tween::DOMove(*icon, p0, 0.2F);
        leave->SetEase(tween::Ease::OutCubic);
        // The move runs alongside the growth; being the longer of the two, it makes this stage
        // last 0.2 seconds.
        rise->Join(leave);
        const engine::Ref<ui::RectTransform> iconRef(icon);
        // The shake reads and writes the position through a reference, so a destroyed icon is
        // skipped instead of being accessed.
        rise->Append(tween::Shake([iconRef] { return iconRef ? At(iconRef->anchoredPosition()) : engine::Vector3{}; },
                                  [iconRef](engine::Vector3 at) {
                                      if (iconRef) {
                                          iconRef->SetAnchoredPosition({at.x, at.y});
                                      }
                                  },
                                  0.4F, {20.0F, 20.0F, 0.0F}, 5));
        // Must be read before the two scale tweens are appended. It marks the end of the shake,
        // which is when the other sequence starts the path; read later, it would include the
        // flight time and delay the path.
        const float lift = rise->Duration();
        // Swelling and shrinking take half the flight each, so the icon is largest midway and both
        // sequences end together.
        rise->Append(tween::DOScale(*icon, 0.7F * baseScale, flight / 2.0F));
        rise->Append(tween::DOScale(*icon, 0.3F * baseScale, flight / 2.0F));

        const tween::SequencePtr fly = DoTween::Sequence(ANIMATE_REWARD_TO_WIDGET);
        fly->AppendInterval(lift);
        auto path = tween::DOPath(*icon, {p0, p1, p2}, flight, tween::PathType::CatmullRom);
        path->SetEase(tween::Ease::InQuad);
        fly->Append(path);
        // Only the first icon's sequence gets the splash at the target, so a reward makes one
        // instead of up to 20.
        if (i == 0 && endTarget != nullptr && sprites != nullptr) {
            sprites->CreateSplash(fly, iconsParent, endTarget->position(), kSplashScale);
        }
        fly->AppendCallback([i, share, last, iconRef, widgetRef, countingRef, onArrival] {
            // One landing in four makes a sound: with 20 icons, those with index 0, 4, 8, 12 and
            // 16.
            if (i % 4 == 0) {
                AudioManager::PlaySound(SFXType::ui_get_coin_1, 1.0F);
            }
            GameObjects::Destroy(iconRef);
            // The caller hears of the arrival before the widget is checked, so its count of
            // landings stays complete even when the widget has been destroyed.
            if (*onArrival) {
                (*onArrival)(last);
            }
            if (!widgetRef) {
                return;
            }
            if (countingRef) {
                countingRef->Arrive(static_cast<float>(share));
            }
            PunchWidget(*widgetRef.Get());
        });
        // Last means the highest index, not the latest landing: random pauses and flight times can
        // let an earlier icon land after it.
        if (last) {
            fly->AppendInterval(kShineAfterLast);
            fly->AppendCallback([countingRef] {
                if (countingRef) {
                    countingRef->ShineIcon();
                }
            });
        }
        // lift already contains the delay, so the result is measured from this call. The wait
        // before the shine is not included.
        longest = std::max(longest, lift + flight);
    }
    return longest;
}

float TopBarCurrencyWidget::AnimateRewardToWidget(float delay, std::int32_t reward, engine::Transform* endTarget,
                                                  engine::Component* widget, ui::RectTransform* example,
                                                  engine::Vector2 sourcePos, float spreadRange,
                                                  TextFloater* floaterPrefab, engine::Transform* floaterStartTarget,
                                                  const std::string& floaterTerm, engine::Vector2 newValueFloaterPos,
                                                  std::function<void()> onFinish) {
    UIController* hub = UIController::Instance();
    // Without a hub there is no parent for the icons, so no icon flies and the fly time is 0; the
    // sequence below still runs.
    engine::Transform* coins = hub != nullptr ? hub->FloatersParent() : nullptr;
    const float flyTime = FlyRewardToWidget(delay, endTarget, coins, widget, reward, example, sourcePos, {200.0F, 200.0F},
                                            spreadRange, 0.7F, {});
    const tween::SequencePtr show = DoTween::Sequence(ANIMATE_REWARD_TO_WIDGET);
    show->AppendInterval(delay);
    show->AppendCallback([] { AudioManager::PlaySound(SFXType::dispense_vizur_xp_1, 1.0F); });
    show->AppendInterval(0.5F);
    const engine::Ref<TextFloater> prefab(floaterPrefab);
    const engine::Ref<engine::Transform> startAt(floaterStartTarget);
    if (floaterPrefab != nullptr && floaterStartTarget != nullptr) {
        show->AppendCallback(widget, [prefab, startAt, floaterTerm] {
            UIController* live = UIController::Instance();
            // The hub, prefab and start target are checked again because they can disappear during
            // the delay.
            if (live == nullptr || !prefab || !startAt) {
                return;
            }
            // Only the height comes from the start target; horizontally the floater is centred in
            // the safe area.
            const engine::Vector3 from = startAt->position();
            TextFloater::CreateFloater(prefab.Get(), live->FloatersParent(), {live->SafeAreaCentreX(), from.y},
                                       floaterTerm, 0.6F, engine::Color::white(), false, 200.0F,
                                       ANIMATE_REWARD_TO_WIDGET, 2.0F, 1.0F, 0.4F);
        });
    }
    // Takes off the half second already waited after the sound. The floor at 0 covers a fly time
    // of 0, where the ending follows half a second after the sound.
    show->AppendInterval(std::max(0.0F, flyTime - 0.5F));
    show->AppendCallback([prefab, reward, newValueFloaterPos, onFinish = std::move(onFinish)] {
        const tween::SequencePtr end = DoTween::Sequence(ANIMATE_REWARD_TO_WIDGET);
        UIController* live = UIController::Instance();
        if (prefab && live != nullptr) {
            TextFloater* gained = TextFloater::CreateFloater(prefab.Get(), live->FloatersParent(), newValueFloaterPos,
                                                             "", 1.0F, engine::Color::white(), false, 0.0F,
                                                             ANIMATE_REWARD_TO_WIDGET, 2.0F, 1.0F, 0.4F);
            if (gained != nullptr) {
                gained->SetFormattedTerm("zizazir_gained_floater", reward);
            }
            // Holds onFinish back for 2 seconds while the gained floater shows. Without a prefab
            // or hub this wait is left out.
            end->AppendInterval(2.0F);
        }
        if (onFinish) {
            DoTween::AppendOrCall(end, {}, onFinish);
        }
    });
    return flyTime;
}
