#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Data/Journey/TaskAnimationReference.h"
#include "Platform/Json/Record.h"
#include "Utilities/IDItem.h"

class RegionConfig;
class RegionPlayerData;
class TaskData;

// A station of the train map. Besides its configuration it keeps one piece of run-time state, the broken
// counter, which the region progress drives as tasks that break or repair the landmark come and go.
class LandmarkConfig : public IDItem {
public:
    static constexpr std::string_view Train = "train";

    std::string tileId;
    std::optional<std::string> travelingTile;
    std::optional<std::vector<std::string>> topConnectionTiles;
    std::optional<std::vector<std::string>> bottomConnectionTiles;
    std::string backgroundMusic;
    std::string junction;
    int32_t brokenCount = 0;
    std::optional<std::string> lightingPreset;
    bool onlyStory = false;

    int32_t brokenCounter = 0;
    std::shared_ptr<TaskData> breakingTask;

    bool IsTrain() const { return id == Train; }
    bool IsJunction() const;
    bool IsNormal() const { return !IsTrain() && !IsJunction() && !onlyStory; }
    std::string LightingPreset() const { return lightingPreset.value_or("day"); }

    static std::string GetCatalogID(std::string_view landmarkId);
    // The player holds the landmark's feature item.
    static bool IsUnlockedByFeature(std::string_view landmarkId);
    // Junctions need no feature of their own.
    bool IsFeatureUnlocked() const { return IsJunction() || IsUnlockedByFeature(id); }
    // The Vizur level whose XP road grants the landmark's feature item; 0 when no level grants it.
    int32_t UnlocksAtVizurLevel() const;
    static std::string GetTileName(std::string_view landmarkId);
    static std::string GetTitleLocalizationTerm(std::string_view landmarkId);
    std::string TitleLocalizationTerm() const { return GetTitleLocalizationTerm(id); }
    static std::string GetTravelLocalizationTerm(std::string_view landmarkId);
    std::string TravelLocalizationTerm() const { return GetTravelLocalizationTerm(id); }
    static std::string GetBrokenHeaderLocalizationTerm() { return "Landmarks/broken_header"; }
    // The translated title of the main landmark on one line ("<br>" becomes a space).
    std::string GetNameText(const RegionConfig* region) const;

    // The main landmark a junction belongs to, or this landmark itself.
    std::string GetMainID(const RegionConfig* region) const;

    bool IsBroken() const { return brokenCounter > 0; }
    void ResetBrokenCounter();
    void IncBrokenCounter(const std::shared_ptr<TaskData>& task);
    void DecBrokenCounter();
    // The message of a broken landmark: the breaking task's own text, else the landmark's, else the general
    // one, each telling whether the tasks at hand can repair it. Counts the repairing tasks of the region the
    // player is in (`playerRegion`, may be nullptr); `region` is not used.
    std::string GetBrokenText(const RegionConfig* region, const RegionPlayerData* playerRegion) const;

    std::shared_ptr<TaskAnimationReference> DefaultBackgroundAnimation() const;
    // Empty tile lists are written as absent.
    void PrepareForSerialization();
    // The writer's pre-write hook; configuration records are never const objects, so tidying them is safe.
    void BeforeSerialize() const { const_cast<LandmarkConfig*>(this)->PrepareForSerialization(); }

    static auto SerialMembers() {
        using T = LandmarkConfig;
        return serial::Members(serial::Field("id", &T::id), serial::Field("tileId", &T::tileId),
                               serial::Field("travelingTile", &T::travelingTile),
                               serial::Field("topConnectionTiles", &T::topConnectionTiles),
                               serial::Field("bottomConnectionTiles", &T::bottomConnectionTiles),
                               serial::Field("backgroundMusic", &T::backgroundMusic),
                               serial::Field("junction", &T::junction), serial::Field("brokenCount", &T::brokenCount),
                               serial::Field("lightingPreset", &T::lightingPreset),
                               serial::Field("onlyStory", &T::onlyStory));
    }
    SERIAL_RECORD(LandmarkConfig);
};
