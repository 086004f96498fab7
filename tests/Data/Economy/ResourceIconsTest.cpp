/*
 * Checks which picture each resource gets as its small, big and shop icon, and which resources the
 * reward screen shows. SetUp registers a provider, several atlases and some sprites by address,
 * leaving chosen ones out so that failed lookups can be tested too. The tests then compare names:
 * NameOf turns the sprite found into a text that tells its source, which a bare sprite name would
 * not. The sticker test builds its own album page, and another removes the provider.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "Data/Config/TitleDataManager.h"
#include "Data/Economy/EconomyFixture.h"
#include "Data/Economy/LTCatalogItem.h"
#include "Meta/CollectionPageView.h"
#include "Platform/Assets/Addressables.h"
#include "Platform/Assets/DataAssets.h"
#include "Platform/Assets/TemplateBuilder.h"
#include "Platform/UI/Image.h"
#include "Utilities/GameObjects.h"
#include "Utilities/SpriteProvider.h"

namespace {

// Every icon the economy asks for, named by where it came from: "atlas:name" for atlas sprites, the address
// for sprites loaded by address.
class ResourceIconsTest : public EconomyTest {
protected:
    // The base SetUp runs first, since it sets the clock and signs the player in. The provider's
    // icon fields are filled by hand, and those not set here stay without a sprite.
    void SetUp() override {
        EconomyTest::SetUp();
        provider_ = SpriteProvider::CreateInstance();
        provider_->coin_icon = Keep(Sprite("icon:coin"));
        provider_->ad_icon = Keep(Sprite("icon:ad"));
        provider_->vizur_xp_icon = Keep(Sprite("icon:xp"));
        AddAtlas("dialog", {"icon_diamond_big", "icon_coin_big"});
        AddAtlas("task_icons", {"bar_icon_outfit", "bar_icon_partsbox", "bar_icon_souvenir_chest"});
        AddAtlas("new_shop", {"orb", "currency_co", "currency_co_many", "currency_di", "currency_h1_many",
                              "currency_xp", "reward_noad"});
        AddAtlas("vizur_xp", {"xp_icon_big"});
        AddAtlas("friends", {"friend_reward"});
        AddAtlas("wagon_added", {"wagon_zizi_character"});
        AddAtlas("map2d", {"castle"});
        AddAtlas("old_shop", {"lt.items.vaultkey"});
        // These sprites are named after their own address, so NameOf shows the address from which
        // they were loaded.
        for (const char* address : {"level_start_dialog/icon_hint3", "level_start_dialog/icon_combos",
                                    "preview/loco_cabin_red", "avatars/zavuz", "BigSprites/chest_gold",
                                    "BigSprites/default_missing"}) {
            assets::Addressables::RegisterAsset(address, Sprite(address));
        }
    }

    static std::shared_ptr<ui::Sprite> Sprite(const std::string& name) { return ui::Sprite::Create(name, 8, 8); }

    // The Ref is made from a bare pointer, so the shared owner goes into kept_ to keep the sprite
    // alive as long as the fixture.
    engine::Ref<ui::Sprite> Keep(std::shared_ptr<ui::Sprite> sprite) {
        kept_.push_back(sprite);
        return engine::Ref<ui::Sprite>(sprite.get());
    }

    // The label is stored under the sprite's pointer before the move, since the local pointer is
    // empty afterwards.
    void AddAtlas(const std::string& id, std::initializer_list<const char*> names) {
        auto atlas = std::make_shared<assets::SpriteAtlas>(id);
        for (const char* name : names) {
            auto sprite = Sprite(name);
            atlasSprites_[sprite.get()] = id + ":" + name;
            atlas->Add(std::move(sprite));
        }
        assets::Addressables::RegisterAsset("atlases/" + id, atlas);
    }

    // Looks the sprite up by pointer, not by name, so an atlas sprite is told apart from another
    // of the same name. A null pointer reads "nothing", which lets the tables below list failed
    // lookups like the others.
    std::string NameOf(const ui::Sprite* sprite) const {
        if (sprite == nullptr) {
            return "nothing";
        }
        const auto inAtlas = atlasSprites_.find(sprite);
        return inAtlas != atlasSprites_.end() ? inAtlas->second : sprite->name();
    }

    SpriteProvider* provider_ = nullptr;
    std::vector<std::shared_ptr<ui::Sprite>> kept_;
    std::map<const ui::Sprite*, std::string> atlasSprites_;
};

TEST_F(ResourceIconsTest, SmallIcons) {
    AddToCatalog(Item("loco_cabin_red", "TrainUnitPart"));
    AddToCatalog(Item("loco_crew1_outfit_red", "TrainUnitPart"));
    AddToCatalog(Item("wagon_zizi", "TrainUnit"));
    AddToCatalog(Item("avatar_zavuz", "Avatar"));
    struct Case {
        Resource resource;
        const char* icon;
    };
    // The id matters as well as the class: a train part with "outfit" in its id gets the outfit
    // icon, other parts the box. In the same way xp_ration_ad shows the ad icon, while xp_ration
    // shows the xp icon. A chest has no small icon, though it has a big one.
    const Case cases[] = {
        {{ResType::Currency, 5, "CO"}, "icon:coin"},
        {{ResType::Soft, 1, "xp_ration_ad"}, "icon:ad"},
        {{ResType::Soft, 1, "xp_ration"}, "icon:xp"},
        {{ResType::Currency, 5, "DI"}, "nothing"},  // the provider holds no diamond icon
        {{ResType::CatalogItem, 1, "loco_cabin_red"}, "task_icons:bar_icon_partsbox"},
        {{ResType::CatalogItem, 1, "loco_crew1_outfit_red"}, "task_icons:bar_icon_outfit"},
        {{ResType::CatalogItem, 1, "wagon_zizi"}, "task_icons:bar_icon_partsbox"},
        {{ResType::CatalogItem, 1, "avatar_zavuz"}, "avatars/zavuz"},  // other classes use the big icon
        {{ResType::CatalogItem, 1, "not_in_catalogue"}, "nothing"},
        {{ResType::StickerAward, 1, "album+0+1"}, "task_icons:bar_icon_souvenir_chest"},
        {{ResType::Chest, 1, "chest_gold"}, "nothing"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NameOf(c.resource.GetIcon()), c.icon) << c.resource.ToString();
    }
}

TEST_F(ResourceIconsTest, BigIcons) {
    AddToCatalog(Item("loco_cabin_red", "TrainUnitPart"));
    AddToCatalog(Item("wagon_zizi", "TrainUnit"));
    AddToCatalog(Item("default_combos", "Feature"));
    AddToCatalog(Item("landmark_castle", "Landmark"));
    AddToCatalog(Item("avatar_zavuz", "Avatar"));
    AddToCatalog(Item("no_forced_ads", "NonConsumable"));
    AddToCatalog(Item("lt.items.vaultkey", "IAP"));
    AddToCatalog(Item("default", "Feature"));
    struct Case {
        Resource resource;
        const char* icon;
    };
    // Several names are derived from the id: wagon_zizi gains "_character", landmark_castle drops
    // its prefix to become castle, and default_combos uses its second part in icon_combos. For H3
    // the digit ends up in icon_hint3. An unknown currency finds nothing.
    const Case cases[] = {
        {{ResType::Currency, 1, "DI"}, "dialog:icon_diamond_big"},
        {{ResType::Currency, 1, "CO"}, "dialog:icon_coin_big"},
        {{ResType::Currency, 1, "H3"}, "level_start_dialog/icon_hint3"},
        {{ResType::CatalogItem, 1, "loco_cabin_red"}, "preview/loco_cabin_red"},
        {{ResType::CatalogItem, 1, "wagon_zizi"}, "wagon_added:wagon_zizi_character"},
        {{ResType::CatalogItem, 1, "default_combos"}, "level_start_dialog/icon_combos"},
        {{ResType::CatalogItem, 1, "landmark_castle"}, "map2d:castle"},
        {{ResType::CatalogItem, 1, "avatar_zavuz"}, "avatars/zavuz"},
        {{ResType::CatalogItem, 1, "no_forced_ads"}, "new_shop:reward_noad"},
        {{ResType::CatalogItem, 1, "lt.items.vaultkey"}, "old_shop:lt.items.vaultkey"},
        {{ResType::Soft, 5, "e_xp"}, "new_shop:orb"},
        {{ResType::Soft, 1, "coin_ad"}, "icon:ad"},
        {{ResType::Soft, 9, "xp"}, "vizur_xp:xp_icon_big"},
        {{ResType::Soft, 9, "friend_xp"}, "friends:friend_reward"},
        {{ResType::Chest, 1, "chest_gold"}, "BigSprites/chest_gold"},
        {{ResType::Currency, 1, "ZZ"}, "nothing"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NameOf(c.resource.GetBigIcon()), c.icon) << c.resource.ToString();
    }
    // A feature id without a second part has no picture of its own, and nothing stands in for it.
    EXPECT_EQ(NameOf(Resource(ResType::CatalogItem, 1, "default").GetBigIcon()), "nothing");
    // This id is not in the catalogue, and its picture is found at "BigSprites/" plus the id, as
    // for a chest.
    EXPECT_EQ(NameOf(Resource(ResType::CatalogItem, 1, "default_missing").GetBigIcon()), "BigSprites/default_missing");
}

TEST_F(ResourceIconsTest, ShopIconsShowHeapsFromTheirThresholds) {
    AddToCatalog(Item("avatar_zavuz", "Avatar"));
    struct Case {
        Resource resource;
        const char* icon;
    };
    // The pairs sit on both sides of a threshold: 149 coins show the single icon and 150 the heap,
    // with 80 as the step for diamonds. A missing heap does not fall back to the single icon. The
    // xp icon stays the same even at 5000.
    const Case cases[] = {
        {{ResType::Currency, 149, "CO"}, "new_shop:currency_co"},
        {{ResType::Currency, 150, "CO"}, "new_shop:currency_co_many"},
        {{ResType::Currency, 79, "DI"}, "new_shop:currency_di"},
        {{ResType::Currency, 80, "DI"}, "nothing"},  // the atlas has no heap of diamonds
        {{ResType::Currency, 50, "H1"}, "new_shop:currency_h1_many"},
        {{ResType::Soft, 5000, "xp"}, "new_shop:currency_xp"},
        {{ResType::Soft, 2, "a_xp"}, "new_shop:orb"},
        {{ResType::CatalogItem, 1, "avatar_zavuz"}, "avatars/zavuz"},
        {{ResType::CatalogItem, 1, "not_in_catalogue"}, "nothing"},
        {{ResType::Chest, 1, "chest_gold"}, "BigSprites/chest_gold"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(NameOf(c.resource.GetShopIcon()), c.icon) << c.resource.ToString();
    }
}

// Ids of the nodes in the page template below; the root is the parent of the three stickers.
enum class AlbumPageNode : std::uint8_t { Root, Sticker0, Sticker1, Sticker2 };

TEST_F(ResourceIconsTest, StickerBigIconIsTheStickerOnItsAlbumPage) {
    using N = AlbumPageNode;
    // Held here for the whole test, because the template keeps just a bare pointer to it.
    const auto picture = Sprite("sticker_two");
    // Builds the node of one sticker and binds it twice: into the page's list of stickers, and its
    // image into its own view. With a null sprite the image is left unset, so just one of the
    // three has a picture to find.
    const auto sticker = [](N id, const char* name, ui::Sprite* shown) {
        return assets::TemplateNode{
            .id = id,
            .name = name,
            .parent = N::Root,
            .make = assets::Add<StickerView, ui::Image>([shown](StickerView&, ui::Image& image) {
                if (shown != nullptr) {
                    image.SetSprite(engine::Ref<ui::Sprite>(shown));
                }
            }),
            .binds = {assets::Bind<&CollectionPageView::m_Stickers>(), assets::Bind<&StickerView::m_Image>(id)}};
    };
    const assets::TemplateNode nodes[] = {
        {.id = N::Root, .make = assets::Add<CollectionPageView>()},
        sticker(N::Sticker0, "sticker0", nullptr),
        sticker(N::Sticker1, "sticker1", nullptr),
        sticker(N::Sticker2, "sticker2", picture.get()),
    };
    // The page in the address counts from one and the id from zero: "album+1+2" opens page2 and
    // takes its third sticker.
    const assets::TemplateTable page{.address = "collections/album/page2", .nodes = nodes};
    assets::TemplateBuilder::Register(page);
    EXPECT_EQ(NameOf(Resource(ResType::StickerAward, 1, "album+1+2").GetBigIcon()), "sticker_two");
    // In turn: a sticker past the three on the page, a missing part, a part that is no number, one
    // part too many, a negative page, and a page that is not registered. Each must give null.
    for (const char* id : {"album+1+7", "album+1", "album+x+2", "album+1+2+3", "album+-1+2", "album+9+0"}) {
        EXPECT_EQ(Resource(ResType::StickerAward, 1, id).GetBigIcon(), nullptr) << id;
    }
}

TEST_F(ResourceIconsTest, WithoutTheProviderAtlasAndIconLookupsFindNothing) {
    GameObjects::Destroy(provider_->gameObject());
    // Runs one frame so that the destruction has taken effect before the lookups.
    host_.Frames(1);
    EXPECT_EQ(Resource(ResType::Currency, 1, "CO").GetIcon(), nullptr);
    EXPECT_EQ(Resource(ResType::Currency, 1, "CO").GetBigIcon(), nullptr);
    // Sprites loaded by address do not go through the provider, so the chest keeps its picture.
    EXPECT_EQ(NameOf(Resource(ResType::Chest, 1, "chest_gold").GetBigIcon()), "BigSprites/chest_gold");
}

TEST_F(ResourceIconsTest, WhatTheRewardScreenShows) {
    AddToCatalog(Item("story_intro", "Story"));
    AddToCatalog(Item("key_gold", "Key"));
    AddToCatalog(Item("avatar_zavuz", "Avatar"));
    AddToCatalog(Item("hints_hint1", "Feature"));
    AddToCatalog(Item("default_friends", "Feature"));
    AddToCatalog(Item("default_dictionary", "Feature"));
    AddToCatalog(Item("default_combos", "Feature"));
    AddToCatalog(Item("default_milestones_combos", "Feature"));
    AddToCatalog(Item("default_explore", "Feature"));  // no picture
    // The dictionary feature is among those a new player starts with, so it is not shown as a
    // reward even though it is in the catalogue.
    auto defaults = std::make_shared<TitleDataManager::DefaultPlayerData>();
    defaults->features.push_back(Resource::Make(ResType::CatalogItem, 1, "default_dictionary"));
    Manager().TitleData().SetDefaultPlayer(defaults);
    // Both features get a picture, so their false results below cannot come from a missing one, as
    // that of default_explore does.
    assets::Addressables::RegisterAsset("level_start_dialog/icon_dictionary", Sprite("dictionary"));
    assets::Addressables::RegisterAsset("level_start_dialog/icon_milestones", Sprite("milestones"));
    // Of these ids just the avatar and default_combos are shown. An id outside the catalogue is
    // not.
    const std::map<std::string, bool> expected = {
        {"story_intro", false},       {"key_gold", false},           {"avatar_zavuz", true},
        {"hints_hint1", false},       {"default_friends", false},    {"default_dictionary", false},
        {"default_combos", true},     {"default_milestones_combos", false}, {"default_explore", false},
        {"not_in_catalogue", false}};
    for (const auto& [id, shown] : expected) {
        EXPECT_EQ(Resource(ResType::CatalogItem, 1, id).IsForRewardScreen(), shown) << id;
    }
    // Kinds other than catalogue items differ too: a chest is not shown, while coins and stickers
    // are.
    EXPECT_FALSE(Resource(ResType::Chest, 1, "chest_gold").IsForRewardScreen());
    EXPECT_TRUE(Resource(ResType::Currency, 1, "CO").IsForRewardScreen());
    EXPECT_TRUE(Resource(ResType::StickerAward, 1, "album+0+0").IsForRewardScreen());
}

}  // namespace
