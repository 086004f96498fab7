/*
 * Checks the looks of train units: which item sits in which slot, how that is saved, and which
 * items the player may use. The configuration supplies default looks, the saved section holds the
 * player's choices, and GetState joins the two when a unit is asked for. Ownership comes from the
 * user's inventory and the known parts from the catalogue, so the tests fill these before they
 * ask. The last group also covers the repair of old item ids, which happens on the way to a slot's
 * list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Data/Config/TitleDataManager.h"
#include "Data/Economy/EconomyFixture.h"
#include "Data/Economy/UserInventory.h"
#include "Platform/Engine/Debug.h"
#include "Platform/Json/Serial.h"
#include "Story/TrainUnitConfigs.h"
#include "Story/TrainUnitsData.h"

namespace {

// The locomotive's configured look: three slots with their default items.
constexpr const char* kTrainUnits = R"([
  {"defaultTrainItem": {"name": "vizur", "type": "locomotive", "parts": [
     {"name": "cabin", "active": "locomotive_vizur_cabin_default_default"},
     {"name": "wheels", "active": "locomotive_vizur_wheels_default_default"},
     {"name": "outfit1", "active": "locomotive_vizur_outfit1_vizur_default"}]},
   "characterHeight": 1.5},
  {"defaultTrainItem": {"name": "vuvevev", "type": "wagon", "parts": [
     {"name": "body", "active": "wagon_vuvevev_body_default_default"}]}}
])";

class TrainUnitsDataTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        ConfigureTrainUnits(kTrainUnits);
    }

    // May be called again within a test: new units are added behind those already held, and a unit
    // that is already known keeps its first entry.
    void ConfigureTrainUnits(const std::string& json) {
        Manager().TitleData().InitializeTitleData(nullptr, {{"trainUnits", json}}, nullptr);
    }

    TrainUnitsData& Units() { return *User().TrainUnits; }

    // Keeps the order of the parts, so the comparisons below also fix where a completed slot is
    // placed.
    static std::vector<std::string> Slots(const ActiveTrainUnit& unit) {
        std::vector<std::string> slots;
        for (const auto& part : unit.parts) {
            slots.push_back(part.name + "=" + part.active);
        }
        return slots;
    }
};

TEST_F(TrainUnitsDataTest, TheSavedSectionGoesBackAsItWasRead) {
    // The comparison is text against text, so the fields stand in alphabetical order as the writer
    // puts them. The part without "active" and the wagon without "parts" must come back without
    // them, and "---" must not be resolved.
    const std::string saved =
        R"({"locomotive_vizur":{"trainUnit":{"name":"vizur","parts":[{"active":"locomotive_vizur_cabin_mapleton_red",)"
        R"("name":"cabin"},{"active":"---","name":"wheels"},{"name":"tank"}],"type":"locomotive"}},)"
        R"("wagon_vuvevev":{"trainUnit":{"name":"vuvevev","type":"wagon"}}})";
    Units().FromJson(saved);
    EXPECT_EQ(Units().GetJson(), saved);
}

TEST_F(TrainUnitsDataTest, NullKeepsTheSectionAndBadTextIsRefusedKeepingItToo) {
    const std::string saved = R"({"locomotive_vizur":{"trainUnit":{"name":"vizur","type":"locomotive"}}})";
    Units().FromJson(saved);
    Units().FromJson("null");
    EXPECT_EQ(Units().GetJson(), saved);
    // The damage sits at different depths, from cut-off text to a null inside the parts. Reading
    // must succeed as a whole before the held section is replaced, or a late failure would leave
    // half a look behind.
    const char* const bad[] = {
        R"({"locomotive_vizur":{"trainUnit":)",
        R"(["locomotive_vizur"])",
        R"({"locomotive_vizur":"vizur"})",
        R"({"locomotive_vizur":{"trainUnit":{"parts":{"name":"cabin"}}}})",
        R"({"locomotive_vizur":{"trainUnit":{"parts":[{"name":7}]}}})",
        R"({"locomotive_vizur":{"trainUnit":{"parts":[null]}}})",
        "17",
    };
    for (const char* text : bad) {
        EXPECT_THROW(Units().FromJson(text), serial::Error) << text;
        EXPECT_EQ(Units().GetJson(), saved) << text;
    }
}

TEST_F(TrainUnitsDataTest, ANewUnitTakesItsDefaultLook) {
    const auto unit = Units().GetState("locomotive_vizur");
    ASSERT_TRUE(unit);
    EXPECT_EQ(unit->UnitName(), "locomotive_vizur");
    EXPECT_EQ(Slots(*unit), (std::vector<std::string>{"cabin=locomotive_vizur_cabin_default_default",
                                                      "wheels=locomotive_vizur_wheels_default_default",
                                                      "outfit1=locomotive_vizur_outfit1_vizur_default"}));
    // Compares pointers: the first call stores the unit, and later calls hand out that same
    // object, so a change made through it is not lost.
    EXPECT_EQ(Units().GetState("locomotive_vizur"), unit) << "the same look afterwards";
    // Merely asking for the unit has put it into the section that gets saved.
    EXPECT_NE(Units().GetJson().find("\"locomotive_vizur\":{\"trainUnit\":{\"name\":\"vizur\""), std::string::npos);
}

// Chosen items stay; empty slots take the default; "---" stays until read; slots the default look lacks stay.
TEST_F(TrainUnitsDataTest, ASavedLookIsCompletedFromTheDefaultsWithoutLosingChoices) {
    Units().FromJson(R"({"locomotive_vizur":{"trainUnit":{"name":"vizur","type":"locomotive","parts":[
        {"name":"tank","active":"locomotive_vizur_tank_gothica_default"},
        {"name":"wheels","active":"---"},
        {"name":"cabin"}]}}})");
    const auto unit = Units().GetState("locomotive_vizur");
    ASSERT_TRUE(unit);
    // The saved slots keep their places, the empty cabin is filled where it stands, and outfit1,
    // which only the default look has, goes to the end.
    EXPECT_EQ(Slots(*unit), (std::vector<std::string>{"tank=locomotive_vizur_tank_gothica_default", "wheels=---",
                                                      "cabin=locomotive_vizur_cabin_default_default",
                                                      "outfit1=locomotive_vizur_outfit1_vizur_default"}));
    // The placeholder is resolved on reading from the default look, while the stored part still
    // says "---".
    EXPECT_EQ(unit->GetActiveItem("wheels"), "locomotive_vizur_wheels_default_default");
    EXPECT_EQ(unit->GetActiveItem("tank"), "locomotive_vizur_tank_gothica_default");
    EXPECT_EQ(unit->GetActiveItem("chimney"), "") << "a slot neither the unit nor its defaults know";
    // Setting a slot that the unit lacks adds it.
    unit->SetActiveItem("chimney", "locomotive_vizur_chimney_radar_default");
    EXPECT_EQ(unit->GetActiveItem("chimney"), "locomotive_vizur_chimney_radar_default");
}

TEST_F(TrainUnitsDataTest, AnActiveItemIsReadInTheCurrentNamingButStoredAsSaved) {
    Units().FromJson(R"({"locomotive_vizur":{"trainUnit":{"name":"vizur","type":"locomotive","parts":[
        {"name":"cabin","active":"locomotive_vizur_cabin_red"}]}}})");
    const auto unit = Units().GetState("locomotive_vizur");
    // The shorter old id gains its model segment on reading: cabin_red becomes cabin_mapleton_red.
    // Code that reads the part's active field directly gets the old form.
    EXPECT_EQ(unit->GetActiveItem("cabin"), "locomotive_vizur_cabin_mapleton_red");
    EXPECT_EQ(unit->FindPart("cabin")->active, "locomotive_vizur_cabin_red");
}

TEST_F(TrainUnitsDataTest, AUnitWithoutLookOrConfigurationIsNothingAndLeavesNoTrace) {
    EXPECT_EQ(Units().GetState("wagon_unknown"), nullptr);
    // An entry without a look does not help either: with no configuration to fill it, GetState
    // gives null and the entry is not written back.
    Units().FromJson(R"({"wagon_unknown":{}})");
    EXPECT_EQ(Units().GetState("wagon_unknown"), nullptr);
    EXPECT_EQ(Units().GetJson(), "{}");
    Units().FromJson(R"({"wagon_saved":{"trainUnit":{"name":"saved","type":"wagon"}}})");
    ASSERT_TRUE(Units().GetState("wagon_saved")) << "a saved look needs no configuration";
    EXPECT_TRUE(Units().GetState("wagon_saved")->parts.empty());
}

TEST_F(TrainUnitsDataTest, GrantingATrainUnitGivesItItsLook) {
    // The catalogue entry gives the item its class, TrainUnit. The grant alone then builds the
    // look; no GetState call comes before the saved text is compared.
    AddToCatalog(Item("wagon_vuvevev", "TrainUnit"));
    EXPECT_TRUE(Manager().CatalogItems().GrantItem("wagon_vuvevev", 1, "claim", "task", false));
    EXPECT_EQ(Units().GetJson(),
              R"({"wagon_vuvevev":{"trainUnit":{"name":"vuvevev","parts":[{"active":"wagon_vuvevev_body_default_default",)"
              R"("name":"body"}],"type":"wagon"}}})");
}

TEST_F(TrainUnitsDataTest, OwnedUnitsGetTheirLookAndOnlyOwnedUnitsAreAvailable) {
    Give("wagon_vuvevev", std::nullopt, "TrainUnit");
    Give("locomotive_vizur_cabin_default_default", std::nullopt, "TrainUnitPart");
    // Give only fills the inventory here; this call goes through what is owned and creates the
    // missing looks.
    Units().UpdateTrainUnits();
    EXPECT_TRUE(Units().GetJson().find("wagon_vuvevev") != std::string::npos);
    // The closing quote in the search text matches the bare unit id only, not the item ids that
    // begin with it.
    EXPECT_EQ(Units().GetJson().find("locomotive_vizur\""), std::string::npos) << "a part is no unit";
    EXPECT_TRUE(TrainUnitsData::IsCharacterAvailable("wagon_vuvevev"));
    EXPECT_FALSE(TrainUnitsData::IsCharacterAvailable("locomotive_vizur_cabin_default_default"));
    EXPECT_FALSE(TrainUnitsData::IsCharacterAvailable("wagon_other"));
}

TEST_F(TrainUnitsDataTest, TheConfigurationKeepsTheFirstOfEachUnitAndNamesUnitsWithoutId) {
    // Taken before the second configuration and read after it, so the title data has to update
    // this object in place.
    const auto& configs = Manager().TitleData().TrainUnits();
    ASSERT_EQ(configs.TrainUnits.size(), 2u);
    EXPECT_EQ(configs.TrainUnits[0]->Id(), "locomotive_vizur");
    EXPECT_FLOAT_EQ(configs.TrainUnits[0]->characterHeight, 1.5F);
    EXPECT_FLOAT_EQ(configs.TrainUnits[1]->characterHeight, 1.0F);
    EXPECT_EQ(configs.Get("wagon_vuvevev"), configs.TrainUnits[1]);
    EXPECT_EQ(configs.Get("wagon_none"), nullptr);
    // Entries count as the same unit by type and name, not by Id. The first one is the known
    // locomotive_vizur and is dropped despite its other Id; wagon_zz joins as the third unit; the
    // last names the same wagon again and is dropped too.
    ConfigureTrainUnits(R"([{"defaultTrainItem":{"name":"vizur","type":"locomotive"},"Id":"other"},
                            {"defaultTrainItem":{"name":"zizi","type":"wagon"},"Id":"wagon_zz"},
                            {"defaultTrainItem":{"name":"zizi","type":"wagon"}}])");
    ASSERT_EQ(configs.TrainUnits.size(), 3u);
    EXPECT_EQ(configs.TrainUnits[0]->Id(), "locomotive_vizur") << "the first locomotive stays";
    EXPECT_EQ(configs.TrainUnits[2]->Id(), "wagon_zz");
}

TEST_F(TrainUnitsDataTest, AnEntryWithoutDefaultLookIsLeftOutAndReported) {
    // Drops what the set-up logged, so the error found below comes from this configuration.
    host_.ClearLogs();
    ConfigureTrainUnits(R"([{"characterHeight":2},null,{"defaultTrainItem":{"name":"zizi","type":"wagon"}}])");
    const auto& configs = Manager().TitleData().TrainUnits();
    // Two units from the set-up plus the one good entry; the entry without a look and the null are
    // skipped without stopping the rest.
    ASSERT_EQ(configs.TrainUnits.size(), 3u);
    EXPECT_EQ(configs.TrainUnits[2]->Id(), "wagon_zizi");
    EXPECT_TRUE(host_.Logged(engine::LogType::Error, "defaultTrainItem"));
}

struct AvailabilityCase {
    const char* itemId;
    bool owned;
    bool available;
};

// A default item needs no ownership on the locomotive or on wagon_zizi, but wagon_vuvevev's
// default body must be owned. Being a wagon is therefore not the whole rule. An item with a model
// name, such as cabin_mapleton_default, has to be owned.
TEST_F(TrainUnitsDataTest, DefaultItemsAreFreeExceptTheWagonsOwn) {
    const AvailabilityCase cases[] = {
        {"locomotive_vizur_cabin_default_default", false, true},
        {"locomotive_vizur_cabin_mapleton_default", false, false},
        {"locomotive_vizur_cabin_mapleton_default", true, true},
        {"wagon_vuvevev_body_default_default", false, false},
        {"wagon_vuvevev_body_default_default", true, true},
        {"wagon_zizi_body_default_default", false, true},
    };
    for (const auto& c : cases) {
        // A fresh inventory keeps an item given in one case from counting in the next.
        User().Inventory = std::make_shared<UserInventory>();
        if (c.owned) {
            Give(c.itemId, std::nullopt, "TrainUnitPart");
        }
        EXPECT_EQ(ActiveTrainUnit::IsItemIdAvailableToPlayer(c.itemId), c.available) << c.itemId << " " << c.owned;
    }
}

class UnlockedPartsTest : public TrainUnitsDataTest {
protected:
    void SetUp() override {
        TrainUnitsDataTest::SetUp();
        for (const char* id : {"locomotive_vizur_outfit1_vizur_default", "locomotive_vizur_outfit10_zizi_default",
                               "locomotive_vizur_outfit1_vizur_gold", "locomotive_vizur_cabin_default_default",
                               "wagon_vuvevev_body_default_default", "wagon_vuvevev_body_mapleton_default"}) {
            AddToCatalog(Item(id, "TrainUnitPart"));
        }
        // Its id contains the outfit1 slot too, but its class is not TrainUnitPart; no list
        // expected below names it.
        AddToCatalog(Item("locomotive_vizur_outfit1_avatar", "Avatar"));
    }

    // Goes through GetState, so the unit needs a saved or configured look; otherwise there is no
    // object to ask.
    std::vector<std::string> Unlocked(const std::string& unitId, const std::string& part) {
        return Units().GetState(unitId)->GetUnlockedItems(part);
    }
};

TEST_F(UnlockedPartsTest, ASlotListsTheCatalogueItemsThePlayerMayUse) {
    EXPECT_EQ(Unlocked("locomotive_vizur", "cabin"), (std::vector<std::string>{"locomotive_vizur_cabin_default_default"}));
    // Both bodies are in the catalogue, yet neither is free, so the list stays empty until one is
    // given.
    EXPECT_TRUE(Unlocked("wagon_vuvevev", "body").empty());
    Give("wagon_vuvevev_body_mapleton_default", std::nullopt, "TrainUnitPart");
    EXPECT_EQ(Unlocked("wagon_vuvevev", "body"), (std::vector<std::string>{"wagon_vuvevev_body_mapleton_default"}));
    EXPECT_TRUE(Unlocked("locomotive_vizur", "tank").empty());
}

// The match is by containment: the first crew member's slot also lists the tenth's.
TEST_F(UnlockedPartsTest, AnOutfitSlotAlsoListsSlotsItsNameStarts) {
    Give("locomotive_vizur_outfit1_vizur_default", std::nullopt, "TrainUnitPart");
    Give("locomotive_vizur_outfit10_zizi_default", std::nullopt, "TrainUnitPart");
    // outfit10 comes first although it was added second: the ids are in text order, where "0"
    // sorts before "_".
    EXPECT_EQ(Unlocked("locomotive_vizur", "outfit1"),
              (std::vector<std::string>{"locomotive_vizur_outfit10_zizi_default",
                                        "locomotive_vizur_outfit1_vizur_default"}));
    // Only the slot is taken from the id. The gold item itself is not owned and does not count;
    // the two owned ones do.
    EXPECT_EQ(Units().GetAmountOfUnlockedPartsItemsOfItem("locomotive_vizur_outfit1_vizur_gold"), 2);
    // An id without a part, or one of an unknown unit, counts as 0 and is no error.
    EXPECT_EQ(Units().GetAmountOfUnlockedPartsItemsOfItem("locomotive_vizur"), 0);
    EXPECT_EQ(Units().GetAmountOfUnlockedPartsItemsOfItem("wagon_unknown_body"), 0);
}

TEST_F(UnlockedPartsTest, OldPartIdsInTheInventoryAreRepairedOnce) {
    const auto old = Give("wagon_vuvevev_body_default_mapleton", std::nullopt, "TrainUnitPart");
    const auto duplicateOld = Give("locomotive_vizur_cabin_red", std::nullopt, "TrainUnitPart");
    Give("locomotive_vizur_cabin_mapleton_red", std::nullopt, "TrainUnitPart");
    // Two model names at the end: the renaming swaps them back and forth.
    const auto swapping = Give("wagon_vuvevev_body_radar_mapleton", std::nullopt, "TrainUnitPart");
    // Has the old form as well, but is held as a TrainUnit, so the repair must pass it by.
    const auto notAPart = Give("locomotive_vizur_cabin_blue", std::nullopt, "TrainUnit");

    // This call sets off the repair, so the checks below depend on it. The radar item is missing
    // from the list because the catalogue does not have it.
    EXPECT_EQ(Unlocked("wagon_vuvevev", "body"), (std::vector<std::string>{"wagon_vuvevev_body_mapleton_default"}));
    const UserInventory& inventory = *User().Inventory;
    EXPECT_EQ(old->ItemId, "wagon_vuvevev_body_mapleton_default");
    // The same object is found under its new id: the item is renamed and filed anew, not copied.
    EXPECT_EQ(inventory.GetItem("wagon_vuvevev_body_mapleton_default"), old);
    EXPECT_FALSE(inventory.IsItemGranted("wagon_vuvevev_body_default_mapleton"));
    EXPECT_FALSE(inventory.IsItemGranted("locomotive_vizur_cabin_red")) << "the fixed form was already held";
    EXPECT_EQ(inventory.GetAmount("locomotive_vizur_cabin_mapleton_red"), 1);
    // The duplicate leaves the inventory without being renamed or merged, which is why the amount
    // above stays 1.
    EXPECT_EQ(duplicateOld->ItemId, "locomotive_vizur_cabin_red");
    // One swap has taken place. A second pass would turn the id back again, so the repair must not
    // be repeated.
    EXPECT_EQ(swapping->ItemId, "wagon_vuvevev_body_mapleton_radar");
    EXPECT_EQ(inventory.GetItem("locomotive_vizur_cabin_blue"), notAPart);
}

}  // namespace
