/*
 * Keeps the copied text in shared state and raises the event after storing it, so a handler that
 * reads the clipboard gets the new text.
 */
#include "Platform/Engine/Clipboard.h"

#include "Platform/Engine/StaticState.h"

namespace engine {
namespace {

std::string& Buffer() {
    struct Tag;
    return StaticState::Fresh<std::string, Tag>();
}

}  // namespace

void Clipboard::SetText(std::string text) {
    Buffer() = std::move(text);
    Copied().Invoke(Buffer());
}

Event<const std::string&>& Clipboard::Copied() {
    struct Tag;
    return StaticState::Fresh<Event<const std::string&>, Tag>();
}

const std::string& Clipboard::Text() { return Buffer(); }

}  // namespace engine
