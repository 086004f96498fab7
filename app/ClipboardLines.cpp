/*
 * Ties a subscription to the clipboard's copied event to the object's life: the constructor keeps
 * the token, the destructor gives it back, and a copy in between becomes one line.
 */
#include "ClipboardLines.h"

#include <utility>

#include "Platform/Engine/Clipboard.h"

ClipboardLines::ClipboardLines(std::function<void(const std::string&)> say)
    : token_(engine::Clipboard::Copied().Subscribe(
          [say = std::move(say)](const std::string& copied) { say(LineOf(copied)); })) {}

ClipboardLines::~ClipboardLines() { engine::Clipboard::Copied().Unsubscribe(token_); }

std::string ClipboardLines::LineOf(const std::string& copied) { return "copied to the clipboard: " + copied; }
