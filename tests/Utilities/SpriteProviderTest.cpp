#include "Utilities/SpriteProvider.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Platform/Assets/Addressables.h"
#include "Platform/Engine/TestHost.h"
#include "Utilities/AnalyticsEvents.h"

namespace {

class SpriteProviderTest : public ::testing::Test {
protected:
    engine::TestHost host_;

    static std::shared_ptr<assets::SpriteAtlas> Atlas(const std::string& id, std::initializer_list<const char*> names) {
        auto atlas = std::make_shared<assets::SpriteAtlas>(id);
        for (const char* name : names) {
            atlas->Add(ui::Sprite::Create(name, 4, 4));
        }
        return atlas;
    }

    SpriteProvider& provider_ = *SpriteProvider::CreateInstance();
};

TEST_F(SpriteProviderTest, ResourceIconsByExactCode) {
    auto coin = ui::Sprite::Create("coin", 4, 4);
    auto ad = ui::Sprite::Create("ad", 4, 4);
    provider_.coin_icon = coin.get();
    provider_.ad_icon = ad.get();
    EXPECT_EQ(provider_.GetResourceIcon("CO"), coin.get());
    EXPECT_EQ(provider_.GetResourceIcon("coin_ad"), ad.get());
    EXPECT_EQ(provider_.GetResourceIcon("xp_ration_ad"), ad.get());
    EXPECT_EQ(provider_.GetResourceIcon("co"), nullptr);
    EXPECT_EQ(provider_.GetResourceIcon("vip_xp"), nullptr);
    EXPECT_EQ(provider_.GetResourceIcon("DI"), nullptr);  // not wired
}

TEST_F(SpriteProviderTest, TheFirstHeldAtlasOfTheIdDecides) {
    const auto first = Atlas("dialog", {"ok"});
    const auto second = Atlas("dialog", {"ok", "cancel"});
    provider_.m_Atlases = {first.get(), second.get()};
    EXPECT_EQ(provider_.GetFromAtlas("ok", "dialog", true), first->GetSprite("ok"));
    EXPECT_EQ(provider_.GetFromAtlas("cancel", "dialog", true), nullptr);
    // Without an id every held atlas is asked in order.
    EXPECT_EQ(provider_.GetFromAtlas("cancel", "", false), second->GetSprite("cancel"));
    EXPECT_EQ(provider_.GetFromAtlas("missing", "", false), nullptr);
}

TEST_F(SpriteProviderTest, AnAtlasNotHeldIsLoadedOnceByItsId) {
    const auto shop = Atlas("new_shop", {"orb"});
    assets::Addressables::RegisterAsset("atlases/new_shop", shop);
    EXPECT_EQ(provider_.GetFromAtlas("orb", "", false), nullptr);  // an empty id loads nothing
    EXPECT_EQ(provider_.GetFromAtlas("orb", "new_shop", false), shop->GetSprite("orb"));
    EXPECT_EQ(provider_.GetFromAtlas("gem", "new_shop", false), nullptr);
    EXPECT_EQ(provider_.m_Atlases.size(), 1u);
    EXPECT_EQ(provider_.GetFromAtlas("orb", "no_such_atlas", true), nullptr);
    EXPECT_EQ(provider_.m_Atlases.size(), 1u);
}

TEST_F(SpriteProviderTest, AnAtlasThatWentAwayIsReportedAndSkipped) {
    auto gone = Atlas("friends", {"mystery"});
    const auto kept = Atlas("friends", {"mystery"});
    provider_.m_Atlases = {gone.get(), kept.get()};
    gone.reset();
    std::vector<std::string> announced;
    const auto listening = AnalyticsEvents::Send().Subscribe([&announced](std::string_view name, const AFData& data) {
        announced.push_back(std::string(name) + ": " + std::get<std::string>(data.at("message")));
    });
    EXPECT_EQ(provider_.GetFromAtlas("mystery", "friends", false), kept->GetSprite("mystery"));
    AnalyticsEvents::Send().Unsubscribe(listening);
    EXPECT_EQ(announced,
              std::vector<std::string>{"assert: An Atlas in SpriteProvider does not exist, has become null!"});
}

}  // namespace
