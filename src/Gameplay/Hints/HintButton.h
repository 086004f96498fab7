#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Data/Economy/Resource.h"
#include "Data/Fwd.h"
#include "Gameplay/Fwd.h"

// One in-level button for one hint type: it shows the price, chooses how the player pays (a hint item,
// coins, another currency or a rewarded ad), asks the hints to run, charges the price only when the hint
// did something, and reports the outcome.
class HintButton {
public:
    using Position = std::pair<float, float>;

    static constexpr float HintHoldtime = 0.8f;
    // Soft-currency prices change on their own; their count is rewritten this often.
    static constexpr float CountRefreshInterval = 8;

    std::string m_HintType;
    std::shared_ptr<HintConfig> m_HintData;
    // Where the hint's letters start; none when the template lacks the spawner.
    std::optional<Position> m_HintSpawner;

    bool Shown = true;
    bool HintsBadgeShown = false;
    std::string NumHints;
    bool CoinsBadgeShown = false;
    std::string NumCoins;
    bool AdBadgeShown = false;
    float OverlayFill = 0;
    float Scale = 1;

    float m_UpdateTime = 1;
    bool m_PointerDown = false;
    float m_PointerDownTime = 0;
    bool m_BlockInput = false;
    ResourcePtr m_CurrentPrice;
    // The price is a hint item granted on the device only, for a watched ad.
    bool m_TempAddedHintPrice = false;

    explicit HintButton(std::string hintType) : m_HintType(std::move(hintType)) {}

    // Takes the configuration of its hint type (hiding itself without one) and the level it serves;
    // either may be missing, which a press then reports.
    void Start(HintLevel* level, WordHints* hints);
    void UpdateHints();
    void UI__DoHint() { DoHint(false); }
    void DoHint(bool heldDown);
    // The hints' completion callback: pays, counts and reports the hint.
    void HintDone(const std::optional<std::vector<int>>& hintTiles, bool isHintThatUsesTiles, bool hintExecuted);
    void OnPointerDown();
    void OnPointerUp();
    void Update(float deltaTime);

private:
    bool HasEverything() const;
    void RunWithAdPrice(const ResourcePtr& adPrice);
    void RunHint();
    void Charge(const std::optional<std::vector<int>>& hintTiles, bool isHintThatUsesTiles, bool hintExecuted,
                std::string& hintTypeReport, std::int64_t& coinsSpent);
    void Pay(const ResourcePtr& price, std::string& hintTypeReport, std::int64_t& coinsSpent);
    // The device granted the ad's hint item that no hint used: the backend grants it too.
    void SendDeviceGrant();
    void OnPriceNotPayable(const Resource& price) const;

    HintLevel* m_Level = nullptr;
    WordHints* m_Hints = nullptr;
    // While the ad of an ad price plays, a second press would start a second ad.
    bool m_WaitingForAd = false;
    // Expires with the button, for the ad's answer that arrives later.
    std::shared_ptr<int> m_Lifetime = std::make_shared<int>(0);
};
