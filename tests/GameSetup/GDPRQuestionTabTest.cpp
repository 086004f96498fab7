/*
 * Exercises the consent panel from TryShow to its closing callback. A player with a stored answer
 * gets no panel and an immediate callback; otherwise accepting stores the answer, fades the panel
 * out and then calls back once. The policy and terms buttons take their links from the remote
 * settings held by Rivoviro, so those tests feed JSON to GameSettings first. Time moves only
 * through the host's Step, Frames and Advance calls, which lets a test look at the panel between
 * the tap and the end of the fade.
 */
#include "GameSetup/GDPRQuestionTab.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameSetup/HXCore/Rivoviro.h"
#include "GameSetup/ServiceScreens.h"
#include "Platform/Analytics/Analytics.h"
#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/OpenURL.h"
#include "Platform/Engine/PlayerPrefs.h"
#include "Platform/Engine/TestHost.h"
#include "Platform/Engine/Transform.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/CanvasGroup.h"
#include "Utilities/GameObjects.h"

namespace {

class GDPRQuestionTabTest : public ::testing::Test, protected engine::TestHost {
protected:
    GDPRQuestionTabTest() { RegisterServiceScreens(); }

    static std::vector<std::string> EventNames() {
        std::vector<std::string> names;
        for (const auto& event : sdk::analytics::LoggedEvents()) {
            names.push_back(event.name);
        }
        return names;
    }

    // Bases are constructed before members, so the test host is already up when this object is
    // made.
    engine::GameObject* parent = GameObjects::New("Parent");
    // Counts the callbacks instead of flagging them, so closing twice would show as 2.
    int closed = 0;
};

TEST_F(GDPRQuestionTabTest, APlayerWhoAcceptedBeforeIsNotAskedAgain) {
    engine::PlayerPrefs::SetInt(GDPRQuestionTab::AcceptedKey, 1);
    EXPECT_EQ(GDPRQuestionTab::TryShow(parent->transform(), [this] { ++closed; }), nullptr);
    EXPECT_EQ(closed, 1);
    // Lets time pass before looking, so that an event logged with a delay would be caught as well.
    Advance(0.5f);
    EXPECT_TRUE(EventNames().empty());
}

TEST_F(GDPRQuestionTabTest, AcceptingStoresTheAnswerAndClosesOnceTheFadeEnds) {
    GDPRQuestionTab* tab = GDPRQuestionTab::TryShow(parent->transform(), [this] { ++closed; });
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->transform()->parent(), parent->transform());
    EXPECT_TRUE(tab->gameObject()->activeInHierarchy());
    ASSERT_TRUE(tab->AcceptButton()->Press());
    // The result of the second tap is ignored on purpose; what matters is that there is still one
    // callback and one gdpr_accept event.
    tab->AcceptButton()->Press();
    // The answer is stored at the tap, before the fade, so it does not depend on the animation
    // finishing.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(GDPRQuestionTab::AcceptedKey), 1);
    EXPECT_EQ(closed, 0) << "the panel fades first";
    // Two half steps add up to the whole fade, and the tolerance on alpha allows for float
    // rounding. The extra frames after it let the closing callback run.
    Step(GDPRQuestionTab::FadeSeconds / 2);
    Step(GDPRQuestionTab::FadeSeconds / 2);
    EXPECT_NEAR(tab->Panel()->alpha(), 0.0f, 1e-4f);
    Frames(2);
    EXPECT_EQ(closed, 1) << "a second tap changes nothing";
    EXPECT_FALSE(tab->gameObject()->activeSelf());
    Advance(0.5f);
    EXPECT_EQ(EventNames(), (std::vector<std::string>{"gdpr_show", "gdpr_accept"}));
    for (const auto& event : sdk::analytics::LoggedEvents()) {
        EXPECT_TRUE(event.parameters.empty()) << event.name << " carries no player context";
    }
    // PlayerPrefs must survive a restart of the host, so this fails if the answer was only held in
    // memory.
    Relaunch();
    EXPECT_EQ(engine::PlayerPrefs::GetInt(GDPRQuestionTab::AcceptedKey), 1) << "the answer was saved";
}

TEST_F(GDPRQuestionTabTest, ThePolicyAndTermsButtonsOpenTheLinksOfTheRemoteSettings) {
    // One good link and one number: the settings as a whole are accepted, and the wrong type shows
    // up only when the terms button is pressed.
    ASSERT_TRUE(Rivoviro::GameSettings().Receive(
        R"({"links":{"privacyPolicyUrl":"https://lumvale.example/privacy","termsOfServiceUrl":7}})"));
    GDPRQuestionTab* tab = GDPRQuestionTab::TryShow(parent->transform(), nullptr);
    ASSERT_NE(tab, nullptr);
    tab->PolicyButton()->Press();
    tab->TOSButton()->Press();
    EXPECT_EQ(engine::OpenURLTesting::Opened(), (std::vector<std::string>{"https://lumvale.example/privacy"}));
    EXPECT_TRUE(Logged(engine::LogType::Warning, "termsOfServiceUrl")) << "a link that is no text opens nothing";
}

TEST_F(GDPRQuestionTabTest, OnlyAnHttpsAddressCountsAsALink) {
    // Must come before the first Receive, since it checks the state without settings.
    EXPECT_EQ(GDPRQuestionTab::LinkFromSettings(GDPRQuestionTab::PolicyLinkKey), std::nullopt) << "no settings yet";
    struct Case {
        const char* links;
        std::optional<std::string> link;
    };
    const Case cases[] = {
        {R"({"privacyPolicyUrl":"https://a.example/p"})", "https://a.example/p"},
        {R"({"privacyPolicyUrl":"http://a.example/p"})", std::nullopt},
        {R"({"privacyPolicyUrl":"javascript:void"})", std::nullopt},
        {R"({"privacyPolicyUrl":"https://"})", std::nullopt},
        {R"({"privacyPolicyUrl":["https://a.example/p"]})", std::nullopt},
        {R"({"other":"https://a.example/p"})", std::nullopt},
        {R"(["https://a.example/p"])", std::nullopt},
    };
    for (const Case& c : cases) {
        // Each Receive takes the place of the one before. The http row follows the good one, so a
        // link left over from it would be noticed.
        Rivoviro::GameSettings().Receive(std::string(R"({"links":)") + c.links + "}");
        EXPECT_EQ(GDPRQuestionTab::LinkFromSettings(GDPRQuestionTab::PolicyLinkKey), c.link) << c.links;
    }
}

}  // namespace
