// The developer menu of a developer build's game: reached from the settings screen's developer control by an
// internal player only, its choices stored for the next start, its cheats taken on a test environment only,
// its files panel deleting the file pressed.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>

#include "App/BootedGameFixture.h"
#include "App/FrontEndFixture.h"
#include "App/TapFixture.h"
#include "Data/Config/ConfigValues.h"
#include "Data/Config/ServerTitleData.h"
#include "Data/Config/TitleDataManager.h"
#include "Data/Economy/CatalogItemsManager.h"
#include "Data/Economy/CurrencyManager.h"
#include "Data/Economy/LTCatalogItem.h"
#include "Data/Economy/UserInventory.h"
#include "Data/Player/UserData.h"
#include "Developer/HiddenMenu.h"
#include "GameLoop.h"
#include "GameSetup/ServicesHandler.h"
#include "Services/Deeplinking/DeepLinksManager.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Input.h"
#include "Platform/Engine/Object.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Engine/ScreenCapture.h"
#include "Platform/Engine/Time.h"
#include "Platform/Ads/MediationDebugger.h"
#include "Platform/Consent/ConsentManager.h"
#include "Platform/UI/Button.h"
#include "Platform/Store/StoreTesting.h"
#include "Platform/UI/Interaction.h"
#include "Platform/UI/InputField.h"
#include "PlayFab/PlayFabManager.h"
#include "PointerDriver.h"
#include "ScreenListing.h"
#include "ScriptSession.h"
#include "TerminalClient.h"
#include "UI/UIController.h"

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;

// The helpers work on two things: the finger, which presses a button by its label, and the text
// listing of the current screens, in which a press shows its effect. A switch that is on carries "
// ON" in its label, so turning it off again means tapping the longer label.
class DeveloperMenuInTheGameTest : public apptest::BootedGameTest {
protected:
    // A finger's tap at the centre of the pressable button of that label.
    void TapOn(const std::string& label) {
        // The assertion leaves this helper alone and not the test that called it, so after a
        // failed tap the test's later checks run on the unchanged screen. The listing printed here
        // shows what was on screen at the first failure, which is the one to read.
        ASSERT_TRUE(apptest::TapTheButtonLabelled(*this, pointer_, label)) << label << " is not pressable:\n" << Lines();
    }

    // In the listing a button's label stands between "] " and the line's end. The checks quote
    // both ends, so "] Frustum 1\n" cannot be met by "] Frustum 1 ON\n".
    static std::string Lines() { return ScreenListing::OfCurrentScreens().Lines(); }

    // The flag is set in the running manager's settings, so it has to come after the boot and
    // before the tap on Developer, the press that it decides.
    static void MakeThePlayerInternal() { PlayFabManager::GetInstance()->CurrentServerSettings().isInternal = true; }

    // The menu is searched for again at each call and is null once it has been closed, so a
    // reference taken from it must not be used after a tap on Close.
    static HiddenMenu* Menu() { return engine::Object::FindObjectOfType<HiddenMenu>(); }

    // Streaming the buffer copies the file whole, line ends included, so two texts can be compared
    // byte for byte. A file that cannot be opened gives an empty text and no error.
    static std::string FileText(const fs::path& file) {
        std::ostringstream text;
        text << std::ifstream(file).rdbuf();
        return text.str();
    }

    // The main menu up, the player internal, the developer menu opened from the settings screen.
    void OpenTheMenuAsAnInternalPlayer() {
        // The order matters: the main menu has to be up before there is a Settings button to tap,
        // and the player has to be internal before Developer is tapped, since the same taps open
        // nothing for another player.
        ASSERT_TRUE(RunUntilTheMainMenu());
        MakeThePlayerInternal();
        TapOn("Settings");
        TapOn("Developer");
        ASSERT_NE(Menu(), nullptr) << Lines();
    }
};

TEST_F(DeveloperMenuInTheGameTest, AnInternalPlayerChoosesTheNextStartsEnvironmentAndThisRunKeepsItsOwn) {
    OpenTheMenuAsAnInternalPlayer();
    // Nothing has been chosen yet, so the lit buttons show the defaults: the PROD environment and
    // no addition to the end point.
    EXPECT_THAT(Lines(), HasSubstr("] PROD ON\n"));
    EXPECT_THAT(Lines(), HasSubstr("] none ON\n"));

    TapOn("QA");
    // The choice lands in the stored preferences and lights its button, while the active
    // environment stays the one this run booted with. The two differ until the next start, which
    // is why the restart notice has to appear.
    EXPECT_EQ(engine::PlayerPrefs::GetString(PlayFabManager::EnvironmentKey), "QA");
    EXPECT_THAT(Lines(), HasSubstr("] QA ON\n"));
    EXPECT_THAT(Lines(), HasSubstr("Kill and restart the game to switch"));
    EXPECT_EQ(PlayFabManager::GetInstance()->GetActiveEnvironmentName(), "PROD");

    // The run still signs in to the players' backend: the cheats stay refused.
    TapOn("Auto solve");
    TapOn("Instant task");
    EXPECT_FALSE(UIController::AutoSolve());
    EXPECT_FALSE(UIController::InstantlyCompleteTask());

    // Choosing "none" removes the key and does not store a word for it, so a missing key is what
    // stands for no addition.
    TapOn("-test");
    EXPECT_EQ(engine::PlayerPrefs::GetString(HiddenMenu::kEndPointAppendKey), "-test");
    TapOn("none");
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(HiddenMenu::kEndPointAppendKey));

    TapOn("Close");
    EXPECT_EQ(Menu(), nullptr);
    // The open menu keeps input from the screens under it. Closing has to give that back, or the
    // game would stay deaf after the menu is gone.
    EXPECT_FALSE(UIController::IsInputBlocked());
}

// Each switch goes through a full round: off, stored as 1 and lit, then tapped by its lit label
// and stored as 0.
TEST_F(DeveloperMenuInTheGameTest, TheTestersSwitchesAreStoredLitAndClearedAgain) {
    OpenTheMenuAsAnInternalPlayer();
    struct Case {
        const char* label;
        std::string_view key;
    };
    for (const Case& c : {Case{"Direct calls", HiddenMenu::kDirectCallsKey},
                          Case{"Attribution debug", HiddenMenu::kAppsflyerDebugKey},
                          Case{"Test ads", HiddenMenu::kAdsTestModeKey}}) {
        SCOPED_TRACE(c.label);
        TapOn(c.label);
        EXPECT_EQ(engine::PlayerPrefs::GetInt(c.key), 1);
        EXPECT_THAT(Lines(), HasSubstr(std::string("] ") + c.label + " ON\n"));
        TapOn(std::string(c.label) + " ON");
        // The default of -1 tells a stored 0 from a missing key: switching off writes 0 and leaves
        // the key in place.
        EXPECT_EQ(engine::PlayerPrefs::GetInt(c.key, -1), 0);
    }
    TapOn("Direct calls");
    TapOn("Reset calls");
    // Resetting differs from switching off: it takes the key away altogether, and the button goes
    // dark in the same listing.
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(HiddenMenu::kDirectCallsKey));
    EXPECT_THAT(Lines(), HasSubstr("] Direct calls\n"));
}

TEST_F(DeveloperMenuInTheGameTest, AFailedRestoreSaysSoOnItsButtonForFiveSeconds) {
    // The store is told to fail before the menu opens, so the first press of Restore already meets
    // the failure. The count of one shows that the press did reach the store.
    sdk::store::StoreTesting::FailRestores("the store is offline");
    OpenTheMenuAsAnInternalPlayer();
    TapOn("Restore");
    EXPECT_EQ(sdk::store::StoreTesting::Restores(), 1);
    EXPECT_THAT(Lines(), HasSubstr("] Restore: restore failed\n"));
    // Once the menu's own constant of seconds has passed, the label must be back to the plain
    // word, its line ending right after "Restore".
    Advance(HiddenMenu::kRestoreFailureSeconds);
    EXPECT_THAT(Lines(), HasSubstr("] Restore\n"));
}

TEST_F(DeveloperMenuInTheGameTest, TheFrameRateTakesAWholeNumberOnly) {
    OpenTheMenuAsAnInternalPlayer();
    HiddenMenu& menu = *Menu();
    struct Case {
        const char* typed;
        int rate;
    };
    // The rows share one menu and run in order, so a refused text is seen by the rate staying
    // where the first row put it. "45" sets 45, then a text with a letter in it, an empty one, a
    // negative number and one too large for a 32-bit integer each leave 45. The last row, "30",
    // shows that the field still takes a good number after the refusals.
    for (const Case& c : {Case{"45", 45}, Case{"4x5", 45}, Case{"", 45}, Case{"-20", 45}, Case{"99999999999", 45},
                          Case{"30", 30}}) {
        SCOPED_TRACE(c.typed);
        menu.m_FrameRateText->SetText(c.typed);
        TapOn("Set frame rate");
        EXPECT_EQ(engine::Application::targetFrameRate(), c.rate);
    }
}

TEST_F(DeveloperMenuInTheGameTest, TheSameForcedDeviceIdDoesNothingAndANewOneEndsTheGame) {
    // The id is stored before the menu opens, so the field starts out with it and the first press
    // sends back the very id already in force. That press must not ask the game to quit.
    engine::PlayerPrefs::SetString(HiddenMenu::kForceDeviceIdKey, "DEVICE-1");
    OpenTheMenuAsAnInternalPlayer();
    HiddenMenu& menu = *Menu();
    EXPECT_EQ(menu.m_ExtraPlayFabID->text(), "DEVICE-1");
    TapOn("Set device id");
    EXPECT_FALSE(engine::Application::quitRequested());

    menu.m_ExtraPlayFabID->SetText("DEVICE-2");
    // The quit is asked at once; the game takes it once the calls on their way are in.
    ASSERT_TRUE(ui::Click(*menu.m_ExtraPlayFabIDSet));
    EXPECT_EQ(engine::PlayerPrefs::GetString(HiddenMenu::kForceDeviceIdKey), "DEVICE-2");
    EXPECT_TRUE(engine::Application::quitRequested());
}

TEST_F(DeveloperMenuInTheGameTest, AFrustumChoiceIsStoredAndLitAlone) {
    OpenTheMenuAsAnInternalPlayer();
    TapOn("Frustum 2");
    // The label counts from one and the stored value from zero: "Frustum 2" is stored as 1. The
    // default of -1 keeps a missing key from passing for a choice.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(HiddenMenu::kFrustumKey, -1), 1);
    const std::string lines = Lines();
    EXPECT_THAT(lines, HasSubstr("] Frustum 2 ON\n"));
    EXPECT_THAT(lines, HasSubstr("] Frustum 1\n"));
    EXPECT_THAT(lines, HasSubstr("] Frustum 3\n"));
}

TEST_F(DeveloperMenuInTheGameTest, CampaignTagsAreAddedOnce) {
    OpenTheMenuAsAnInternalPlayer();
    TapOn("Add tags");
    ServicesHandler* hub = ServicesHandler::Instance();
    EXPECT_EQ(hub->CampaignData.at("campaign"), "LT|Android|Engine|T1|AI");
    EXPECT_FALSE(Menu()->m_ButtonAddTags->interactable());
    // The marker shows whether a second click writes again: had the tags been added twice,
    // "changed" would have been replaced by the campaign's text. The click goes straight to the
    // button because it is no longer interactable and a finger's tap could not press it.
    hub->CampaignData["campaign"] = "changed";
    ui::Click(*Menu()->m_ButtonAddTags);
    EXPECT_EQ(hub->CampaignData.at("campaign"), "changed");
}

TEST_F(DeveloperMenuInTheGameTest, APlayerWhoIsNotInternalGetsNothingFromTheControl) {
    ASSERT_TRUE(RunUntilTheMainMenu());
    TapOn("Settings");
    // TapOn requires a pressable button, so this also holds that the control is there and answers
    // for a player who is not internal. The press simply opens no menu.
    TapOn("Developer");
    EXPECT_EQ(Menu(), nullptr);
    EXPECT_THAT(Lines(), Not(HasSubstr("Developer menu")));
}

TEST_F(DeveloperMenuInTheGameTest, OnATestEnvironmentsBackendTheCheatsFlipForThisRun) {
    // A choice made in the menu does not change the run it is made in, so QA has to be stored and
    // the game booted again before the cheats can be tried on it.
    ASSERT_TRUE(QuitAndBootAgain([] { engine::PlayerPrefs::SetString(PlayFabManager::EnvironmentKey, "QA"); }));
    OpenTheMenuAsAnInternalPlayer();
    // This is the test's premise. On PROD the cheats are refused, and the checks below would fail
    // for a reason that has nothing to do with the switches.
    ASSERT_EQ(PlayFabManager::GetInstance()->GetActiveEnvironmentName(), "QA");

    TapOn("Auto solve");
    EXPECT_TRUE(UIController::AutoSolve());
    EXPECT_THAT(Lines(), HasSubstr("] Auto solve ON\n"));
    TapOn("Instant task");
    EXPECT_TRUE(UIController::InstantlyCompleteTask());
}

TEST_F(DeveloperMenuInTheGameTest, EachFileButtonDeletesItsOwnCachedFile) {
    OpenTheMenuAsAnInternalPlayer();
    // Two files share the name "probe", one at the top and one in a sub-folder. A button that went
    // by the bare name could delete the wrong one, so the test looks at both afterwards.
    const fs::path cache = DataPath() / "LocalData";
    fs::create_directories(cache / "Tester");
    // Each temporary stream closes at the end of its statement, so both files are complete on disk
    // before the panel is opened.
    std::ofstream(cache / "probe") << "top";
    std::ofstream(cache / "Tester" / "probe") << "nested";

    TapOn("Files");
    ASSERT_THAT(Lines(), HasSubstr("] Tester/probe\n"));
    TapOn("Tester/probe");

    EXPECT_FALSE(fs::exists(cache / "Tester" / "probe"));
    EXPECT_TRUE(fs::exists(cache / "probe"));
    EXPECT_THAT(Lines(), Not(HasSubstr("] Tester/probe\n")));
    // The leading bracket makes this the label of the top file itself. Without it the text would
    // also be found at the end of "Tester/probe".
    EXPECT_THAT(Lines(), HasSubstr("] probe\n"));
}

TEST_F(DeveloperMenuInTheGameTest, TheConsentButtonOpensTheSettingsScreensConsentForm) {
    OpenTheMenuAsAnInternalPlayer();
    TapOn("Consent");
    EXPECT_EQ(sdk::consent::ConsentTesting::FormsShown(), 1);
    // The form's blocker is gone again and the menu's own blocker stays under it: its buttons still answer.
    TapOn("Consent");
    EXPECT_EQ(sdk::consent::ConsentTesting::FormsShown(), 2);
    EXPECT_NE(Menu(), nullptr);
}

// The test stores a choice, keeps the saved file's text, lets the button throw, and then holds the
// file against the kept text. An exception that upset saving would show as a difference.
TEST_F(DeveloperMenuInTheGameTest, TheCrashButtonsExceptionIsLoggedAndTheGameAndItsSavedDataGoOn) {
    OpenTheMenuAsAnInternalPlayer();
    TapOn("QA");
    const std::string savedBefore = FileText(engine::PlayerPrefs::FilePath());

    TapOn("Crash game");
    EXPECT_TRUE(Logged(engine::LogType::Exception, "TestExceptionPleaseIgnore: Test Exception! Please ignore..."));
    // The extra frames show that the game really runs on, and they give a late write the chance to
    // spoil the file before it is compared.
    Frames(5);
    EXPECT_EQ(FileText(engine::PlayerPrefs::FilePath()), savedBefore);
    EXPECT_THAT(Lines(), HasSubstr("] QA ON\n"));
    TapOn("Close");
    EXPECT_EQ(Menu(), nullptr);
}

// The kill ends the process at once, with the abort of a fatal fault; what the menu stored before it is on
// disk whole, and the next start boots on it.
TEST_F(DeveloperMenuInTheGameTest, TheKillButtonEndsTheProcessAtOnceAndTheNextStartBootsOnWhatWasSaved) {
    OpenTheMenuAsAnInternalPlayer();
    // The statement runs in a child process, so the taps and the abort happen there and this
    // process goes on with its own memory untouched. The exit with 0 is reached only if the kill
    // did not work, and it fails the check because the child then did not die of the signal.
    EXPECT_EXIT(
        {
            TapOn("DEV");
            TapOn("Kill game");
            std::exit(0);
        },
        ::testing::KilledBySignal(SIGABRT), "");

    // DEV was chosen in the child, so this process can learn of it only from the disk. After the
    // relaunch the test registers the screens and loads the boot scene itself, and the boot must
    // then take DEV as its environment.
    Relaunch();
    EXPECT_EQ(engine::PlayerPrefs::GetString(PlayFabManager::EnvironmentKey), "DEV");
    RegisterScreens();
    engine::SceneManager::LoadScene(Boot::kSceneName);
    ASSERT_TRUE(RunUntilTheMainMenu());
    EXPECT_EQ(PlayFabManager::GetInstance()->GetActiveEnvironmentName(), "DEV");
}

// The facts as the menu finds them when it opens: the configuration's variant, whether the catalogue knows
// the explore feature and whether the player holds it, the coin and diamond balances.
TEST_F(DeveloperMenuInTheGameTest, TheFactsShowTheVariantTheExploreFeatureAndTheCurrencies) {
    ASSERT_TRUE(RunUntilTheMainMenu());
    MakeThePlayerInternal();
    // The variant and the balances are put in place before the first opening, because the menu
    // takes its facts when it opens.
    TitleDataManager::Instance()->ConfigValues()->variant = std::string("B");
    UserData& user = UserData::Instance();
    const std::map<std::string, std::int32_t> balances{{"CO", 250}, {"DI", 7}};
    user.Currency->InitializeCurrencies(&balances);
    TapOn("Settings");
    struct Case {
        bool catalogued;
        bool held;
        const char* shown;
    };
    // The rows build on one another: nothing is taken out of the catalogue or the inventory again,
    // so the order must go from neither, to catalogued, to catalogued and held.
    for (const Case& c : {Case{false, false, "Explore: false false"}, Case{true, false, "Explore: true false"},
                          Case{true, true, "Explore: true true"}}) {
        SCOPED_TRACE(c.shown);
        // The third row finds the item that the second one added and leaves it, so the catalogue
        // receives the item once.
        if (c.catalogued && CatalogItemsManager::Instance()->GetCatalogItem("default_explore") == nullptr) {
            auto item = std::make_shared<LTCatalogItem>();
            item->ItemId = "default_explore";
            CatalogItemsManager::Instance()->AddCatalogItem(item);
        }
        if (c.held) {
            auto held = std::make_shared<sdk::playfab::ItemInstance>();
            held->ItemId = "default_explore";
            user.Inventory->AddItem(held);
        }
        // The menu is opened and closed in each row, since an open menu would go on showing the
        // facts of the row before.
        TapOn("Developer");
        const std::string lines = Lines();
        // One unbroken piece of text is searched for, which checks the order of the lines as well
        // as their values, with "CO" shown as Coins and "DI" as Diamonds.
        EXPECT_THAT(lines, HasSubstr("\nPlayFabID: " + user.PlayFabId + "\nVariant: B\n" + c.shown +
                                     "\nCoins\n250\nDiamonds\n7\n"));
        TapOn("Close");
    }
}

// One button an enabled language of the title data, made again when that list changes; a press switches the
// game's language, and the settings screen under the menu speaks it.
TEST_F(DeveloperMenuInTheGameTest, ALanguageButtonSwitchesTheGamesLanguage) {
    OpenTheMenuAsAnInternalPlayer();
    ASSERT_EQ(UserData::Language(), "en-US");
    TapOn("fr-FR");
    EXPECT_EQ(UserData::Language(), "fr-FR");
    EXPECT_THAT(Lines(), HasSubstr("] Préférences\n"));

    // The list is changed in place and the menu is not told. It has one frame to notice, drop the
    // button of the disabled language and make the others again.
    for (const auto& language : TitleDataManager::Instance()->ServerTitleData->languages) {
        language->isEnabled = language->id != "fr-FR";
    }
    Frames(1);
    EXPECT_THAT(Lines(), Not(HasSubstr("] fr-FR\n")));
    // This tap lands on a button made after the change, so it also shows that the new buttons are
    // wired up.
    TapOn("en-US");
    EXPECT_EQ(UserData::Language(), "en-US");
}

// The overlay's time settles on the frames' own: a tenth of the way each frame.
TEST_F(DeveloperMenuInTheGameTest, TheFrameTimeSwitchShowsTheSmoothedFrameTimeOverTheGame) {
    OpenTheMenuAsAnInternalPlayer();
    TapOn("Frame time");
    EXPECT_THAT(Lines(), HasSubstr("] Frame time ON\n"));
    // A second of game time lets the smoothing settle. At 60 frames a second a frame lasts 1000 /
    // 60 = 16.67 ms, which the overlay shows as 16.7.
    Advance(1.0F);
    EXPECT_THAT(Lines(), HasSubstr("\n16.7 ms (60 fps)\n"));
    TapOn("Frame time ON");
    EXPECT_THAT(Lines(), Not(HasSubstr(" fps)")));
}

// The key comes with the menu; each press asks for one screenshot of its frame in the data folder.
TEST_F(DeveloperMenuInTheGameTest, EachPressOfTheScreenshotKeyAsksForOneNamedByItsFrame) {
    ASSERT_TRUE(RunUntilTheMainMenu());
    // The key is down for exactly one frame, and that frame's number is read before the next one
    // runs, because the screenshot is named by it. The second frame lets the release be seen, so
    // that the next press counts as a new one.
    const auto press = [this] {
        engine::Input::PressKey(engine::KeyCode::F12);
        Frames(1);
        engine::Input::ReleaseKey(engine::KeyCode::F12);
        const int frame = engine::Time::frameCount();
        Frames(1);
        return frame;
    };
    press();
    EXPECT_TRUE(engine::ScreenCapture::TakeRequests().empty()) << "a player who never opened the menu";

    MakeThePlayerInternal();
    TapOn("Settings");
    TapOn("Developer");
    // The menu is closed again before the presses, which shows that the key outlives the menu that
    // brought it.
    TapOn("Close");
    const int first = press();
    const int second = press();
    const auto requests = engine::ScreenCapture::TakeRequests();
    ASSERT_EQ(requests.size(), 2U);
    EXPECT_EQ(requests[0].path, (DataPath() / ("Lexitrain_" + std::to_string(first) + ".png")).string());
    EXPECT_EQ(requests[1].path, (DataPath() / ("Lexitrain_" + std::to_string(second) + ".png")).string());
    EXPECT_EQ(requests[0].superSize, 1);
}

// The terminal's command presses the key; having no picture to write, the terminal says so of the screenshot.
TEST_F(DeveloperMenuInTheGameTest, TheTerminalsScreenshotCommandIsToldAsNotWritten) {
    OpenTheMenuAsAnInternalPlayer();
    // The pipe stands in for the keyboard: the client reads from ends[0] and the test writes to
    // ends[1]. The command is only 11 bytes long, so it fits in the pipe and the write returns
    // before there is a reader.
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const std::string typed = "screenshot\n";
    ASSERT_EQ(write(ends[1], typed.data(), typed.size()), static_cast<ssize_t>(typed.size()));
    apptest::MemoryTranscript transcript;
    {
        // The inner block destroys the client before the pipe's ends are closed, and the
        // transcript, declared outside it, outlives the client that writes to it. The writing end
        // stays open during the frames, so the client does not meet the end of its input.
        TerminalClient client(ends[0], transcript.file());
        for (int frame = 0; frame < 10; ++frame) {
            client.BeforeFrame();
            Frames(1);
            client.AfterFrame();
        }
    }
    close(ends[0]);
    close(ends[1]);
    const std::string told = transcript.Text();
    // The picture's name holds a frame number that the test does not know, so the answer is
    // checked in two parts, one on each side of it.
    EXPECT_THAT(told, HasSubstr("screenshot " + DataPath().string() + "/Lexitrain_"));
    EXPECT_THAT(told, HasSubstr(".png: not written, the terminal draws no picture\n"));
    EXPECT_FALSE(fs::exists(DataPath() / "Lexitrain_1.png"));
}

// The version's line tells what the deep links told, once they told something.
TEST_F(DeveloperMenuInTheGameTest, TheVersionLineGivesWayToTheDeepLinksMessage) {
    ASSERT_TRUE(RunUntilTheMainMenu());
    MakeThePlayerInternal();
    // The message is added before the menu opens. It must then stand directly above the player's
    // id, in the place of the version.
    ServicesHandler::Instance()->DeepLinks().AddToMessage("\nlink friend_invite from P1");
    TapOn("Settings");
    TapOn("Developer");
    EXPECT_THAT(Lines(), HasSubstr("\nlink friend_invite from P1\nPlayFabID: "));
    EXPECT_THAT(Lines(), Not(HasSubstr("Version: ")));
}

// The button names the mediation the rewarded ads started with, and opens its debugger.
TEST_F(DeveloperMenuInTheGameTest, TheMediationButtonNamesTheAdsMediationAndOpensItsDebugger) {
    OpenTheMenuAsAnInternalPlayer();
    // The tap is itself the check of the label, for it fails when no pressable button carries the
    // mediation's name.
    TapOn("MEDIATION AppLovin");
    EXPECT_EQ(sdk::ads::MediationDebugger::TimesShown(), 1);
}

TEST_F(DeveloperMenuInTheGameTest, TheSessionChoosesAnEnvironmentInTheMenu) {
    ASSERT_TRUE(RunUntilTheMainMenu());
    MakeThePlayerInternal();
    std::string error;
    // Loading reports a bad script through the error text, so that is checked before the steps are
    // moved into the session.
    auto steps = ScriptSession::Load(RINGWORD_DEVELOPER_SESSIONS_DIR "/developer-menu.session", error);
    ASSERT_TRUE(error.empty()) << error;
    apptest::MemoryTranscript transcript;
    ScriptSession session(std::move(steps), transcript.file());
    GameLoop::Run({.frames = 3000, .pacer = nullptr, .host = &session});
    EXPECT_FALSE(session.failed()) << transcript.Text();
    EXPECT_EQ(engine::PlayerPrefs::GetString(PlayFabManager::EnvironmentKey), "QA");
    // This is the message of the crash button, so the script has to have come as far as that
    // press, with the stored QA standing beside it.
    EXPECT_TRUE(Logged(engine::LogType::Exception, "Test Exception! Please ignore..."));
}

}  // namespace
