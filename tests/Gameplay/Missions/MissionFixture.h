#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Data/Config/LevelData.h"
#include "PlayFab/BackendEconomyFixture.h"
#include "Data/Journey/LevelState.h"
#include "Gameplay/Missions/GridTile.h"
#include "Gameplay/Missions/LevelContext.h"
#include "Gameplay/Missions/Mission.h"
#include "Platform/Json/Serial.h"

// A level read from its JSON definition with its puzzle built, as the level start builds it.
class MissionTest : public BackendEconomyTest {
protected:
    std::unique_ptr<LevelData> level_;

    Mission& Load(const std::string& json) {
        level_ = std::make_unique<LevelData>(serial::FromText<LevelData>(json));
        mission_ = level_->Load();
        EXPECT_NE(mission_, nullptr);
        mission_->CreatePuzzle();
        return *mission_;
    }

    template <class Kind>
    Kind& LoadAs(const std::string& json) {
        return dynamic_cast<Kind&>(Load(json));
    }

    WordResult Make(const std::string& word, LevelContext* context = nullptr) {
        WordMadeAt made;
        made.word = word;
        return mission_->MissionWordMade(context, made, false);
    }

    static std::shared_ptr<WordMadeAt> Saved(const std::string& word) {
        auto made = std::make_shared<WordMadeAt>();
        made->word = word;
        return made;
    }

    // The letters of the tiles, '.' for a hidden letter and '+' for a hint-revealed one; empty cells as they are.
    static std::string Shown(const TileList& tiles) {
        std::string text;
        for (const auto& tile : tiles) {
            text += tile->IsCompleted() || tile->IsEmpty() ? tile->TargetChar : tile->IsHintRevealed() ? '+' : '.';
        }
        return text;
    }

    // The first row of a word level placed in a line, `spacing` apart, as a layout would place it.
    TileList RowLaidOut(float spacing) const {
        const TileList row = mission_->Tiles().Lists[0];
        for (std::size_t i = 0; i < row.size(); ++i) {
            row[i]->LocalPosition = {spacing * static_cast<float>(i), 0};
        }
        return row;
    }

    std::shared_ptr<Mission> mission_;
};

// Crossword levels used by several tests.
// c a t .      "cat" across, "top" down.
// . . o .
// . . p .
inline const char* kCatTop = R"({"id":"cw","t":"Crossword","letterSet":"tcaop","missionData":{"n":4,"W":"cat3o3p"}})";
// c o w        "cat", "ore" and "wet" down, "cow" across: every cell of "cow" crosses a down word.
// a r e
// t e t
inline const char* kCow = R"({"id":"cow","t":"Crossword","letterSet":"cowaret","missionData":{"n":3,"W":[
    {"w":"cat","s":0,"v":true},{"w":"ore","s":1,"v":true},{"w":"wet","s":2,"v":true},{"w":"cow","s":0}]}})";
