#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "Platform/Engine/Object.h"
#include "Platform/UI/Sprite.h"

namespace assets {

// A text file shipped with the game (configuration, level lists...).
class TextAsset final : public engine::Object {
public:
    TextAsset(std::string name, std::string text) : text_(std::move(text)) { SetName(std::move(name)); }
    const std::string& text() const { return text_; }

private:
    std::string text_;
};

// An image without a sprite cut from it: only its pixel size matters here.
class Texture2D final : public engine::Object {
public:
    Texture2D(std::string name, int width, int height) : width_(width), height_(height) { SetName(std::move(name)); }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    int width_;
    int height_;
};

// A typeface the labels name; the renderer draws every face in its one UI font.
class Font final : public engine::Object {
public:
    explicit Font(std::string name) { SetName(std::move(name)); }
};

// Sprites packed together and found by name; the atlas owns them.
class SpriteAtlas final : public engine::Object {
public:
    explicit SpriteAtlas(std::string name) { SetName(std::move(name)); }
    void Add(std::shared_ptr<ui::Sprite> sprite) { sprites_[sprite->name()] = std::move(sprite); }
    // nullptr for a name the atlas does not hold.
    ui::Sprite* GetSprite(std::string_view name) const {
        auto found = sprites_.find(name);
        return found != sprites_.end() ? found->second.get() : nullptr;
    }
    int spriteCount() const { return static_cast<int>(sprites_.size()); }

private:
    std::map<std::string, std::shared_ptr<ui::Sprite>, std::less<>> sprites_;
};

}  // namespace assets
