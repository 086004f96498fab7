/*
 * Runs one hint button from press to payment. DoHint checks the active price and the board, then
 * either starts the hint or first plays an ad; the hints call back into HintDone, which charges,
 * refreshes the badges and reports. m_CurrentPrice and m_TempAddedHintPrice carry the chosen
 * payment from the press to that callback, which clears them. Update drives the press-and-hold
 * mode and the regular refresh of the count.
 */
#include "Gameplay/Hints/HintButton.h"

#include <fmt/format.h>

#include "Data/Config/HintsConfig.h"
#include "Data/Config/LevelData.h"
#include "Data/Config/TitleDataManager.h"
#include "Data/Economy/CurrencyManager.h"
#include "Data/Journey/LevelState.h"
#include "Data/Player/UserData.h"
#include "GameSetup/ServicesHandler.h"
#include "Gameplay/Hints/HintEvents.h"
#include "Gameplay/Hints/HintLevel.h"
#include "Gameplay/Hints/WordHints.h"
#include "Gameplay/Missions/Mission.h"
#include "PlayFab/PlayFabManager.h"
#include "UI/SettingsController.h"
#include "UI/UIController.h"
#include "Utilities/LVDebug.h"
#include "Utilities/Strings.h"

namespace {

// A type "Foo" gives "foo_effect".
std::string EffectName(const std::string& hintType) { return Strings::ToLowercase(hintType) + "_effect"; }

}  // namespace

void HintButton::Start(HintLevel* level, WordHints* hints) {
    m_Level = level;
    m_Hints = hints;
    const TitleDataManager* titleData = TitleDataManager::Instance();
    m_HintData = titleData != nullptr ? titleData->FindHintConfig(m_HintType) : nullptr;
    Shown = m_HintData != nullptr;
    OverlayFill = 0;
    UpdateHints();
}

// Does nothing without a configuration or prices, so the badges keep their last state.
void HintButton::UpdateHints() {
    if (!m_HintData || m_HintData->prices.empty()) {
        return;
    }
    const ResourcePtr price = m_HintData->GetActivePrice();
    if (!LVDebug::Verify(price != nullptr, LogTag::TitleData,
                         fmt::format("Price data for hint \"{}\" is null.", m_HintData->featureId))) {
        return;
    }
    // Each text is emptied along with its badge, so no old number stays behind when the active
    // price changes kind. A free coin price shows no coin badge.
    HintsBadgeShown = price->IsHint();
    NumHints = HintsBadgeShown ? std::to_string(price->GetAmountOfKind()) : "";
    CoinsBadgeShown = price->IsCoins() && !price->IsFree();
    NumCoins = CoinsBadgeShown ? price->GetUIText() : "";
    AdBadgeShown = price->IsAd();
}

// The chain stops at the first missing piece, so one press reports one message. DoHint asks this
// last, so a press it ignores anyway reports nothing.
bool HintButton::HasEverything() const {
    return LVDebug::Verify(!m_HintType.empty(), LogTag::Gameplay, "m_HintType missing!") &&
           LVDebug::Verify(m_HintData != nullptr, LogTag::Gameplay, "m_HintData missing!") &&
           LVDebug::Verify(m_Level != nullptr, LogTag::Gameplay, "LevelManager missing!") &&
           LVDebug::Verify(m_Hints != nullptr, LogTag::Gameplay, "WordManager missing!") &&
           LVDebug::Verify(m_HintSpawner.has_value(), LogTag::Gameplay, "m_HintSpawner missing!");
}

void HintButton::DoHint(bool heldDown) {
    // In hold mode a plain tap arrives with heldDown false and is dropped; only Update passes
    // true. Outside hold mode both are accepted.
    if ((SettingsController::HoldToDeployHint() && !heldDown) || m_WaitingForAd || !HasEverything()) {
        return;
    }
    m_Level->HideHintOnboarding();
    m_TempAddedHintPrice = false;
    const ResourcePtr price = m_HintData->GetActivePrice();
    if (!price) {
        return;
    }
    // Whether the player can pay and whether the hint can be placed are both settled before any ad
    // starts, so no ad is watched for a hint already known to be impossible.
    if (!price->CanPay()) {
        OnPriceNotPayable(*price);
        return;
    }
    if (!m_Hints->CanShowHint(m_HintType)) {
        UIController::FloatMessage("UI/cant_place_hint");
        return;
    }
    if (price->IsAd()) {
        RunWithAdPrice(price);
        return;
    }
    // Nothing is paid yet. The price must be set before RunHint because Charge reads it when the
    // hint reports back.
    m_CurrentPrice = price;
    RunHint();
}

// The ad is the payment; the hint item it buys is granted on the device and then paid like any item, so
// the device and the backend both end where they started when the hint is used.
void HintButton::RunWithAdPrice(const ResourcePtr& adPrice) {
    // Set before Pay, so an answer that comes during the call can still clear it.
    m_WaitingForAd = true;
    const auto alive = std::weak_ptr(m_Lifetime);
    adPrice->Pay(m_HintType, "hints", EffectName(m_HintType), [this, adPrice, alive](bool watched) {
        // This check comes before any use of the button, which may be gone by the time the ad
        // answers.
        if (alive.expired()) {
            return;
        }
        m_WaitingForAd = false;
        if (!watched) {
            return;
        }
        const ResourcePtr hintItem = m_HintData->GetHintCurencyPrice();
        if (!hintItem) {
            // Nothing to exchange the ad for: the watched ad itself is the price.
            m_CurrentPrice = adPrice;
        } else {
            m_CurrentPrice = hintItem;
            // Marks the price as granted on the device only if the grant returned something; Pay
            // and Charge treat such an item differently.
            m_TempAddedHintPrice = hintItem->Grant(m_HintType, "hints", false) != nullptr;
        }
        RunHint();
    });
}

// Reading the spawner is valid because HasEverything has checked it before either way here.
void HintButton::RunHint() {
    m_Hints->ExecuteHint(
        m_HintType, *m_HintSpawner,
        [this](const auto& tiles, bool usesTiles, bool executed) { HintDone(tiles, usesTiles, executed); }, 0);
}

void HintButton::OnPriceNotPayable(const Resource& price) const {
    // Prices that are neither coins nor an ad get no reaction.
    if (price.IsCoins()) {
        HintEvents::CoinShopRequested()();
    } else if (price.IsAd()) {
        UIController::FloatMessage("UI/no_ad_available");
    }
}

// The order decides what is reported: the balance is read before Charge, the number of used hints
// after it, so that number includes this hint if it was charged.
void HintButton::HintDone(const std::optional<std::vector<int>>& hintTiles, bool isHintThatUsesTiles,
                          bool hintExecuted) {
    AFData data;
    data["hint_kind"] = m_HintType;
    const std::string_view item = HintConfig::HintItemOf(m_HintType);
    if (UserData::Instance().Currency) {
        // A hint type without a hint item of its own is looked up under the type name.
        data["hint_balance"] =
            std::int64_t{UserData::Instance().Currency->GetTotalCurrencyDirect(item.empty() ? m_HintType : item)};
    }
    const Mission* mission = m_Level != nullptr ? m_Level->GetMission() : nullptr;
    if (mission != nullptr) {
        data["puzzle_progress"] = static_cast<double>(mission->GetPuzzleProgress());
    }
    // Charge overwrites this once the hint is charged. "no_hint" therefore remains for a hint that
    // ran but found no tile to reveal.
    std::string hintTypeReport = hintExecuted ? "no_hint" : "hint_cancelled";
    std::int64_t coinsSpent = 0;
    Charge(hintTiles, isHintThatUsesTiles, hintExecuted, hintTypeReport, coinsSpent);
    data["coins_spend"] = coinsSpent;
    data["hint_type"] = hintTypeReport;
    UpdateHints();
    const LevelState* state = m_Level != nullptr ? m_Level->State() : nullptr;
    data["hints_used"] = std::int64_t{state != nullptr ? state->hintsUsed : 0};
    const LevelData* levelData = mission != nullptr ? mission->GetLevelData() : nullptr;
    HintEvents::HintUsed()(levelData != nullptr ? levelData->id : std::string(), m_HintType);
    ServicesHandler::SendAppsFlyerEvent("hint_used", AppsFlyerContent::All, data);
    // Cleared only now, since Charge, Pay and SendDeviceGrant read both.
    m_TempAddedHintPrice = false;
    m_CurrentPrice = nullptr;
}

// A hint is charged once it ran and either revealed tiles or is a kind that reveals none. A cancelled
// hint, a failed share and a hint that found nothing to reveal cost nothing, and an ad watched for them
// leaves the player the hint item it bought, on the device and on the backend alike.
void HintButton::Charge(const std::optional<std::vector<int>>& hintTiles, bool isHintThatUsesTiles,
                        bool hintExecuted, std::string& hintTypeReport, std::int64_t& coinsSpent) {
    // No list and an empty list mean the same. With an empty list, a hint that uses tiles costs
    // nothing, while one that uses none is charged.
    const bool revealedNothing = !hintTiles || hintTiles->empty();
    if (!hintExecuted || (revealedNothing && isHintThatUsesTiles)) {
        if (m_TempAddedHintPrice) {
            SendDeviceGrant();
        }
        return;
    }
    // A missing price is treated like a free one: reported as "free", and still counted as a used
    // hint below.
    if (m_CurrentPrice && !m_CurrentPrice->IsFree()) {
        Pay(m_CurrentPrice, hintTypeReport, coinsSpent);
    } else {
        hintTypeReport = "free";
    }
    if (LevelState* state = m_Level != nullptr ? m_Level->State() : nullptr) {
        state->IncHintUsed();
    }
}

void HintButton::Pay(const ResourcePtr& price, std::string& hintTypeReport, std::int64_t& coinsSpent) {
    if (price->IsAd()) {
        // The ad was watched before the hint ran; it is not shown again.
        hintTypeReport = "ad";
        return;
    }
    if (price->IsHint()) {
        hintTypeReport = "decrease";
    } else {
        // Every price except an ad or a hint item flies off the top bar and reports its amount;
        // the level's own total adds up coins alone.
        HintEvents::CurrencyFly()(*price);
        hintTypeReport = Strings::ToLowercase(price->ID());
        coinsSpent = price->Amount;
        LevelState* state = m_Level != nullptr ? m_Level->State() : nullptr;
        if (price->IsCoins() && state != nullptr) {
            state->coinsSpent += price->Amount;
        }
    }
    price->Pay("hint_button", "hints", EffectName(m_HintType), nullptr);
    // An item granted for an ad is left out of the level's prices because the backend never
    // received it. With an amount of 1 the device goes +1 and -1, and the backend sees neither.
    if (!m_TempAddedHintPrice && m_Level != nullptr) {
        m_Level->AddPrice(price);
    }
}

void HintButton::SendDeviceGrant() {
    // Needs m_CurrentPrice, so it has to run before HintDone clears it.
    if (PlayFabManager* manager = PlayFabManager::GetInstance(); manager != nullptr && m_CurrentPrice) {
        manager->GrantItemsToUserCall("hint_price", {m_CurrentPrice}, {}, nullptr, nullptr);
    }
}

void HintButton::OnPointerDown() {
    if (!m_BlockInput) {
        m_PointerDown = true;
    }
}

// Ends the hold and also lifts the block left by a hold that fired, so the next press can start
// from zero.
void HintButton::OnPointerUp() {
    m_PointerDown = false;
    m_PointerDownTime = 0;
    m_BlockInput = false;
    OverlayFill = 0;
    Scale = 1;
}

void HintButton::Update(float deltaTime) {
    if (SettingsController::HoldToDeployHint() && m_PointerDown && !m_BlockInput) {
        m_PointerDownTime += deltaTime;
        // Halfway through the hold, at 0.4, the overlay is filled to 0.5 and the scale is 1.12.
        OverlayFill = m_PointerDownTime / HintHoldtime;
        Scale = 1 + 0.3f * m_PointerDownTime;
        if (m_PointerDownTime > HintHoldtime) {
            // The pointer is still down after the hint starts; without the block the hold would
            // fire again on the next frame.
            m_BlockInput = true;
            DoHint(true);
            // These two wait for a tap on the board or a share: the finger must be free at once.
            if (m_HintType == HintConfig::PinPoint || m_HintType == HintConfig::Friend) {
                OnPointerUp();
            }
        }
    }
    // Runs whether or not the button is held. The first refresh comes after 1, the later ones
    // every 8, and each asks for the active price anew.
    m_UpdateTime -= deltaTime;
    if (m_UpdateTime <= 0) {
        m_UpdateTime = CountRefreshInterval;
        if (m_HintData) {
            if (const ResourcePtr price = m_HintData->GetActivePrice(); price && price->IsSoftCurrencyId()) {
                NumHints = std::to_string(price->GetAmountOfKind());
            }
        }
    }
}
