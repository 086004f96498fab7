/*
 * Follows a change of avatar or overlay from the user's data to the local notification, the
 * announced event and the request to the backend, and checks which picture an avatar name leads
 * to. Sprites are registered under asset addresses and labelled by pointer, so that results can be
 * compared as readable names. The local change happens within the call, but the backend answers in
 * a later frame, so tests advance the host before they read a sent request's answer.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Data/Economy/EconomyFixture.h"
#include "Data/ModelEvents.h"
#include "Data/ModelWorld.h"
#include "Data/Player/ProgressData.h"
#include "Data/Player/UserData.h"
#include "Data/TitleData.h"
#include "Meta/MiniPlayerStats.h"
#include "Platform/Assets/Addressables.h"
#include "Platform/Assets/DataAssets.h"
#include "Platform/Backend/ProfileService.h"
#include "Platform/Backend/ProfileServiceTesting.h"
#include "Platform/Json/Json.h"
#include "Platform/UI/Sprite.h"
#include "Utilities/SpriteProvider.h"

namespace {

// Two avatars in the catalogue, one of them without its picture; the friends atlas with its mystery face
// and one overlay.
class UserDataAvatarTest : public EconomyTest {
protected:
    void SetUp() override {
        EconomyTest::SetUp();
        SpriteProvider::CreateInstance();
        AddToCatalog(Item("avatar_zavuz", "Avatar"));
        // Nothing is registered at an address for this one, which makes it the avatar whose
        // picture is missing.
        AddToCatalog(Item("avatar_ghost", "Avatar"));
        Register("avatars/zavuz");
        Register("avatar_overlay/gold");
        auto friends = std::make_shared<assets::SpriteAtlas>("friends");
        friends->Add(Named("mystery", "friends:mystery"));
        assets::Addressables::RegisterAsset("atlases/friends", friends);
        // Set directly and before the subscription below, so the starting avatar leaves no entry
        // in notified_.
        User().PlayerProfile->AvatarUrl = "avatar_vizur";
        // Names are resolved at the moment of the notification, so an entry shows the overlay the
        // user had then, not at the end of the test.
        listening_ = ModelEvents::AvatarChanged().Subscribe([this](const UserData& user, ui::Sprite* avatar) {
            notified_.emplace_back(NameOf(avatar), NameOf(user.GetAvatarOverlay()));
        });
    }
    // The handler captures this fixture, and the event is reached through a static function and
    // can outlive it. Left subscribed, the handler would run on a destroyed object at the next
    // change.
    void TearDown() override { ModelEvents::AvatarChanged().Unsubscribe(listening_); }

    // `label` tells atlas sprites from sprites at addresses of the same name.
    std::shared_ptr<ui::Sprite> Named(const std::string& name, const std::string& label = "") {
        auto sprite = ui::Sprite::Create(name, 8, 8);
        // The map holds bare pointers and does not keep sprites alive; whoever takes the returned
        // pointer has to.
        names_[sprite.get()] = label.empty() ? name : label;
        return sprite;
    }

    void Register(const std::string& address) { assets::Addressables::RegisterAsset(address, Named(address)); }

    std::string NameOf(const ui::Sprite* sprite) const {
        // Null is reported as "nothing", and a sprite this fixture did not create as "unknown", so
        // the two failures read differently.
        const auto found = names_.find(sprite);
        return sprite == nullptr ? "nothing" : found != names_.end() ? found->second : "unknown";
    }

    // Collects the answers in a list, so a callback that never came or came twice shows up. The
    // callback refers to a local variable, so the answer has to arrive within the two frames run
    // here.
    std::vector<bool> Submit(const std::string& avatar) {
        std::vector<bool> answers;
        User().SetAvatarURLAndSubmit(avatar, [&answers](bool ok) { answers.push_back(ok); });
        host_.Frames(2);
        return answers;
    }

    std::vector<std::pair<std::string, std::string>> notified_;
    std::map<const ui::Sprite*, std::string> names_;
    std::uint64_t listening_ = 0;
};

TEST_F(UserDataAvatarTest, ANewAvatarShowsAtOnceIsReportedAndSent) {
    User().Progress->avatarOverlay = "gold";
    std::vector<bool> answers;
    // Does not use Submit, since the state before the first frame is part of what is checked.
    User().SetAvatarURLAndSubmit("avatar_zavuz", [&answers](bool ok) { answers.push_back(ok); });
    EXPECT_EQ(User().PlayerProfile->AvatarUrl, "avatar_zavuz");
    EXPECT_EQ(notified_, (std::vector<std::pair<std::string, std::string>>{{"avatars/zavuz", "avatar_overlay/gold"}}));
    ASSERT_EQ(EventNames(), (std::vector<std::string>{"avatar_changed"}));
    const auto& parameters = Announced().EventData(0);
    // The event needs the avatar from before the change, so it must be read before the new one is
    // stored.
    EXPECT_EQ(std::get<std::string>(parameters.at("old_avatar")), "avatar_vizur");
    EXPECT_EQ(std::get<std::string>(parameters.at("new_avatar")), "avatar_zavuz");
    EXPECT_TRUE(answers.empty()) << "the backend answers in a later frame";
    host_.Frames(2);
    EXPECT_EQ(answers, (std::vector<bool>{true}));
    EXPECT_EQ(sdk::playfab::ProfileService::AvatarUrl(), "avatar_zavuz");
    EXPECT_TRUE(host_.Logged(engine::LogType::Log, "Avatar URL set to avatar_zavuz."));
}

TEST_F(UserDataAvatarTest, TheSameAvatarAnswersTrueAtOnceAndSendsNothing) {
    std::vector<bool> answers;
    User().SetAvatarURLAndSubmit("avatar_vizur", [&answers](bool ok) { answers.push_back(ok); });
    EXPECT_EQ(answers, (std::vector<bool>{true}));
    // Frames are run even though the answer is already there, so that a request sent late would be
    // noticed.
    host_.Frames(2);
    EXPECT_TRUE(sdk::playfab::ProfileService::SentAvatarUrls().empty());
    EXPECT_TRUE(EventNames().empty());
    EXPECT_TRUE(notified_.empty());
}

TEST_F(UserDataAvatarTest, ARefusedAvatarAnswersFalseAndTheBackendKeepsTheOldOne) {
    // Fails a single request, so the second submit below meets a working backend.
    sdk::playfab::ProfileServiceTesting::Requests().FailNext(1, {"ProfileUpdateFailed", "down"});
    EXPECT_EQ(Submit("avatar_zavuz"), (std::vector<bool>{false}));
    // Still empty because no update has succeeded yet; the fixture's starting avatar was set
    // locally and not sent.
    EXPECT_EQ(sdk::playfab::ProfileService::AvatarUrl(), "");
    EXPECT_EQ(User().PlayerProfile->AvatarUrl, "avatar_zavuz") << "shown locally until the next sign-in";
    EXPECT_FALSE(host_.Logged(engine::LogType::Log, "Avatar URL set to avatar_zavuz."));
    EXPECT_EQ(Submit("avatar_ghost"), (std::vector<bool>{true})) << "the next one goes through";
    EXPECT_EQ(sdk::playfab::ProfileService::AvatarUrl(), "avatar_ghost");
}

TEST_F(UserDataAvatarTest, AvatarImagesFallBackToTheMysteryFace) {
    // An empty name means no avatar and gives no picture at all; the mystery face is for names
    // that lead to no picture.
    const std::pair<const char*, const char*> cases[] = {
        {"", "nothing"},
        {"avatar_zavuz", "avatars/zavuz"},
        {"avatar_ghost", "friends:mystery"},    // in the catalogue, its picture missing
        {"avatar_unknown", "friends:mystery"},  // not in the catalogue
    };
    for (const auto& [avatar, image] : cases) {
        EXPECT_EQ(NameOf(MiniPlayerStats::FindAvatarSprite(avatar)), image) << avatar;
        User().SetAvatarURL(avatar);
        // The lookup by name and the user's own sprite must agree for each name.
        EXPECT_EQ(NameOf(User().GetAvatarSprite()), image) << avatar;
    }
    EXPECT_EQ(NameOf(MiniPlayerStats::FindAvatarOverlay("gold")), "avatar_overlay/gold");
    EXPECT_EQ(NameOf(MiniPlayerStats::FindAvatarOverlay("")), "nothing");
    User().Progress->avatarOverlay = "gold";
    EXPECT_EQ(NameOf(User().GetAvatarOverlay()), "avatar_overlay/gold");
}

TEST_F(UserDataAvatarTest, AnAvatarWithoutAnImageRaisesNoNotification) {
    User().SetAvatarURL("");
    // With no sprite to hand over, the handlers are not called at all, rather than called with
    // null.
    User().OnAvatarURLChange();
    EXPECT_TRUE(notified_.empty());
    User().SetAvatarURL("avatar_zavuz");
    User().OnAvatarURLChange();
    EXPECT_EQ(notified_, (std::vector<std::pair<std::string, std::string>>{{"avatars/zavuz", "nothing"}}));
}

// The progress announced changed at once is what the backend is sent ("claimSticker", with the progress).
TEST_F(UserDataAvatarTest, ANewOverlayIsSavedInTheProgressAndSent) {
    // The overlay is empty from the start, so setting it to empty is no change: nothing is
    // announced and nothing turns dirty.
    User().SetAvatarOverlayAndSubmit("");
    EXPECT_TRUE(Announced().Of("ProgressChanged").empty()) << "unchanged";
    EXPECT_FALSE(User().Progress->IsUserDataDirty());
    User().SetAvatarOverlayAndSubmit("gold");
    EXPECT_EQ(User().Progress->avatarOverlay, "gold");
    ASSERT_EQ(Announced().Of("ProgressChanged").size(), 1u);
    EXPECT_EQ(Announced().Of("ProgressChanged")[0].values, std::vector<std::string>{"at once"});
    // Reads the text gathered for the backend, not the object in memory, so an overlay missing
    // from the saved form would fail here.
    EXPECT_EQ(serial::Json::parse(ModelWorld::GatheredText(TitleData::Progress)).value("avatarOverlay", ""), "gold");
    User().SetAvatarOverlayAndSubmit("gold");
    EXPECT_EQ(Announced().Of("ProgressChanged").size(), 1u) << "unchanged";
}

}  // namespace
