#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "Platform/Engine/Math.h"
#include "Platform/Render/DrawList.h"

struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace render {

// Draws the UI tree into an offscreen picture the size of the screen: images as their colour (their sprite's
// name written small over them, since the stand-in has no pictures), labels in a real font at their size and
// alignment, each clipped to its masks, translucent ones blended. Needs no display; the window shows the same
// picture. Construction throws std::runtime_error when the font cannot be opened.
class SurfaceRenderer {
public:
    SurfaceRenderer();
    ~SurfaceRenderer();
    SurfaceRenderer(const SurfaceRenderer&) = delete;
    SurfaceRenderer& operator=(const SurfaceRenderer&) = delete;

    // Draws what the UI tree shows now, sized to the current screen.
    void DrawFrame();
    // Clears the picture to the background and draws `items` over it.
    void Draw(const std::vector<DrawItem>& items);
    // Clears the picture to the background, sized to the current screen.
    void Clear();

    // The colour of the pixel at a screen point (origin at the lower left).
    engine::Color32 PixelAt(int x, int y) const;
    int width() const;
    int height() const;
    SDL_Surface* surface() const { return surface_; }
    // Writes the picture as a PNG file, `scale` times its size (each pixel a square); on failure returns why,
    // else an empty string.
    std::string SavePng(const std::string& path, int scale = 1) const;

    static constexpr engine::Color32 kBackground{24, 24, 32, 255};

private:
    struct CachedText {
        SDL_Surface* surface = nullptr;
        std::uint64_t lastFrame = 0;
    };
    using TextKey = std::tuple<std::string, int, std::uint32_t, int>;

    void FitToScreen();
    void DrawItemOnSurface(const DrawItem& item);
    void FillBlended(const engine::Rect& rect, const engine::Rect& clip, engine::Color color);
    void DrawLabel(const DrawItem& item);
    void DrawSpriteName(const DrawItem& item);
    void BlitAligned(SDL_Surface* text, const engine::Rect& rect, const engine::Rect& clip, int horizontal,
                     int vertical);
    SDL_Surface* RenderText(const std::string& text, int pixelSize, engine::Color32 color, int wrapWidth);
    TTF_Font* FontOfSize(int pixelSize);
    void ForgetUnusedTexts();

    SDL_Surface* surface_ = nullptr;
    std::string fontPath_;
    std::map<int, TTF_Font*> fonts_;
    std::map<TextKey, CachedText> texts_;
    std::uint64_t frame_ = 0;
};

}  // namespace render
