#pragma once

#include <string>

#include "Platform/Engine/Script.h"

class LVCallResult;

// The blocking dialog of start-up: either the restart form for a call that cannot go on, or the
// too-many-requests form while the request queue is full. Its button restarts the game.
class RestartGameTab : public engine::Script {
public:
    enum class Form { None, RestartGame, TooManyRequests };

    void ShowRestartGame(const LVCallResult& callResult);
    void ShowTooManyRequests();
    // The restart button.
    void UI__Restart();

    Form Shown() const { return form_; }
    const std::string& Header() const { return header_; }
    const std::string& Message() const { return message_; }

private:
    Form form_ = Form::None;
    std::string header_;
    std::string message_;
};
