/*
 * Checks the global shader keywords, the per-material render settings, material loading and the
 * overlay colour animation of LVShaderControl. Keywords and the curving callback are global state
 * reached through static calls, so the tests set the starting state they need before acting.
 * Material tests work on local objects instead and read tags, keywords and properties back after
 * the call. The animation test depends on Advance from TestHost to move time on.
 */
#include "Utilities/LVShaderControl.h"

#include <gtest/gtest.h>

#include "Platform/Assets/Addressables.h"
#include "Platform/Engine/TestHost.h"

namespace {

using engine::Material;

class LVShaderControlTest : public ::testing::Test, public engine::TestHost {
protected:
    // Points the content folder at a subfolder of the data path before each test. The loading test
    // then registers LVToon by hand and counts on LVTrain not being found.
    LVShaderControlTest() { assets::Addressables::SetContentFolder(DataPath() / "no-content"); }
};

// Whether curving is allowed is the screens' answer (the world map shown above the lowest quality); without
// one, curving is never switched on.
TEST_F(LVShaderControlTest, CurvingIsSwitchedOnOnlyWhereItIsAllowed) {
    enum class Allowed { Unasked, No, Yes };
    struct Case {
        bool startsOn;
        bool enable;
        Allowed allowed;
        bool on;
    };
    // Permission matters just for switching on. With the keyword already on, enabling under No
    // leaves it on rather than clearing it, while disabling under Yes clears it.
    const Case cases[] = {
        {false, true, Allowed::Yes, true},  {false, true, Allowed::No, false},  {false, true, Allowed::Unasked, false},
        {true, true, Allowed::No, true},    {true, false, Allowed::Yes, false}, {false, false, Allowed::Yes, false},
    };
    for (const Case& c : cases) {
        // Dropping the callback first makes Unasked mean that no callback is set; otherwise the
        // one from the previous case would still answer.
        LVShaderControl::MapCurvingAllowed() = nullptr;
        if (c.allowed != Allowed::Unasked) {
            // The flag is copied into the lambda, so the stored callback does not refer to the
            // loop variable.
            LVShaderControl::MapCurvingAllowed() = [allowed = c.allowed == Allowed::Yes] { return allowed; };
        }
        c.startsOn ? LVShaderControl::EnableGlobalKeyword("ALLOW_CURVE")
                   : LVShaderControl::DisableGlobalKeyword("ALLOW_CURVE");
        LVShaderControl::SetMapCurvingEnabled(c.enable);
        EXPECT_EQ(LVShaderControl::IsGlobalKeywordEnabled("ALLOW_CURVE"), c.on)
            << c.startsOn << c.enable << static_cast<int>(c.allowed);
    }
    // The callback outlives the test body, so it is cleared to keep the last answer from reaching
    // other tests.
    LVShaderControl::MapCurvingAllowed() = nullptr;
}

TEST_F(LVShaderControlTest, ToggleTwiceRestoresTheFirstState) {
    // Both starting states are tried, since a toggle that always set or always cleared the keyword
    // would pass the first check for one of them.
    for (bool first : {false, true}) {
        first ? LVShaderControl::EnableGlobalKeyword("FOG") : LVShaderControl::DisableGlobalKeyword("FOG");
        LVShaderControl::ToggleGlobalKeyword("FOG");
        EXPECT_NE(LVShaderControl::IsGlobalKeywordEnabled("FOG"), first);
        LVShaderControl::ToggleGlobalKeyword("FOG");
        EXPECT_EQ(LVShaderControl::IsGlobalKeywordEnabled("FOG"), first);
    }
}

TEST_F(LVShaderControlTest, TheRenderingModesSetTagsQueueKeywordsAndBlending) {
    struct Case {
        const char* mode;
        // A plain function pointer is enough because the lambdas in the table capture nothing;
        // they also hide that the transparent mode takes two extra arguments.
        void (*apply)(Material&);
        const char* renderType;
        const char* queueTag;
        int queue;
        bool clipping;
        bool alphaBlend;
        // For the transparent case, src and dst are the very 5 and 10 passed to the call, which
        // shows that the arguments reach the material unchanged.
        int src, dst, zWrite;
    };
    const Case cases[] = {
        {"opaque", [](Material& m) { LVShaderControl::MakeMaterialOpaque(m); }, "Opaque", "Geometry", 2000, false,
         false, 1, 0, 1},
        {"clipped", [](Material& m) { LVShaderControl::MakeMaterialClipped(m); }, "Opaque", "AlphaTest", 2450, true,
         false, 1, 0, 1},
        {"transparent", [](Material& m) { LVShaderControl::MakeMaterialTransparent(m, 5, 10); }, "Transparent",
         "Transparent", 3000, false, true, 5, 10, 0},
    };
    for (const Case& c : cases) {
        Material material("m");
        // Start from the opposite keywords so that every mode has to set both.
        c.clipping ? material.DisableKeyword("_CLIPPING") : material.EnableKeyword("_CLIPPING");
        c.alphaBlend ? material.DisableKeyword("_ALPHABLEND") : material.EnableKeyword("_ALPHABLEND");
        c.apply(material);
        EXPECT_EQ(material.GetTag("RenderType"), c.renderType) << c.mode;
        EXPECT_EQ(material.GetTag("Queue"), c.queueTag) << c.mode;
        EXPECT_EQ(material.renderQueue(), c.queue) << c.mode;
        EXPECT_EQ(material.IsKeywordEnabled("_CLIPPING"), c.clipping) << c.mode;
        EXPECT_EQ(material.IsKeywordEnabled("_ALPHABLEND"), c.alphaBlend) << c.mode;
        EXPECT_EQ(material.GetInt("_SrcBlend"), c.src) << c.mode;
        EXPECT_EQ(material.GetInt("_DstBlend"), c.dst) << c.mode;
        EXPECT_EQ(material.GetInt("_ZWrite"), c.zWrite) << c.mode;
    }
    // Clipping is recorded twice under one name: as a keyword, checked in the loop, and as an
    // integer property, checked here.
    Material clipped("c");
    LVShaderControl::MakeMaterialClipped(clipped);
    EXPECT_EQ(clipped.GetInt("_CLIPPING"), 1);
}

TEST_F(LVShaderControlTest, ALoadedMaterialIsACopyOfTheSharedAsset) {
    auto shared = std::make_shared<Material>("LVToon");
    shared->SetFloat("_Outline", 0.5f);
    assets::Addressables::RegisterAsset("LVToon", shared);
    auto copy = LVShaderControl::LoadMaterial(LVMaterials::LVToon);
    ASSERT_NE(copy, nullptr);
    EXPECT_FLOAT_EQ(copy->GetFloat("_Outline"), 0.5f);
    // Writing to the copy must not touch the shared asset, or every other user of that asset would
    // change colour too. Looking for the property on both objects shows that they are separate.
    LVShaderControl::SetLerpColor(*copy, engine::Color{1, 0, 0, 1});
    EXPECT_TRUE(copy->HasProperty("_LerpColor"));
    EXPECT_FALSE(shared->HasProperty("_LerpColor"));
    EXPECT_EQ(LVShaderControl::LoadMaterial(LVMaterials::LVTrain), nullptr);
    EXPECT_TRUE(Logged(engine::LogType::Error, "LVTrain"));
}

TEST_F(LVShaderControlTest, TheOverlayColourIsAnimatedWithAnInOutCubicEase) {
    Material material("m");
    LVShaderControl::SetLerpColor(material, engine::Color{0, 0, 0, 0});
    LVShaderControl::AnimateLerpColor(material, engine::Color{1, 1, 1, 1}, 1.0f);
    Advance(0.25f);
    // In-out cubic at a quarter: 4 t³ = 0.0625.
    EXPECT_NEAR(material.GetColor("_LerpColor").r, 0.0625f, 0.02f);
    // Half of the one-second run has now passed: 4 × 0.5³ = 0.5. The curve is steepest here,
    // rising by 3 per second, so the tolerance of 0.03 allows a timing error of about 0.01 s.
    Advance(0.25f);
    EXPECT_NEAR(material.GetColor("_LerpColor").r, 0.5f, 0.03f);
    // The total is now 1.1 s, past the end of the run, so the colour must rest exactly on the
    // target and not overshoot.
    Advance(0.6f);
    EXPECT_FLOAT_EQ(material.GetColor("_LerpColor").r, 1.0f);
}

}  // namespace
