/*
 * Turns an exception and its causes into one line of text, passes clipboard text to and from the
 * engine, and reports a web request's outcome through a callback.
 */
#include "Utilities/Systems.h"

#include "Platform/Engine/Clipboard.h"
#include "Utilities/Exceptions.h"

namespace {

// Recursion writes the outer exception first and its causes after it, all into the one string that
// GetDescription owns.
void AppendDescription(std::string& text, const std::exception& exception) {
    text += "[" + Exceptions::ShortTypeName(exception) + "] " + exception.what();
    Exceptions::With(Exceptions::InnerException(exception),
                     [&](const std::exception& inner) { AppendDescription(text, inner); });
}

}  // namespace

std::string Systems::GetDescription(const std::exception& exception) {
    std::string text;
    AppendDescription(text, exception);
    return text;
}

void Systems::SetTextOnClipboard(const std::string& content) { engine::Clipboard::SetText(content); }

std::string Systems::GetTextFromClipboard() { return engine::Clipboard::Text(); }

// The routine takes the request by value as a shared pointer, so the request stays alive while the
// routine is suspended.
engine::Routine Systems::WebRequestCallback(std::shared_ptr<engine::WebRequest> request,
                                            std::function<void(bool)> callback) {
    while (!request->isDone()) {
        co_yield nullptr;
    }
    callback(request->result() == engine::WebRequest::Result::Success);
}
