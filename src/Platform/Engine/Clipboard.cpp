#include "Platform/Engine/Clipboard.h"

#include "Platform/Engine/StaticState.h"

namespace engine {
namespace {

std::string& Buffer() {
    struct Tag;
    return StaticState::Fresh<std::string, Tag>();
}

}  // namespace

void Clipboard::SetText(std::string text) { Buffer() = std::move(text); }

const std::string& Clipboard::Text() { return Buffer(); }

}  // namespace engine
