#include "Platform/Engine/Clipboard.h"

#include "Platform/Engine/StaticState.h"

namespace engine {
namespace {

std::string& Buffer() {
    static std::string buffer;
    static const bool registered = StaticState::Register([] { buffer.clear(); });
    (void)registered;
    return buffer;
}

}  // namespace

void Clipboard::SetText(std::string text) { Buffer() = std::move(text); }

const std::string& Clipboard::Text() { return Buffer(); }

}  // namespace engine
