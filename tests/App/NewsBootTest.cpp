#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "Boot.h"
#include "BootedGameFixture.h"
#include "FrontEndFixture.h"
#include "GameLoop.h"
#include "Platform/Backend/PlayFabClientTesting.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Scene.h"
#include "Data/Economy/Resource.h"
#include "ScriptSession.h"
#include "UI/NewsScreenController.h"
#include "UI/MainMenu.h"
#include "UI/UIController.h"

namespace {

namespace fs = std::filesystem;

std::string TextOf(const fs::path& file) {
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    return text.str();
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const auto at = text.find(from);
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// The sample news is a gift at XP level 2; here the game's content serves it to any returning player (under a
// version of its own, so that the game fetches it rather than keeping its built-in copy).
class NewsBootTest : public apptest::BootedGameTest {
protected:
    NewsBootTest() : content_(DataPath() / "content-news-for-all") {
        fs::create_directories(content_);
        fs::copy(RINGWORD_CONTENT_DIR "/TitleData", content_ / "TitleData", fs::copy_options::recursive);
        const fs::path news = content_ / "TitleData" / "TitleData" / "newsConfig";
        const std::string ungated = Replaced(TextOf(news), R"(,
   "from_vizur_level": 2)", "");
        EXPECT_EQ(ungated.find("from_vizur_level"), std::string::npos) << "the sample news has changed its form";
        std::ofstream(news) << ungated;
        const fs::path versions = content_ / "TitleData" / "versions";
        std::ofstream(versions.string() + ".new")
            << Replaced(TextOf(versions), R"("newsConfig","tagVersion":"sample-1")", R"("newsConfig","tagVersion":"all-1")");
        fs::rename(versions.string() + ".new", versions);
    }

    void QuitAndStartAgain() {
        ASSERT_TRUE(QuitAndBootAgain([this] { sdk::playfab::PlayFabClientTesting::UseContent(content_); }));
    }

    fs::path content_;
    apptest::MemoryTranscript transcript_;
};

// A new player sees no title news; back after a word, the news pops up over the boot with its title and button,
// its diamonds granted; at the next start it is not due again and the diamonds are kept.
TEST_F(NewsBootTest, AReturningPlayerSeesTheSampleNewsOnceWithItsReward) {
    ASSERT_NE(RunUntilALevelPlays(), nullptr) << "a new player's boot goes straight to the game";
    Trace("east");
    QuitAndStartAgain();

    std::string error;
    auto steps = ScriptSession::Load(RINGWORD_SESSIONS_DIR "/news.session", error);
    ASSERT_EQ(error, "");
    ScriptSession session(std::move(steps), transcript_.file());
    GameLoop::Run({.frames = 2000, .pacer = nullptr, .host = &session});
    EXPECT_FALSE(session.failed()) << transcript_.Text();
    QuitAndStartAgain();
    ASSERT_TRUE(RunUntilTheMainMenu()) << "the boot reaches the main menu";
    NewsScreenController* holder = NewsScreenController::FindOrCreate();
    EXPECT_EQ(holder->CurrentView(), nullptr) << "the news was read";
    EXPECT_EQ(Resource::GetAmountOfKind(ResType::Currency, "DI"), 10) << "its gift was kept";
}

}  // namespace
