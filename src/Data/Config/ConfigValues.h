/*
 * Declares the records that the game's configuration texts are read into. Each record lists its
 * JSON keys and members in SerialMembers, and SERIAL_RECORD is matched by a SERIAL_DEFINE in
 * ConfigValues.cpp. ConfigValues is the root: it holds the invites by value and the prompt,
 * subscription, piggy bank and price records through pointers. EventCampainTriggerConfig and
 * WordRewards are not reached from it. The initialisers matter as much as the keys, because they
 * are the values in force when a text leaves a member out.
 */
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Data/Config/SegmentValue.h"
#include "Data/Economy/PiggyBankUpgrade.h"
#include "Data/Economy/Resource.h"
#include "Platform/Json/Json.h"
#include "Platform/Json/Record.h"

// A shareable link: the attribution service's link base, a path extension and the deep-link type an
// opened link carries.
class InviteUrlData {
public:
    // The attribution service's short-link base for this game, set by the build (RINGWORD_INVITE_LINK_BASE).
    static constexpr std::string_view kLinkBase = RINGWORD_INVITE_LINK_BASE;

    // May end in a slash or not, as URL() adds one only where it is lacking. While this or the
    // extension is empty, IsInviteUrl refuses every link.
    std::string url;
    std::string extension;
    // Takes no part in URL() or IsInviteUrl: changing it alters neither the address nor which
    // links match.
    std::string deeplinkValue;

    InviteUrlData() = default;
    // Takes its texts by value and moves them into the members, so a caller's temporary is not
    // copied again.
    InviteUrlData(std::string url, std::string extension, std::string deeplinkValue);

    // Joins base and extension with one slash: "base" and "base/" with "friend" both give
    // "base/friend". An empty base gives "/friend", so the result alone does not show that the
    // invite is configured.
    std::string URL() const;
    // True for a link to exactly URL(), optionally followed by a query or a fragment.
    bool IsInviteUrl(std::string_view link) const;

    // The quoted names are the keys in the JSON text. Renaming a C++ member is harmless as long as
    // its string stays; changing the string loses the value in texts already written.
    static auto SerialMembers() {
        return serial::Members(serial::Field("url", &InviteUrlData::url),
                               serial::Field("extension", &InviteUrlData::extension),
                               serial::Field("deeplinkValue", &InviteUrlData::deeplinkValue));
    }
    SERIAL_RECORD(InviteUrlData);
};

// When the store-review prompt is asked for; the default never prompts.
class PromptConfig {
public:
    SegmentValue<std::int32_t> promptAfterTask;
    // Set to -1 here, while promptAfterTask starts from whatever SegmentValue itself defaults to.
    SegmentValue<std::int32_t> promptEveryTask = -1;

    static auto SerialMembers() {
        return serial::Members(serial::Field("promptAfterTask", &PromptConfig::promptAfterTask),
                               serial::Field("promptEveryTask", &PromptConfig::promptEveryTask));
    }
    SERIAL_RECORD(PromptConfig);
};

// How renewals of one store subscription are counted.
class SubscriptionConfig {
public:
    std::string subscriptionId;
    // This and the two counts below start at 0, so a count the text leaves out cannot be told from
    // one given as 0.
    std::int32_t trialDays = 0;
    std::int32_t renewalDays = 0;
    std::int32_t maxRenewalsNotTracked = 0;

    static auto SerialMembers() {
        return serial::Members(serial::Field("subscriptionId", &SubscriptionConfig::subscriptionId),
                               serial::Field("trialDays", &SubscriptionConfig::trialDays),
                               serial::Field("renewalDays", &SubscriptionConfig::renewalDays),
                               serial::Field("maxRenewalsNotTracked", &SubscriptionConfig::maxRenewalsNotTracked));
    }
    SERIAL_RECORD(SubscriptionConfig);
};

// One campaign event sent once when any of its enabled conditions holds (title-data key
// "eventCampainTriggersConfig").
class EventCampainTriggerConfig {
public:
    std::string eventId;
    // Starts false, so an entry whose text leaves the key out reads as not active.
    bool active = false;
    // The JSON key has the same lower-case "days", unlike maxAdDays and maxPurchaseDays.
    std::int32_t maxVizurXpdays = 0;
    std::int32_t minVizurXp = 0;
    std::int32_t maxAdDays = 0;
    std::int32_t numAdsWatched = 0;
    std::int32_t maxPurchaseDays = 0;
    // This and the next two flags start false, so an entry that names none of them has no
    // condition switched on.
    bool doOnPurchase = false;
    bool doOnAdsWatched = false;
    bool doOnVizurXp = false;

    static auto SerialMembers() {
        using C = EventCampainTriggerConfig;
        return serial::Members(serial::Field("eventId", &C::eventId), serial::Field("active", &C::active),
                               serial::Field("maxVizurXpdays", &C::maxVizurXpdays),
                               serial::Field("minVizurXp", &C::minVizurXp), serial::Field("maxAdDays", &C::maxAdDays),
                               serial::Field("numAdsWatched", &C::numAdsWatched),
                               serial::Field("maxPurchaseDays", &C::maxPurchaseDays),
                               serial::Field("doOnPurchase", &C::doOnPurchase),
                               serial::Field("doOnAdsWatched", &C::doOnAdsWatched),
                               serial::Field("doOnVizurXp", &C::doOnVizurXp));
    }
    SERIAL_RECORD(EventCampainTriggerConfig);
};

// Rewards tied to a letter position; kept for configurations that carry them.
class WordRewards {
public:
    // A missing position and a position of 0 read the same.
    std::int32_t letterPosition = 0;
    ResourceList rewards;

    static auto SerialMembers() {
        return serial::Members(serial::Field("letterPosition", &WordRewards::letterPosition),
                               serial::Field("rewards", &WordRewards::rewards));
    }
    SERIAL_RECORD(WordRewards);
};

// The game's tunables from the title-data key "configValues". A member the text lacks keeps its default.
// The vault and main-menu settings are kept as their raw JSON: the game does not read their members.
class ConfigValues {
public:
    std::string introStoryId;
    std::string introTileId;
    SegmentValue<std::string> variant;
    // The four links below share one base and differ in their extension, which is what lets
    // IsInviteUrl tell them apart. The comparison is case-sensitive. If the build sets an empty
    // base, none of them matches any link until the text supplies one.
    InviteUrlData friendInvite{std::string(InviteUrlData::kLinkBase), "InviteFriend", "friend_invite"};
    // The short extension does not catch longer ones: the base with "/friend?x=1" matches, as
    // "?x=1" is left over, but with "/friends" it does not, as "s" is.
    InviteUrlData friendHint{std::string(InviteUrlData::kLinkBase), "friend", "ask_friend"};
    InviteUrlData dovevaShare{std::string(InviteUrlData::kLinkBase), "doveva", "doveva_share"};
    InviteUrlData storyShare{std::string(InviteUrlData::kLinkBase), "StoryShare", "story_share"};
    bool oldRevenueTrackingIOS = false;
    bool oldRevenueTrackingAndroid = false;
    std::int32_t maxCallsInQueue = 30;
    float minDurationBetweenCalls = 1.7f;
    bool enableRedeemCodes = false;
    std::int32_t showVizurRationBuyValue = 1;
    bool showVizurEmptyQuestionAfterCancel = true;
    bool showVizurEmptyQuestion = true;
    // A vector, so the order in which the text lists the segments is kept.
    std::vector<std::string> segmentOrder;
    SegmentValue<bool> showDealsPopup;
    // Counted in minutes, as is the rewarded-ad wait below, which is twice as long by default;
    // code that compares either with seconds has to convert.
    SegmentValue<std::int64_t> minutesBeforeDealPopup = 5;
    SegmentValue<std::int64_t> minutesBeforeDealPopupRewardedAd = 10;
    SegmentValue<bool> showBannerAds;
    SegmentValue<bool> useAmazonAdSDK = true;
    SegmentValue<std::int32_t> lowXPWarningsPerSession = -1;
    SegmentValue<std::int32_t> interstitialSessionDelayMinutes;
    SegmentValue<float> secondsBeforeRewardedVideoHint;
    SegmentValue<std::int32_t> mistakesBeforeRewardedVideoHint;
    // Has no default resource, unlike the two prices further down, so it is null until a text
    // gives one and readers must check it.
    ResourcePtr rewardedVideoHintPrice;
    SegmentValue<TriBool> showSoftPaywallBeforeInterstitial;
    // Two levels of names: the outer key picks a SegmentValue, whose value is itself a map from
    // name to seconds. Look up with find, since operator[] on a missing name would insert an
    // entry.
    std::map<std::string, SegmentValue<std::map<std::string, std::int32_t>>> cooldownsInSeconds;
    // Each newly made ConfigValues gets its own Resource, but a copy shares the pointer: changing
    // the price through one copy changes it in the other.
    ResourcePtr taskTimerUnlockPricePerHour = std::make_shared<Resource>(ResType::Currency, 2, "DI");
    // A bare amount with no currency of its own, as is startTravelPriceAmount; only the Resource
    // members beside them carry one.
    std::int32_t taskTimeLockStartPriceAmount = 1;
    ResourcePtr travelPricePer1000Distance = std::make_shared<Resource>(ResType::Currency, 20, "DI");
    std::int32_t startTravelPriceAmount = 10;
    SegmentValue<std::int32_t> perfectScoreCoinsPerWord = 1;
    SegmentValue<std::int32_t> perfectScoreMaxWords = 10;
    SegmentValue<bool> singleComboMeter;
    // Starts as an object and not as null, so a text without this key leaves PromptConfig's own
    // defaults in force.
    std::shared_ptr<PromptConfig> promptConfig = std::make_shared<PromptConfig>();
    std::vector<std::shared_ptr<SubscriptionConfig>> subscriptionConfig;
    std::vector<std::shared_ptr<PiggyBankUpgrade>> piggyBank;
    serial::Json vault;
    std::int32_t extraDistancePercentage = 0;
    serial::Json mainMenu;
    // How long the start-up waits for the backend to name a link's sender before it goes on without.
    float deepLinkSenderLookupSeconds = 10.0f;

    // A new member has to be listed here as well as declared above. Left out, it still compiles,
    // but the text can never change its default and it is missing from what is written.
    static auto SerialMembers() {
        using C = ConfigValues;
        using serial::Field;
        return serial::Members(
            Field("introStoryId", &C::introStoryId), Field("introTileId", &C::introTileId),
            Field("variant", &C::variant), Field("friendInvite", &C::friendInvite),
            Field("friendHint", &C::friendHint), Field("dovevaShare", &C::dovevaShare),
            Field("storyShare", &C::storyShare), Field("oldRevenueTrackingIOS", &C::oldRevenueTrackingIOS),
            Field("oldRevenueTrackingAndroid", &C::oldRevenueTrackingAndroid),
            Field("maxCallsInQueue", &C::maxCallsInQueue),
            Field("minDurationBetweenCalls", &C::minDurationBetweenCalls),
            Field("enableRedeemCodes", &C::enableRedeemCodes),
            Field("showVizurRationBuyValue", &C::showVizurRationBuyValue),
            Field("showVizurEmptyQuestionAfterCancel", &C::showVizurEmptyQuestionAfterCancel),
            Field("showVizurEmptyQuestion", &C::showVizurEmptyQuestion), Field("segmentOrder", &C::segmentOrder),
            Field("showDealsPopup", &C::showDealsPopup), Field("minutesBeforeDealPopup", &C::minutesBeforeDealPopup),
            Field("minutesBeforeDealPopupRewardedAd", &C::minutesBeforeDealPopupRewardedAd),
            Field("showBannerAds", &C::showBannerAds), Field("useAmazonAdSDK", &C::useAmazonAdSDK),
            Field("lowXPWarningsPerSession", &C::lowXPWarningsPerSession),
            Field("interstitialSessionDelayMinutes", &C::interstitialSessionDelayMinutes),
            Field("secondsBeforeRewardedVideoHint", &C::secondsBeforeRewardedVideoHint),
            Field("mistakesBeforeRewardedVideoHint", &C::mistakesBeforeRewardedVideoHint),
            Field("rewardedVideoHintPrice", &C::rewardedVideoHintPrice),
            Field("showSoftPaywallBeforeInterstitial", &C::showSoftPaywallBeforeInterstitial),
            Field("cooldownsInSeconds", &C::cooldownsInSeconds),
            Field("taskTimerUnlockPricePerHour", &C::taskTimerUnlockPricePerHour),
            Field("taskTimeLockStartPriceAmount", &C::taskTimeLockStartPriceAmount),
            Field("travelPricePer1000Distance", &C::travelPricePer1000Distance),
            Field("startTravelPriceAmount", &C::startTravelPriceAmount),
            Field("perfectScoreCoinsPerWord", &C::perfectScoreCoinsPerWord),
            Field("perfectScoreMaxWords", &C::perfectScoreMaxWords), Field("singleComboMeter", &C::singleComboMeter),
            Field("promptConfig", &C::promptConfig), Field("subscriptionConfig", &C::subscriptionConfig),
            Field("piggyBank", &C::piggyBank), Field("vault", &C::vault),
            Field("extraDistancePercentage", &C::extraDistancePercentage), Field("mainMenu", &C::mainMenu),
            Field("deepLinkSenderLookupSeconds", &C::deepLinkSenderLookupSeconds));
    }
    SERIAL_RECORD(ConfigValues);
};
