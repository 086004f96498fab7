#include "QuitRequest.h"

#include "Platform/Engine/Application.h"

void QuitRequest::Ask(int exitCode) {
    asked_ = true;
    exitCode_ = exitCode;
    engine::Application::Quit(exitCode);
}

void QuitRequest::BeforeFrame() const {
    if (asked_ && !engine::Application::quitRequested()) {
        engine::Application::Quit(exitCode_);
    }
}
