// The in-level dictionary as the game makes it over the first level: its pages dragged sideways by a finger,
// its small back arrow pressed through the touch area around it, and the log's lines of where the presses went.

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "BootedGameFixture.h"
#include "Gameplay/Dictionary/DictionaryDialog.h"
#include "Gameplay/Dictionary/WordList.h"
#include "Platform/Assets/DataAssets.h"
#include "Platform/Assets/Resources.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/UI/Interaction.h"
#include "UI/InputLogger.h"
#include "UI/SwipeNavigateList.h"

namespace {

constexpr const char* kDictionary = "Dictionary/en-US/dictionary";

class DictionaryInTheGameTest : public apptest::BootedGameTest {
protected:
    // The sample dictionary has no meanings: "east" gets two, so that making it adds the word's own page.
    DictionaryInTheGameTest() {
        std::ifstream file(assets::Resources::DefaultFolder() / (std::string(kDictionary) + ".json"));
        std::ostringstream text;
        text << file.rdbuf();
        std::string json = text.str();
        const std::string plain = R"({"w":"east"})";
        const auto at = json.find(plain);
        if (at != std::string::npos) {
            json.replace(at, plain.size(), R"({"w":"east","m":["where the sun rises","the eastern part"]})");
        }
        assets::Resources::Register(kDictionary, std::make_shared<assets::TextAsset>("dictionary", json));
        // The boot began reading the dictionary already: it reads this one instead.
        WordList::Prefetch("en-US");
    }

    void SetUp() override {
        ASSERT_NE(RunUntilALevelPlays(), nullptr);
        PointerDriver::EnsureEventSystem();
        ASSERT_TRUE(apptest::TraceAsAFinger(*this, pointer_, "east"));
        Advance(1.0f);
        UIController* hub = UIController::Instance();
        ASSERT_NE(hub, nullptr);
        dialog_ = hub->LoadDictionaryDialog();
        ASSERT_NE(dialog_, nullptr);
        dialog_->ShowDictionaryDialog();
        Advance(1.0f);
        ASSERT_TRUE(Pages().IsActive());
        ASSERT_EQ(Pages().Count(), 2) << "the word list and the page of east";
    }

    SwipeNavigateList& Pages() const { return *dialog_->m_SwipeList; }

    // The finger down at the first point, a frame on each of the others, lifted after the last.
    void Drag(const std::vector<engine::Vector2>& points) {
        pointer_.Trace(points);
        do {
            Frames(1);
            pointer_.BeforeFrame();
        } while (!pointer_.ready());
    }

    DictionaryDialog* dialog_ = nullptr;
};

std::vector<engine::Vector2> Leftwards(engine::Vector2 from, float distance, int frames) {
    std::vector<engine::Vector2> points;
    for (int frame = 0; frame <= frames; ++frame) {
        points.push_back({from.x - distance * static_cast<float>(frame) / static_cast<float>(frames), from.y});
    }
    points.push_back(points.back());
    return points;
}

TEST_F(DictionaryInTheGameTest, ADragToTheLeftTurnsToTheWordsPageAndTheBackArrowsTouchAreaTurnsBack) {
    const engine::Vector2 middle = ui::ScreenCenterOf(*Pages().gameObject());
    ClearLogs();
    Drag(Leftwards(middle + engine::Vector2{200, 0}, 500, 20));
    Advance(0.5f);
    EXPECT_EQ(Pages().ActiveIndex(), 1);
    EXPECT_FLOAT_EQ(Pages().Contents(), -DictionaryDialog::kItemWidth);
    EXPECT_TRUE(Logged(engine::LogType::Log, "press in dictionary: "));

    // The back arrow has no size of its own: only its touch area takes a finger, here off its centre.
    const engine::Vector2 arrow = ui::ScreenCenterOf(*dialog_->m_BackButton->gameObject());
    Drag({arrow + engine::Vector2{60, -60}});
    Advance(0.5f);
    EXPECT_EQ(Pages().ActiveIndex(), 0);
    EXPECT_TRUE(Logged(engine::LogType::Log, "press in dictionary: taken by BackButton"));

    dialog_->Hide();
    EXPECT_TRUE(Logged(engine::LogType::Log, "input area closed: dictionary"));
    EXPECT_TRUE(InputLogger::OpenAreas().empty());
}

TEST_F(DictionaryInTheGameTest, AShortSlowDragSpringsBackToTheWordList) {
    const engine::Vector2 middle = ui::ScreenCenterOf(*Pages().gameObject());
    Drag(Leftwards(middle, 150, 10));
    Advance(0.5f);
    EXPECT_EQ(Pages().ActiveIndex(), 0);
    EXPECT_FLOAT_EQ(Pages().Contents(), 0.0f);
}

}  // namespace
