/*
 * Checks how FrameAggregator turns a frame index into a sprite. It wraps the index into the range
 * from FirstFrame to LastFrame, puts the resulting number into a pattern and loads the sprite from
 * one of three sources: addressable assets, an atlas or built-in resources. Results are cached by
 * the index asked for, misses included. The tests register sprites under known names and read
 * those names back.
 */
#include "Utilities/FrameAggregator.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Assets/Addressables.h"
#include "Platform/Assets/Resources.h"
#include "Platform/Engine/TestHost.h"

namespace {

class FrameAggregatorTest : public ::testing::Test, public engine::TestHost {
protected:
    // The name of the sprite a frame shows, "none" for nothing.
    static std::string Shown(const engine::Ref<ui::Sprite>& sprite) { return sprite ? sprite->name() : "none"; }

    FrameAggregator frames;
};

TEST_F(FrameAggregatorTest, AddressedFramesWrapAroundAndEachIndexLoadsOnce) {
    for (int number = 3; number <= 5; ++number) {
        const std::string address = "fx/spark_" + std::to_string(number);
        assets::Addressables::RegisterAsset(address, ui::Sprite::Create("spark_" + std::to_string(number), 8, 8));
    }
    frames.ResourcePath = "fx/spark_{0}";
    frames.IsAddress = true;
    frames.FirstFrame = 3;
    frames.LastFrame = 5;
    // Both ends of the range count: 5 - 3 + 1 = 3.
    ASSERT_EQ(frames.FrameCount(), 3);

    std::vector<std::string> shown;
    // Indices 0 and 3 are each asked for twice. Both wrap to frame number 3, so four requests go
    // to one sprite, and the cache must reduce them to two loads.
    for (int idx : {0, 1, 2, 3, 3, 0}) {
        shown.push_back(Shown(frames.GetFrame(idx)));
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"spark_3", "spark_4", "spark_5", "spark_3", "spark_3", "spark_3"}));
    // Index 3 is a frame of its own in the cache: fx/spark_3 was loaded for index 0 and for index 3.
    EXPECT_EQ(assets::Addressables::HeldCount("fx/spark_3"), 2);
    EXPECT_EQ(assets::Addressables::HeldCount("fx/spark_4"), 1);
}

TEST_F(FrameAggregatorTest, AtlasFramesAreFoundBySpriteNameAndNegativeIndicesWrap) {
    auto atlas = std::make_shared<assets::SpriteAtlas>("effects");
    atlas->Add(ui::Sprite::Create("spark1", 8, 8));
    atlas->Add(ui::Sprite::Create("spark2", 8, 8));
    frames.Atlas = atlas.get();
    // Nothing is registered under this path, so a sprite can only come from the atlas, by way of
    // SpriteId.
    frames.ResourcePath = "fx/not_used_{0}";
    frames.SpriteId = "spark{0}";
    frames.LastFrame = 2;
    EXPECT_EQ(Shown(frames.GetFrame(0)), "spark1");
    // FirstFrame is left at its default, which makes index 0 frame number 1. With two frames, -1
    // wraps to the last one.
    EXPECT_EQ(Shown(frames.GetFrame(-1)), "spark2");
    // A float selects by fraction and not by index: 0.99 * 2 = 1.98, cut down to index 1, is
    // spark2.
    EXPECT_EQ(Shown(frames.GetFrame(0.99F)), "spark2");
}

TEST_F(FrameAggregatorTest, WithoutAtlasOrAddressFramesAreBuiltInResources) {
    assets::Resources::Register("fx/glow_1", ui::Sprite::Create("glow_1", 8, 8));
    // An addressable asset of the same path is not a built-in resource.
    assets::Addressables::RegisterAsset("fx/glow_2", ui::Sprite::Create("glow_2", 8, 8));
    frames.ResourcePath = "fx/glow_{0}";
    frames.LastFrame = 2;
    EXPECT_EQ(Shown(frames.GetFrame(0)), "glow_1");
    EXPECT_EQ(Shown(frames.GetFrame(1)), "none");
}

// One combination of sources and the path it must lead to. The name becomes part of the test's
// name, so it may hold only letters, digits and underscores.
struct PathCase {
    const char* name;
    bool isAddress;
    bool hasAtlas;
    const char* expectedPath;
};

// Uses WithParamInterface because the base fixture already derives from Test; TestWithParam would
// bring in a second Test base.
class FrameAggregatorPaths : public FrameAggregatorTest, public ::testing::WithParamInterface<PathCase> {};

TEST_P(FrameAggregatorPaths, ThePatternFollowsWhereTheFramesComeFrom) {
    const PathCase& c = GetParam();
    assets::SpriteAtlas atlas("effects");
    frames.ResourcePath = "fx/spark_{0}";
    frames.SpriteId = "spark{0}";
    frames.IsAddress = c.isAddress;
    frames.Atlas = c.hasAtlas ? &atlas : nullptr;
    frames.FirstFrame = 7;
    frames.LastFrame = 9;
    // The range 7 to 9 has three frames, so index 4 wraps to 4 % 3 = 1 and gives number 7 + 1 = 8.
    // An address takes precedence over an atlas, and only the atlas case uses the SpriteId
    // pattern.
    EXPECT_EQ(frames.GetPath(4), c.expectedPath);
}

INSTANTIATE_TEST_SUITE_P(Sources, FrameAggregatorPaths,
                         ::testing::Values(PathCase{"Address", true, false, "fx/spark_8"},
                                           PathCase{"AddressBeforeAtlas", true, true, "fx/spark_8"},
                                           PathCase{"Atlas", false, true, "spark8"},
                                           PathCase{"BuiltIn", false, false, "fx/spark_8"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FrameAggregatorTest, AMissingFrameIsReportedOnceAndStaysEmpty) {
    frames.ResourcePath = "fx/missing_{0}";
    frames.IsAddress = true;
    EXPECT_FALSE(frames.GetFrame(0));
    EXPECT_TRUE(Logged(engine::LogType::Error, "fx/missing_1"));
    // Takes the count after the first miss as the baseline and doesn't assume that one miss logs
    // exactly one error. The second request must add none, which keeps a missing frame from
    // filling the log when it is asked for on every tick.
    const std::size_t reported = LogTexts(engine::LogType::Error).size();
    EXPECT_FALSE(frames.GetFrame(0));
    EXPECT_EQ(LogTexts(engine::LogType::Error).size(), reported);
}

}  // namespace
