#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "Data/Economy/ResType.h"
#include "Platform/Engine/Math.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/Script.h"

class TextFloater;
namespace engine {
class Component;
class GameObject;
class Transform;
}  // namespace engine
namespace ui {
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace ui

// Anything reward icons fly to: the top bar's currency widgets, a collection level's token counter. A flight
// is counted when it begins and again when it arrives with what it carries.
class UICurrencyReceiver {
public:
    virtual ~UICurrencyReceiver() = default;
    virtual engine::Transform* GetCurrencyTarget() = 0;
    virtual void StartFlyCurrencyTowards(std::int32_t num, std::int32_t extra) = 0;
    virtual void EndFlyCurrencyTowards(std::int32_t num) = 0;
    // A sprite to fly instead of the standard icon; nullptr for the standard one.
    virtual ui::Sprite* GetCustomCurrencySprite() = 0;
};

// One resource's number in the top bar. The balance changes in the data at once; the number shown follows
// the reward icons flying towards it, rising icon by icon as they land, or drops when a price is paid. While
// any flight is under way `UpdateCurrency` leaves it alone.
class TopBarCurrencyWidget : public engine::Script, public UICurrencyReceiver {
public:
    static constexpr const char* ANIMATE_REWARD_TO_WIDGET = "AnimateRewardToWidget";
    static constexpr std::int32_t MAX_FLYING_ITEMS = 20;

    // One icon of a fly-in under `parent`: a copy of the example's look, alone (none of its children), hidden
    // until it starts.
    static ui::RectTransform* NewIcon(const ui::RectTransform* example, engine::Transform& parent);

    engine::Ref<ui::Image> m_Icon;
    engine::Ref<ui::Text> m_Value;
    // "CO", "DI", "xp", ...
    std::string ResourceID;
    ResType m_ResourceType = ResType::Currency;
    // The "not enough" floater's term.
    std::string m_FloaterTerm;
    engine::Ref<engine::GameObject> m_Plus;

    engine::Transform* GetCurrencyTarget() override;
    void StartFlyCurrencyTowards(std::int32_t num, std::int32_t numExtra) override;
    // One flight arrived with `num`: the number rises and punches.
    void EndFlyCurrencyTowards(std::int32_t num) override;
    ui::Sprite* GetCustomCurrencySprite() override { return nullptr; }

    // The player's amount of the widget's resource.
    virtual std::int32_t GetBalance() const;
    virtual bool CanUpdate() const { return true; }
    // Shows the amount's whole part, grouped by hair spaces ("1 234 567").
    virtual void UpdateVisualCurrencyValue(float newAmount);
    virtual void ShineIcon() {}

    void Enable(bool enable);
    // Shows the balance, unless a flight is under way.
    void UpdateCurrency();
    // Shows the balance at once, flights or not.
    void UpdateToCurrentValue();
    // A price leaves the widget.
    void OnCurrencyFly(std::int32_t amount);
    void StartCurrencyFly();
    // One flight arrived with part of an amount (callers may bring an amount home in fractions); no punch.
    void EndCurrencyFly(float amountFraction);
    // Takes the amount off the number while it is larger than the amount.
    void ReserveCurrencies(std::int32_t amount);
    void CancelCurrenciesReservation();
    void ShowFloaterNotEnough();

    float CurrentVisualValue() const { return m_CurrentVisualValue; }
    float CurrentVisualReserve() const { return m_CurrentVisualReserve; }
    std::int32_t NumFlyingThings() const { return m_NumFlyingThings; }

    // Icons of a reward (at most MAX_FLYING_ITEMS, the last carrying what the others leave) fly from
    // `sourcePos` to `endTarget` after `delay`, copies of `example` under `iconsParent`; a counting widget
    // adds each icon's share as it lands. `postFly` hears each arrival (true for the last). Returns the
    // longest flight in seconds; 0 when the reward is 0 or less (no icon flies; the source's splash plays).
    static float FlyRewardToWidget(float delay, engine::Transform* endTarget, engine::Transform* iconsParent,
                                   engine::Component* widget, std::int32_t reward, ui::RectTransform* example,
                                   engine::Vector2 sourcePos, engine::Vector2 flyOffset, float spreadRange,
                                   float maxScale, std::function<void(bool)> postFly);
    // The same fly-in with its sound and floaters (XP rewards): a floater of `floaterTerm` rising from
    // `floaterStartTarget` and, at the end, "zizazir_gained_floater" with the amount at `newValueFloaterPos`;
    // then `onFinish`. Returns the fly time.
    static float AnimateRewardToWidget(float delay, std::int32_t reward, engine::Transform* endTarget,
                                       engine::Component* widget, ui::RectTransform* example,
                                       engine::Vector2 sourcePos, float spreadRange, TextFloater* floaterPrefab,
                                       engine::Transform* floaterStartTarget, const std::string& floaterTerm,
                                       engine::Vector2 newValueFloaterPos, std::function<void()> onFinish);

protected:
    void Awake() override;

private:
    // One icon of a fly-in has landed with its share.
    void Arrive(float amount);
    void LetFlightGo();

    std::int32_t m_NumFlyingThings = 0;
    float m_CurrentVisualValue = 0.0F;
    float m_CurrentVisualReserve = 0.0F;
};
