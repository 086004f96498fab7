#include "Platform/Render/SurfaceRenderer.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <stdexcept>

#include "Platform/Engine/Screen.h"
#include "Platform/UI/Text.h"

namespace render {
namespace {

std::string WritePng(const SDL_Surface& surface, const std::string& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(surface.w);
    image.height = static_cast<png_uint_32>(surface.h);
    // ARGB8888 words lie in memory as blue, green, red, alpha on the little-endian machines this runs on.
    image.format = SDL_BYTEORDER == SDL_LIL_ENDIAN ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
    if (png_image_write_to_file(&image, path.c_str(), 0, surface.pixels, surface.pitch, nullptr) == 0) {
        return "cannot write " + path + ": " + image.message;
    }
    return {};
}

constexpr const char* kFontPaths[] = {
    "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    "/usr/local/share/fonts/DejaVuSans.ttf",
};
// The sprite name over an image: small, so that it labels the image without hiding what lies on it.
constexpr int kSpriteNameSize = 12;
constexpr std::uint64_t kTextKeptFrames = 2;

std::string FindFont() {
    for (const char* path : kFontPaths) {
        if (std::filesystem::exists(path)) {
            return path;
        }
    }
    throw std::runtime_error("no UI font found: install the Debian package fonts-dejavu-core");
}

std::uint32_t Packed(engine::Color32 color) {
    return static_cast<std::uint32_t>(color.r) << 24 | static_cast<std::uint32_t>(color.g) << 16 |
           static_cast<std::uint32_t>(color.b) << 8 | color.a;
}

// Screen rectangles are measured from the lower left; rows of the picture run from the top.
SDL_Rect PixelRect(const engine::Rect& rect, int surfaceHeight) {
    const int left = static_cast<int>(std::lround(rect.xMin()));
    const int right = static_cast<int>(std::lround(rect.xMax()));
    const int top = surfaceHeight - static_cast<int>(std::lround(rect.yMax()));
    const int bottom = surfaceHeight - static_cast<int>(std::lround(rect.yMin()));
    return SDL_Rect{left, top, std::max(0, right - left), std::max(0, bottom - top)};
}

std::uint8_t Channel(float value) { return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); }

// The colour a light or a dark background reads best against.
engine::Color32 ContrastTo(const engine::Color& color) {
    const float luminance = 0.299f * color.r + 0.587f * color.g + 0.114f * color.b;
    return luminance > 0.5f ? engine::Color32{0, 0, 0, 255} : engine::Color32{255, 255, 255, 255};
}

// Two pixels' channels as 16-bit lanes, in the order they lie in memory (blue, green, red, alpha on the
// little-endian machines this runs on): the compiler blends them with vector instructions.
using PixelPairBytes = std::uint8_t __attribute__((vector_size(8)));
using PixelPairLanes = std::uint16_t __attribute__((vector_size(16)));

// x / 255 rounded, lane by lane, for x up to 255 × 255, without a division.
PixelPairLanes DivideBy255(PixelPairLanes x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

// Fills the rectangle with one pixel value, row by row (SDL's own fill measured far slower on the narrow
// rectangles a screen is made of).
void FillRows(SDL_Surface& surface, const SDL_Rect& area, std::uint32_t pixel) {
    for (int row = area.y; row < area.y + area.h; ++row) {
        auto* first = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface.pixels) +
                                                       row * surface.pitch) + area.x;
        std::fill_n(first, area.w, pixel);
    }
}

// Lays a translucent colour over the rectangle's pixels, which are opaque: alpha stays 255.
void BlendRows(SDL_Surface& surface, const SDL_Rect& area, const engine::Color& color) {
    const std::uint16_t alpha = Channel(color.a);
    const std::uint16_t keep = 255 - alpha;
    const std::uint8_t channels[4] = {Channel(color.b), Channel(color.g), Channel(color.r), 255};
    PixelPairLanes laid{};
    for (int lane = 0; lane < 8; ++lane) {
        const int channel = SDL_BYTEORDER == SDL_LIL_ENDIAN ? lane % 4 : 3 - lane % 4;
        laid[lane] = static_cast<std::uint16_t>(channels[channel] * alpha);
    }
    const auto blend = [&](std::uint8_t* pixels) {
        PixelPairBytes old;
        std::memcpy(&old, pixels, sizeof old);
        const PixelPairLanes mixed = DivideBy255(__builtin_convertvector(old, PixelPairLanes) * keep + laid);
        const PixelPairBytes result = __builtin_convertvector(mixed, PixelPairBytes);
        std::memcpy(pixels, &result, sizeof result);
    };
    for (int row = area.y; row < area.y + area.h; ++row) {
        std::uint8_t* pixels = static_cast<std::uint8_t*>(surface.pixels) + row * surface.pitch + area.x * 4;
        int column = 0;
        for (; column + 2 <= area.w; column += 2) {
            blend(pixels + column * 4);
        }
        if (column < area.w) {
            // The odd last pixel: blended as a pair with itself, only its half written back.
            std::uint8_t pair[8];
            std::memcpy(pair, pixels + column * 4, 4);
            std::memcpy(pair + 4, pixels + column * 4, 4);
            blend(pair);
            std::memcpy(pixels + column * 4, pair, 4);
        }
    }
}

}  // namespace

SurfaceRenderer::SurfaceRenderer() : fontPath_(FindFont()) {
    if (TTF_WasInit() == 0 && TTF_Init() != 0) {
        throw std::runtime_error(std::string("the font library cannot start: ") + TTF_GetError());
    }
    FitToScreen();
}

SurfaceRenderer::~SurfaceRenderer() {
    for (auto& [key, cached] : texts_) {
        SDL_FreeSurface(cached.surface);
    }
    for (auto& [size, font] : fonts_) {
        TTF_CloseFont(font);
    }
    SDL_FreeSurface(surface_);
}

int SurfaceRenderer::width() const { return surface_->w; }
int SurfaceRenderer::height() const { return surface_->h; }

void SurfaceRenderer::FitToScreen() {
    const int screenWidth = std::max(1, engine::Screen::width());
    const int screenHeight = std::max(1, engine::Screen::height());
    if (surface_ != nullptr && surface_->w == screenWidth && surface_->h == screenHeight) {
        return;
    }
    SDL_FreeSurface(surface_);
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, screenWidth, screenHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_ == nullptr) {
        throw std::runtime_error(std::string("no picture to draw into: ") + SDL_GetError());
    }
}

void SurfaceRenderer::Clear() {
    FitToScreen();
    SDL_SetClipRect(surface_, nullptr);
    SDL_FillRect(surface_, nullptr,
                 SDL_MapRGBA(surface_->format, kBackground.r, kBackground.g, kBackground.b, kBackground.a));
}

void SurfaceRenderer::DrawFrame() {
    std::vector<DrawItem> items;
    CollectDrawList(items);
    Draw(items);
}

void SurfaceRenderer::Draw(const std::vector<DrawItem>& items) {
    ++frame_;
    Clear();
    for (const DrawItem& item : items) {
        DrawItemOnSurface(item);
    }
    SDL_SetClipRect(surface_, nullptr);
    ForgetUnusedTexts();
}

void SurfaceRenderer::DrawItemOnSurface(const DrawItem& item) {
    if (item.kind == DrawItem::Kind::Text) {
        DrawLabel(item);
        return;
    }
    FillBlended(item.rect, item.clip, item.color);
    if (!item.spriteName.empty()) {
        DrawSpriteName(item);
    }
}

void SurfaceRenderer::FillBlended(const engine::Rect& rect, const engine::Rect& clip, engine::Color color) {
    SDL_Rect area = PixelRect(rect, surface_->h);
    const SDL_Rect bounds = PixelRect(clip, surface_->h);
    SDL_Rect drawn;
    if (SDL_IntersectRect(&area, &bounds, &drawn) == SDL_FALSE) {
        return;
    }
    const SDL_Rect whole{0, 0, surface_->w, surface_->h};
    if (SDL_IntersectRect(&drawn, &whole, &area) == SDL_FALSE) {
        return;
    }
    if (color.a >= 1.0f) {
        FillRows(*surface_, area, SDL_MapRGBA(surface_->format, Channel(color.r), Channel(color.g),
                                              Channel(color.b), 255));
        return;
    }
    BlendRows(*surface_, area, color);
}

void SurfaceRenderer::DrawLabel(const DrawItem& item) {
    const ui::Text& text = *item.text;
    const int pixelSize = std::max(1, static_cast<int>(std::lround(text.fontSize() * item.scale)));
    const engine::Color32 color{Channel(item.color.r), Channel(item.color.g), Channel(item.color.b),
                                Channel(item.color.a)};
    const int wrapWidth = text.enableWordWrapping() ? std::max(1, static_cast<int>(item.rect.width)) : 0;
    SDL_Surface* rendered = RenderText(text.GetParsedText(), pixelSize, color, wrapWidth);
    BlitAligned(rendered, item.rect, item.clip, static_cast<int>(text.horizontalAlignment()),
                static_cast<int>(text.verticalAlignment()));
}

void SurfaceRenderer::DrawSpriteName(const DrawItem& item) {
    engine::Color32 color = ContrastTo(item.color);
    color.a = Channel(item.color.a);
    SDL_Surface* rendered = RenderText(item.spriteName, kSpriteNameSize, color, 0);
    BlitAligned(rendered, item.rect, item.clip, static_cast<int>(ui::Text::HorizontalAlignment::Center),
                static_cast<int>(ui::Text::VerticalAlignment::Middle));
}

// `horizontal` and `vertical` count as the label's alignments do: left or top 0, centre 1, right or bottom 2.
void SurfaceRenderer::BlitAligned(SDL_Surface* text, const engine::Rect& rect, const engine::Rect& clip,
                                  int horizontal, int vertical) {
    if (text == nullptr) {
        return;
    }
    const SDL_Rect area = PixelRect(rect, surface_->h);
    SDL_Rect target{area.x + (area.w - text->w) * horizontal / 2, area.y + (area.h - text->h) * vertical / 2,
                    text->w, text->h};
    const SDL_Rect bounds = PixelRect(clip, surface_->h);
    SDL_SetClipRect(surface_, &bounds);
    SDL_BlitSurface(text, nullptr, surface_, &target);
    SDL_SetClipRect(surface_, nullptr);
}

SDL_Surface* SurfaceRenderer::RenderText(const std::string& text, int pixelSize, engine::Color32 color,
                                         int wrapWidth) {
    TextKey key{text, pixelSize, Packed(color), wrapWidth};
    if (auto found = texts_.find(key); found != texts_.end()) {
        found->second.lastFrame = frame_;
        return found->second.surface;
    }
    TTF_Font* font = FontOfSize(pixelSize);
    if (font == nullptr || text.empty()) {
        return nullptr;
    }
    const SDL_Color sdlColor{color.r, color.g, color.b, color.a};
    SDL_Surface* rendered = wrapWidth > 0 ? TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), sdlColor,
                                                                          static_cast<std::uint32_t>(wrapWidth))
                                          : TTF_RenderUTF8_Blended(font, text.c_str(), sdlColor);
    // The font library lays the colour's alpha into the glyphs' coverage, so the picture is blitted with its
    // own alpha alone: the blitter's fast path.
    if (rendered != nullptr) {
        SDL_SetSurfaceBlendMode(rendered, SDL_BLENDMODE_BLEND);
        texts_.emplace(std::move(key), CachedText{rendered, frame_});
    }
    return rendered;
}

TTF_Font* SurfaceRenderer::FontOfSize(int pixelSize) {
    if (auto found = fonts_.find(pixelSize); found != fonts_.end()) {
        return found->second;
    }
    TTF_Font* font = TTF_OpenFont(fontPath_.c_str(), pixelSize);
    fonts_.emplace(pixelSize, font);
    return font;
}

// A label that changes every frame (a timer, a counter) would otherwise leave one picture per value behind.
void SurfaceRenderer::ForgetUnusedTexts() {
    for (auto entry = texts_.begin(); entry != texts_.end();) {
        if (frame_ - entry->second.lastFrame >= kTextKeptFrames) {
            SDL_FreeSurface(entry->second.surface);
            entry = texts_.erase(entry);
        } else {
            ++entry;
        }
    }
}

engine::Color32 SurfaceRenderer::PixelAt(int x, int y) const {
    const int row = surface_->h - 1 - y;
    if (x < 0 || x >= surface_->w || row < 0 || row >= surface_->h) {
        return {};
    }
    const auto* pixels = static_cast<const std::uint8_t*>(surface_->pixels);
    const std::uint32_t pixel = *reinterpret_cast<const std::uint32_t*>(pixels + row * surface_->pitch + x * 4);
    engine::Color32 color;
    SDL_GetRGBA(pixel, surface_->format, &color.r, &color.g, &color.b, &color.a);
    return color;
}

std::string SurfaceRenderer::SavePng(const std::string& path, int scale) const {
    if (scale <= 1) {
        return WritePng(*surface_, path);
    }
    SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(0, surface_->w * scale, surface_->h * scale, 32,
                                                         surface_->format->format);
    if (scaled == nullptr) {
        return "cannot write " + path + ": " + SDL_GetError();
    }
    // A plain copy of each pixel into its square, not blended over the new picture's black.
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    SDL_GetSurfaceBlendMode(surface_, &mode);
    SDL_SetSurfaceBlendMode(surface_, SDL_BLENDMODE_NONE);
    const bool copied = SDL_BlitScaled(surface_, nullptr, scaled, nullptr) == 0;
    SDL_SetSurfaceBlendMode(surface_, mode);
    std::string problem = copied ? WritePng(*scaled, path) : "cannot write " + path + ": " + SDL_GetError();
    SDL_FreeSurface(scaled);
    return problem;
}

}  // namespace render
