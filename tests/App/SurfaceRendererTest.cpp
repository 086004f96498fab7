/*
 * Exercises the renderer by building UI elements on the fixture's canvas, drawing a frame and
 * comparing single pixels with expected colours. The helper that draws also reads one pixel;
 * further reads in a test look at that same frame, so a change to the scene shows only after
 * another draw. Expected points follow from an element's centre and size, in screen coordinates
 * whose y grows upwards. The last two tests write the drawn frame to a PNG and check the file
 * itself.
 */
#include "Platform/Render/SurfaceRenderer.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <png.h>

#include "Platform/Engine/GameObject.h"
#include "Platform/UI/CanvasGroup.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/Mask.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/UiFixture.h"

namespace {

using engine::Color;
using engine::Color32;

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
constexpr Color32 kRed32{255, 0, 0, 255};
constexpr Color32 kBlue32{0, 0, 255, 255};

class SurfaceRendererTest : public uitest::UiTest {
protected:
    // Draws anew on every call, so it sees changes made since the last frame, where a bare PixelAt
    // does not. Fractions of the point are cut off, not rounded.
    Color32 DrawnAt(engine::Vector2 point) {
        renderer_.DrawFrame();
        return renderer_.PixelAt(static_cast<int>(point.x), static_cast<int>(point.y));
    }

    ui::Image* ColouredImage(const std::string& name, engine::Vector2 center, engine::Vector2 size, Color color,
                             engine::Transform* parent = nullptr) {
        ui::Image* image = ImageAt(name, center, size, parent);
        image->SetColor(color);
        return image;
    }

    render::SurfaceRenderer renderer_;
};

TEST_F(SurfaceRendererTest, AnImageFillsItsRectangleWithItsColourAndNothingElse) {
    // Centre 300,400 and size 100 × 60 cover x 250 to 350 and y 370 to 430: 251,371 lies just
    // inside a corner, while y 435 and x 355 lie five pixels past an edge.
    ColouredImage("orb", {300, 400}, {100, 60}, kRed);
    EXPECT_EQ(DrawnAt({300, 400}), kRed32);
    EXPECT_EQ(renderer_.PixelAt(251, 371), kRed32);
    EXPECT_EQ(renderer_.PixelAt(300, 435), render::SurfaceRenderer::kBackground);
    EXPECT_EQ(renderer_.PixelAt(355, 400), render::SurfaceRenderer::kBackground);
}

// A filled bar draws as far as it is filled, from its origin edge; an empty one draws nothing.
TEST_F(SurfaceRendererTest, AFilledImageDrawsItsFilledPartOnly) {
    ui::Image* bar = ColouredImage("bar", {500, 500}, {200, 100}, kRed);
    bar->SetType(ui::Image::Type::Filled);
    bar->SetFillMethod(ui::Image::FillMethod::Horizontal);
    // The bar spans x 400 to 600, so a quarter is 50 pixels: filled from the left it ends at 450,
    // between the two points read.
    bar->SetFillAmount(0.25F);
    EXPECT_EQ(DrawnAt({440, 500}), kRed32);
    EXPECT_EQ(renderer_.PixelAt(460, 500), render::SurfaceRenderer::kBackground);
    // Origin 1 fills from the right edge, so the same quarter now covers 550 to 600.
    bar->SetFillOrigin(1);
    EXPECT_EQ(DrawnAt({560, 500}), kRed32);
    EXPECT_EQ(renderer_.PixelAt(540, 500), render::SurfaceRenderer::kBackground);
    bar->SetFillAmount(0.0F);
    // 590 is ten pixels from the filling edge, so any fill above a twentieth would show here.
    EXPECT_EQ(DrawnAt({590, 500}), render::SurfaceRenderer::kBackground);
}

TEST_F(SurfaceRendererTest, ALabelsPixelsLieInsideItsRectangle) {
    ui::RectTransform* rect = Child("label", canvas_->transform(), {}, {300, 80});
    rect->SetPosition({500, 1000, 0});
    auto* text = rect->gameObject()->AddComponent<ui::Text>();
    text->SetText("<b>Hello</b> world");
    text->SetFontSize(40);
    text->SetHorizontalAlignment(ui::Text::HorizontalAlignment::Center);
    text->SetVerticalAlignment(ui::Text::VerticalAlignment::Middle);
    renderer_.DrawFrame();

    int inside = 0;
    for (int y = 0; y < renderer_.height(); ++y) {
        for (int x = 0; x < renderer_.width(); ++x) {
            if (renderer_.PixelAt(x, y) == render::SurfaceRenderer::kBackground) {
                continue;
            }
            // The rectangle is 300 × 80 around 500,1000. ASSERT ends the test at the first stray
            // pixel instead of reporting each one.
            ASSERT_TRUE(x >= 350 && x < 650 && y >= 960 && y < 1040) << "drawn at " << x << ", " << y;
            ++inside;
        }
    }
    // Without a minimum count, a label that drew nothing would pass the loop above.
    EXPECT_GT(inside, 200);
}

struct Hiding {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    std::string name;
    std::function<void(ui::Image&)> hide;
};
// GoogleTest finds this by argument lookup, so it has to stay in the namespace of Hiding;
// otherwise failures print the parameter as raw bytes.
void PrintTo(const Hiding& hiding, std::ostream* out) { *out << hiding.name; }

class HiddenElementTest : public SurfaceRendererTest, public ::testing::WithParamInterface<Hiding> {};

TEST_P(HiddenElementTest, DrawsNothing) {
    ui::Image* image = ColouredImage("orb", {500, 500}, {200, 200}, kRed);
    // Proves the image is visible beforehand, so the background found afterwards is due to the
    // hiding alone.
    ASSERT_EQ(DrawnAt({500, 500}), kRed32);
    GetParam().hide(*image);
    EXPECT_EQ(DrawnAt({500, 500}), render::SurfaceRenderer::kBackground);
}

INSTANTIATE_TEST_SUITE_P(
    Hidings, HiddenElementTest,
    ::testing::Values(
        Hiding{"InactiveObject", [](ui::Image& image) { image.gameObject()->SetActive(false); }},
        Hiding{"InactiveParent", [](ui::Image& image) { image.gameObject()->ParentObject()->SetActive(false); }},
        Hiding{"DisabledGraphic", [](ui::Image& image) { image.SetEnabled(false); }},
        Hiding{"TransparentColour", [](ui::Image& image) { image.SetColor({1, 0, 0, 0}); }},
        Hiding{"TransparentGroup",
               [](ui::Image& image) { image.gameObject()->AddComponent<ui::CanvasGroup>()->SetAlpha(0); }},
        Hiding{"MaskNotShowingItsGraphic",
               [](ui::Image& image) { image.gameObject()->AddComponent<ui::Mask>()->SetShowMaskGraphic(false); }}),
    [](const ::testing::TestParamInfo<Hiding>& info) { return info.param.name; });

TEST_F(SurfaceRendererTest, MasksClipWhatIsBelowThemToTheirRectangle) {
    for (const bool rectangleMask : {false, true}) {
        ui::Image* frame = ColouredImage("frame", {500, 500}, {200, 200}, kBlue);
        if (rectangleMask) {
            frame->gameObject()->AddComponent<ui::RectMask2D>();
        } else {
            frame->gameObject()->AddComponent<ui::Mask>();
        }
        // The content spans x 200 to 800 and y 450 to 550, the frame 400 to 600 both ways. So
        // 500,580 shows bare frame, and 700,500 is content that must be clipped.
        ColouredImage("content", {500, 500}, {600, 100}, kRed, frame->transform());
        EXPECT_EQ(DrawnAt({500, 500}), kRed32);
        EXPECT_EQ(renderer_.PixelAt(500, 580), kBlue32);
        EXPECT_EQ(renderer_.PixelAt(700, 500), render::SurfaceRenderer::kBackground);
        // Removes this pass's frame and content before the second mask kind is tried; left in
        // place, they could supply the pixels expected of it.
        engine::Object::DestroyImmediate(frame->gameObject());
    }
}

TEST_F(SurfaceRendererTest, ACanvasGroupsAlphaBlendsEverythingBelowIt) {
    ui::Image* panel = ColouredImage("panel", {500, 500}, {200, 200}, Color{1, 1, 1, 1});
    panel->gameObject()->AddComponent<ui::CanvasGroup>()->SetAlpha(0.5f);
    const Color32 blended = DrawnAt({500, 500});
    const Color32 background = render::SurfaceRenderer::kBackground;
    // White at half alpha lands midway between 255 and the background: a channel of 41 would give
    // 148. The tolerance of 1 allows for rounding.
    EXPECT_NEAR(blended.r, (255 + background.r) / 2, 1);
    EXPECT_NEAR(blended.b, (255 + background.b) / 2, 1);
}

TEST_F(SurfaceRendererTest, CanvasesDrawInSortingOrderWhateverTheOrderTheyCameIn) {
    ColouredImage("under", {500, 500}, {200, 200}, kRed);
    canvas_->SetSortingOrder(5);
    auto* lower = engine::GameObject::Create("Lower")->AddComponent<ui::Canvas>();
    ColouredImage("over", {500, 500}, {200, 200}, kBlue, lower->transform());
    // The second canvas was created later yet must lie beneath, as its untouched order has to be
    // below 5; raising it to 9 swaps them.
    EXPECT_EQ(DrawnAt({500, 500}), kRed32);
    lower->SetSortingOrder(9);
    EXPECT_EQ(DrawnAt({500, 500}), kBlue32);
}

TEST_F(SurfaceRendererTest, APictureIsWrittenAsPngAndAnUnwritablePathIsReported) {
    ColouredImage("orb", {300, 400}, {100, 60}, kRed);
    renderer_.DrawFrame();
    const std::filesystem::path file = DataPath() / "screen.png";
    // SavePng returns an empty string on success and a non-empty one on failure.
    ASSERT_EQ(renderer_.SavePng(file.string()), "");
    std::ifstream written(file, std::ios::binary);
    // Prefilled with zeros, so a file shorter than eight bytes fails the comparison.
    std::string signature(8, '\0');
    written.read(signature.data(), 8);
    EXPECT_EQ(signature, "\x89PNG\r\n\x1a\n");
    EXPECT_NE(renderer_.SavePng((DataPath() / "missing" / "screen.png").string()), "");
}

// A screenshot at twice the screen's size: each pixel a 2 × 2 square of its colour.
TEST_F(SurfaceRendererTest, APictureWrittenAtAScaleHasEachPixelAsASquare) {
    ColouredImage("orb", {300, 400}, {100, 60}, kRed);
    renderer_.DrawFrame();
    const std::filesystem::path file = DataPath() / "scaled.png";
    ASSERT_EQ(renderer_.SavePng(file.string(), 2), "");

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    ASSERT_NE(png_image_begin_read_from_file(&image, file.c_str()), 0) << image.message;
    // Must be set before the buffer is sized: PNG_IMAGE_SIZE depends on the format, here four
    // bytes a pixel, and libpng converts to it on reading.
    image.format = PNG_FORMAT_RGBA;
    std::vector<unsigned char> pixels(PNG_IMAGE_SIZE(image));
    ASSERT_NE(png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr), 0) << image.message;
    ASSERT_EQ(image.width, static_cast<png_uint_32>(renderer_.width() * 2));
    ASSERT_EQ(image.height, static_cast<png_uint_32>(renderer_.height() * 2));
    // Rows run from the top; the screen's y from the bottom.
    const auto at = [&](int x, int y) {
        const std::size_t index = (static_cast<std::size_t>(y) * image.width + static_cast<std::size_t>(x)) * 4U;
        return Color32{pixels[index], pixels[index + 1], pixels[index + 2], pixels[index + 3]};
    };
    // Screen row 400 from the bottom is row height - 1 - 400 from the top, doubled by the scale;
    // likewise x 300 becomes columns 600 and 601.
    const int row = (renderer_.height() - 1 - 400) * 2;
    for (const auto& [x, y] : {std::pair{600, row}, std::pair{601, row}, std::pair{600, row + 1}, std::pair{601, row + 1}}) {
        EXPECT_EQ(at(x, y), kRed32) << x << "," << y;
    }
    EXPECT_EQ(at(20, 20), render::SurfaceRenderer::kBackground);
}

}  // namespace
