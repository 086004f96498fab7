#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "Platform/Engine/Routine.h"
#include "Platform/Engine/WebRequest.h"

class Systems {
public:
    // The settings and loading screens copy the player id this way.
    static void SetTextOnClipboard(const std::string& content);
    static std::string GetTextFromClipboard();
    // Routine: waits frame by frame until the request is done, then tells whether it succeeded.
    static engine::Routine WebRequestCallback(std::shared_ptr<engine::WebRequest> request,
                                              std::function<void(bool)> callback);
    // One line for an exception and its causes: "[Class] message" for each, joined without separator.
    // It never holds a NUL: an exception's message text ends at its first NUL.
    static std::string GetDescription(const std::exception& exception);
};
