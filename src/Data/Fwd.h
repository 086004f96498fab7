/*
 * Lets headers mention these types without including their definitions, which shortens include
 * chains and breaks include cycles. A type known only from here is incomplete: pointers,
 * references and shared_ptr members work, but a base class, a member held by value or any access
 * to its members needs the real header.
 */
#pragma once

// The classes of Data/ by name only, for headers that hold or pass them without looking inside.

#include <map>
#include <memory>
#include <string>
#include <vector>

// If the definition gives T a default argument, it must not be repeated here, since C++ allows it
// only once in a scope.
template <class T>
class LocalizedValue;

class BundleDropTable;
class CatalogItemsManager;
class ClaimTaskResult;
class Condition;
class ConfigValues;
class ConnectionConfig;
class CurrencyManager;
class DateCondition;
class DateRangesCondition;
class DropTable;
class DuplicateChildren;
class EventCampainTriggerConfig;
class EventCondition;
class FeatureID;
class FeatureUnlockedCondition;
class FinishLevelResult;
class FriendsPlayerTask;
class GameTypePlayerData;
class GameVersionHandler;
class GemOverShootConfig;
class GemOverShootUpgrade;
class HintConfig;
class HintLetterState;
class HintPowerLetterState;
class InviteUrlData;
class KeptSection;
class LTCatalogItem;
class LTNewsItem;
class LandmarkConfig;
class LanguageInfo;
class CrosswordWord;
class LevelData;
class MissionData;
class LevelState;
class LevelUpInfo;
class LevelsPlayedData;
class LocalizedDropTable;
class LocalizedDropTables;
// Keep struct or class the same as in the definition: compilers may warn about a mismatch, and
// Microsoft's name mangling encodes the keyword, so a mismatch can fail to link.
struct MapTilePlacement;
class MissionTypeConfig;
class NotificationData;
class OwnDirtyKeptSection;
class PiggyBankState;
class PiggyBankUpgrade;
class PlayFabSegments;
struct PlayerDataResult;
class PlayerTask;
class PlayerTaskWithOwnTaskData;
class ProgressData;
class PromptConfig;
class ReadNewsData;
class RegionConfig;
class RegionPlayerData;
class RegionsConfig;
class RegionsPlayerData;
class RequirementStatus;
class Resource;
class SCBoosterConfig;
class SCCapBoosterConfig;
class SCCapConfig;
class SCModifierConfig;
class SCReplenisherConfig;
class ServerTitleData;
class SingleResourceDrop;
class SoftCurrency;
// This and the other soft currency kinds derive from SoftCurrencyModifier, but a declaration does
// not show that; converting a pointer to the base needs SoftCurrencyModifier.h.
class SoftCurrencyBooster;
class SoftCurrencyCap;
class SoftCurrencyCapBooster;
class SoftCurrencyManager;
class SoftCurrencyModifier;
class SoftCurrencyReplenisher;
class StateFlagManager;
class StatisticsData;
// Likewise, using a condition kind as a Condition needs Conditions.h.
class StickerCollectedCondition;
class SubscriptionConfig;
class SubscriptionData;
struct TaskAnimationReference;
class TaskCurrentAmountCondition;
class TaskData;
class TaskFinishedCondition;
class TaskListItem;
class TaskNotFinishedCondition;
struct TimeOffset;
class TimeSincePlayerCreatedCondition;
class TimerStatus;
class TitleDataManager;
class TitleDataVersionMap;
class TravelPlayerTask;
class TreasureConfig;
class TreasurePlayerTask;
class TreasuresConfig;
class UnlockedFeatures;
class UserData;
class UserInventory;
class VersionKey;
class VizurLevelCondition;
class VizurVIPXPLevels;
class VizurXPLevels;
class WeighedDropTable;
class WeighedDropTables;
class WordMadeAt;
class WordRewards;
struct WordSizeConfigData;
class XPLevelConfig;
class XPLevelsConfig;

// Hint type to its configuration, as the title-data key "hintsConfig" holds them.
using HintsConfig = std::map<std::string, std::shared_ptr<HintConfig>>;

// Notification kind to the notifications of that kind, as the title data configures them.
using NotificationTable = std::map<std::string, std::vector<std::shared_ptr<NotificationData>>>;
