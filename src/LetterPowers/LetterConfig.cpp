/*
 * Converts between a letter's experience and its level, in both directions. The experience is a
 * soft-currency balance read from the player's data at each call, while the start level is summed
 * by the owning tuning, reached through a weak pointer. Both directions count levels from that
 * start and clamp their results to 32 bits.
 */
#include "LetterPowers/LetterConfig.h"

#include <algorithm>
#include <limits>

#include "Data/Economy/EconomyMath.h"
#include "Data/Economy/SoftCurrencyManager.h"
#include "Data/Player/UserData.h"
#include "LetterPowers/LetterPowersConfig.h"
#include "Platform/Text/Unicode.h"

std::string LetterConfig::XPCurrencyId(char16_t letter) {
    return engine::text::FromUtf16(std::u16string(1, letter)) + "_xp";
}

std::string LetterConfig::DisplayLetter() const {
    return engine::text::ToUpper(engine::text::FromUtf16(std::u16string(1, Letter)));
}

int32_t LetterConfig::GetLetterXPProgress() const {
    return UserData::Instance().SoftCurrency->GetAmount(XPCurrencyId(Letter));
}

int32_t LetterConfig::TotalStartPowers() const {
    // Once the owning tuning is gone the start counts as 0, which lowers the levels computed here.
    const auto config = LetterPowers.lock();
    return config != nullptr ? config->TotalStartPowers() : 0;
}

int32_t LetterConfig::GetLetterLevelForXP(int32_t xpProgress) const {
    int32_t reached = 0;
    // Stops at the first requirement not met, so the list has to ascend. With 8 start powers and
    // {10, 30, 60}, 30 experience meets two entries and gives level 10.
    while (reached < static_cast<int32_t>(LetterXPRequirements.size()) && xpProgress >= LetterXPRequirements[reached]) {
        ++reached;
    }
    return ClampToInt32(int64_t{TotalStartPowers()} + reached);
}

// Past the list the last step repeats; a list of one entry repeats that entry, and without a list no level
// needs experience.
int32_t LetterConfig::GetLetterXPRequiredForLevel(int32_t letterLevel) const {
    const int64_t k = int64_t{letterLevel} - TotalStartPowers();
    const auto n = static_cast<int64_t>(LetterXPRequirements.size());
    if (k < 1 || n == 0) {
        return 0;
    }
    if (k <= n) {
        return LetterXPRequirements[k - 1];
    }
    // With {10, 30, 60} and 8 start powers, level 13 gives k = 5: the last step is 30 and 2 steps
    // lie beyond the list, so 60 + 2 * 30 = 120.
    const int64_t last = LetterXPRequirements[n - 1];
    const int64_t step = n >= 2 ? last - LetterXPRequirements[n - 2] : last;
    const int64_t stepsBeyond = std::min<int64_t>(k - n, std::numeric_limits<int32_t>::max());
    return ClampToInt32(last + int64_t{MultiplyClamped(stepsBeyond, step)});
}
