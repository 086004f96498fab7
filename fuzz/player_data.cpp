// Arbitrary saved player data and call results (an input of "=key" lines, each followed by its text) read at
// sign-in over the built-in title data and catalogue: the entries through UserData::InitializeWith, then the
// login repair. The keys "inventory" (a line "ItemId [uses]" per item), "virtualCurrency", "friends" and
// "friendGames" fill the other members of the call result; every other key is a saved entry. Nothing may
// fail, and once a sign-in has settled the data, what the game writes of each section reads back to the same
// written form: a save loses nothing of what was read.
// After each sign-in the task list's model is built from the data read: every listed task appears once, and a
// row revealed as new is so only once.
// Each sign-in builds the title data afresh, which makes an input slow; run it with -entropic=0, whose plain
// schedule leaves out the per-input feature bookkeeping that otherwise takes a quarter of the time.
#include "Data/Config/GameVersionHandler.h"
#include "Data/Journey/PlayerTask.h"
#include "Data/Player/PlayerDataResult.h"
#include "Data/Player/ProgressData.h"
#include "Data/Player/SavedSections.h"
#include "Data/Player/UserData.h"
#include "FuzzWorld.h"
#include "Meta/MiniPlayerStats.h"
#include "Platform/Engine/RealtimeClockTesting.h"
#include "Platform/Json/Error.h"
#include "Platform/Json/Json.h"
#include "Platform/Json/Serial.h"
#include "PlayFab/PlayFabManager.h"
#include "Progression/TaskListModel.h"
#include "ReadOrNothing.h"
#include "SampleContent.h"
#include "SampleJourney.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <set>
#include <sstream>
#include <string>

namespace {

constexpr std::int64_t kServerTime = 1'709'622'000'000;  // 2024-03-05 07:00 UTC
constexpr const char* kPlayerId = "FUZZPLAYER";

std::vector<std::shared_ptr<sdk::playfab::ItemInstance>> ReadInventory(const std::string& text) {
    std::vector<std::shared_ptr<sdk::playfab::ItemInstance>> items;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        auto item = std::make_shared<sdk::playfab::ItemInstance>();
        fields >> item->ItemId;
        if (std::int32_t uses = 0; fields >> uses) {
            item->RemainingUses = uses;
        }
        item->ItemInstanceId = item->ItemId + "-" + std::to_string(items.size() + 1);
        items.push_back(std::move(item));
    }
    return items;
}

PlayerDataResult ReadCallResult(std::string_view input) {
    PlayerDataResult result;
    for (auto& [key, text] : fuzz::SplitKeyedTexts(input)) {
        if (key == "inventory") {
            result.inventory = ReadInventory(text);
        } else if (key == "virtualCurrency") {
            result.virtualCurrency = ReadOrNothing<std::map<std::string, std::int32_t>>(text);
        } else if (key == "friends") {
            result.friends = ReadOrNothing<std::vector<std::shared_ptr<MiniPlayerStats>>>(text);
        } else if (key == "friendGames") {
            result.friendGames = ReadOrNothing<std::vector<serial::Json>>(text);
        } else {
            result.readOnlyEntries[key] = std::move(text);
        }
    }
    return result;
}

// A fresh world with the built-in title data and catalogue, and the player signed in with `result`.
UserData& SignIn(const PlayerDataResult& result) {
    fuzz::FreshWorld();
    // Sections carry the server time they were written at: every sign-in's clock stands still at the same
    // moment, so that a save reads back to the same text.
    engine::RealtimeClockTesting::Set(0.0);
    PlayFabManager& manager = PlayFabManager::CreateInstance();
    manager.SetServerTimeAtLogin(kServerTime);
    const auto& builtIn = fuzz::BuiltInTitleData();
    manager.OnTitleDataReceived(nullptr, builtIn.texts, &builtIn.versions->keys);
    static const auto catalogue = serial::FromText<std::vector<sdk::playfab::CatalogItem>>(
        GameVersionHandler::ReadLocalDataFromBuild("catalog"));
    manager.FillCatalog(catalogue);
    UserData& user = UserData::Instance();
    user.OnLogin({kPlayerId, kServerTime, std::nullopt}, nullptr, kPlayerId, false);
    user.InitializeWith(&result, manager.TitleData(), kServerTime);
    return user;
}

std::map<std::string, std::string> WrittenSections(UserData& user) {
    std::map<std::string, std::string> written;
    for (const SavedSection& section : SavedSections()) {
        written[std::string(section.key)] = section.write(user, false);
    }
    return written;
}

// Builds the task list's model as an opening of the list would, once what the sign-in wrote has been kept.
void CheckTaskList(UserData& user) {
    if (user.CurrentRegion == nullptr || user.StateFlags == nullptr) {
        return;
    }
    const TaskListModel model = TaskListModel::Build(*user.CurrentRegion, *user.StateFlags);
    const std::int32_t level = user.Progress != nullptr ? user.Progress->vizurLevel : 1;
    std::set<const PlayerTask*> listed;
    for (const auto& section : model.sections) {
        for (const auto& task : section.PlayerTasks) {
            if (task == nullptr || !listed.insert(task.get()).second) {
                fuzz::Fail("the task list lists " + std::string(task == nullptr ? "an empty task" : task->id + " twice") +
                           " in section " + section.SectionId);
            }
            // What the list's opening reveals of the row: sorting it uses up its markers, once.
            if (TaskListModel::ShowsRow(*task, *user.StateFlags) &&
                TaskListModel::ClassifyForReveal(*task, *user.StateFlags, level) != TaskListModel::Reveal::None &&
                TaskListModel::ClassifyForReveal(*task, *user.StateFlags, level) == TaskListModel::Reveal::New) {
                fuzz::Fail("the task list reveals " + task->id + " as new twice");
            }
        }
    }
}

// The sections written by a sign-in with `written` as the saved entries of `result`.
std::map<std::string, std::string> SaveAndSignInAgain(const std::map<std::string, std::string>& written,
                                                      PlayerDataResult result) {
    for (const auto& [key, text] : written) {
        result.readOnlyEntries[key] = text;
    }
    UserData& user = SignIn(result);
    auto sections = WrittenSections(user);
    CheckTaskList(user);
    return sections;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    PlayerDataResult result = ReadCallResult(fuzz::AsText(data, size));
    UserData& user = SignIn(result);
    PlayFabManager::Instance().CheckDataIntegrityOnLogin(kServerTime);
    // The first sign-in may settle what the entries left open (the language of a player without one); from
    // then on every save must read back to itself.
    const auto first = WrittenSections(user);
    CheckTaskList(user);
    const auto settled = SaveAndSignInAgain(first, result);
    const auto again = SaveAndSignInAgain(settled, result);
    for (const auto& [key, text] : settled) {
        if (again.at(key) != text) {
            fuzz::Fail("section \"" + key + "\" was written as " + text + " and after reading it back as " +
                       again.at(key));
        }
    }
    return 0;
}
