#pragma once

#include <memory>
#include <string>

#include "Platform/Engine/Object.h"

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

}  // namespace assets
