/*
 * Holds the settings as a plain record whose members SerialMembers ties to their names in the
 * data. Switches are optionals that Get folds into a plain bool, while the numbers carry ordinary
 * defaults. Set, IsInternal and SkipTutorials are static and work on the current sign-in's record,
 * not on an instance the caller holds. A new switch needs its member and its entry in
 * SerialMembers, and also an entry in the name table beside Set if it is to be flipped by name.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Platform/Json/Record.h"

// Per-player switches the backend sends in the authenticate result ("settings"), for testers and tuning;
// every switch is off unless sent. The members are named as the backend sends them.
class ServerSettings {
public:
    // Each optional switch has three states: empty when nothing was sent, false, or true. Reading
    // one directly with `if (isInternal)` would test whether it holds a value, not whether it is
    // on, so go through Get.
    std::optional<bool> isInternal;
    std::optional<bool> autoPlay;
    std::optional<bool> autoSolve;
    std::optional<bool> autoCompleteAds;
    std::optional<bool> instantTaskFinish;
    // A plain number with a neutral default: a record without this value keeps 1.0, and that
    // cannot be told apart from 1.0 having been sent.
    float gameSpeed = 1.0f;
    // Zero is the starting value of both times, so a reader cannot tell "not set" from a real
    // zero.
    std::int64_t serverTimeOnLogin = 0;
    std::int64_t serverTimeOffset = 0;
    // Optional, so an absent environment stays distinct from an empty string.
    std::optional<std::string> environment;
    std::optional<bool> skipNews;
    std::optional<bool> skipTutorials;
    std::optional<bool> skipRateThisGame;
    std::optional<bool> skipLoginScreen;
    std::optional<bool> skipLetterUpgrades;
    std::optional<bool> crazyLocalizationStrings;
    std::optional<bool> disableAudio;
    std::optional<bool> simulateDownload;
    std::optional<bool> simulateDownloadError;
    std::optional<bool> skipLostXP;
    std::optional<bool> visualBIEvents;
    std::optional<bool> visualAdEvents;
    std::optional<bool> showAllDeals;
    std::optional<bool> showAllNews;
    std::optional<bool> freeMap;
    // Zero is the default for both of these values, and Get returns it unchanged.
    float delayedPurchasesInitialization = 0.0f;
    float instantiateDelay = 0.0f;
    std::optional<bool> refreshAlwaysAvailable;
    std::optional<bool> forceInterstitials;
    std::optional<bool> forceSpotlightDeals;
    std::optional<bool> bannerAdsAtBottom;
    std::optional<bool> forceBannerAds;
    std::optional<bool> hideBannerAds;
    std::optional<bool> skipSpotlightDeals;
    std::optional<bool> skipStoryDuringGameplay;

    // A switch counts as on only when it was sent and is true. `playerPrefsID` is not consulted.
    static bool Get(std::optional<bool> value, std::string_view playerPrefsID = {}) {
        (void)playerPrefsID;
        // Empty gives false, false gives false, and true gives true.
        return value.value_or(false);
    }
    static float Get(float value, std::string_view playerPrefsID = {}) {
        (void)playerPrefsID;
        // The overload lets callers read numbers in the same form as switches; a float has no
        // empty state, so there is nothing to fall back to.
        return value;
    }
    // The developer menu's way to flip a switch of the current sign-in by its name. Nothing happens without a
    // backend manager or when no switch has that name.
    static void Set(bool value, std::string_view key);
    // The switches `isInternal` and `skipTutorials` of the current sign-in; off without a backend manager.
    static bool IsInternal();
    static bool SkipTutorials();

    // The return type is deduced from the body, so the body has to stay in the header, where code
    // that uses the list can see it.
    static auto SerialMembers() {
        using C = ServerSettings;
        // The list holds the 28 switches plus six other values: the speed, two times, the
        // environment and two delays. The strings are separate from the member names, so renaming
        // a member in code must leave its string alone, or the data sent under the old name would
        // no longer match. A member left out of the list is not described to the serializer and
        // would keep its default.
        return serial::Members(
                               serial::Field("isInternal", &C::isInternal),
                               serial::Field("autoPlay", &C::autoPlay),
                               serial::Field("autoSolve", &C::autoSolve),
                               serial::Field("autoCompleteAds", &C::autoCompleteAds),
                               serial::Field("instantTaskFinish", &C::instantTaskFinish),
                               serial::Field("gameSpeed", &C::gameSpeed),
                               serial::Field("serverTimeOnLogin", &C::serverTimeOnLogin),
                               serial::Field("serverTimeOffset", &C::serverTimeOffset),
                               serial::Field("environment", &C::environment),
                               serial::Field("skipNews", &C::skipNews),
                               serial::Field("skipTutorials", &C::skipTutorials),
                               serial::Field("skipRateThisGame", &C::skipRateThisGame),
                               serial::Field("skipLoginScreen", &C::skipLoginScreen),
                               serial::Field("skipLetterUpgrades", &C::skipLetterUpgrades),
                               serial::Field("crazyLocalizationStrings", &C::crazyLocalizationStrings),
                               serial::Field("disableAudio", &C::disableAudio),
                               serial::Field("simulateDownload", &C::simulateDownload),
                               serial::Field("simulateDownloadError", &C::simulateDownloadError),
                               serial::Field("skipLostXP", &C::skipLostXP),
                               serial::Field("visualBIEvents", &C::visualBIEvents),
                               serial::Field("visualAdEvents", &C::visualAdEvents),
                               serial::Field("showAllDeals", &C::showAllDeals),
                               serial::Field("showAllNews", &C::showAllNews),
                               serial::Field("freeMap", &C::freeMap),
                               serial::Field("delayedPurchasesInitialization", &C::delayedPurchasesInitialization),
                               serial::Field("instantiateDelay", &C::instantiateDelay),
                               serial::Field("refreshAlwaysAvailable", &C::refreshAlwaysAvailable),
                               serial::Field("forceInterstitials", &C::forceInterstitials),
                               serial::Field("forceSpotlightDeals", &C::forceSpotlightDeals),
                               serial::Field("bannerAdsAtBottom", &C::bannerAdsAtBottom),
                               serial::Field("forceBannerAds", &C::forceBannerAds),
                               serial::Field("hideBannerAds", &C::hideBannerAds),
                               serial::Field("skipSpotlightDeals", &C::skipSpotlightDeals),
                               serial::Field("skipStoryDuringGameplay", &C::skipStoryDuringGameplay));
    }
    SERIAL_RECORD(ServerSettings);
};
