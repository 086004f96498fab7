#include "GameLoop.h"

#include "FramePacer.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Runtime.h"

int GameLoop::Run(const Options& options) {
    int framesRun = 0;
    while ((options.frames < 0 || framesRun < options.frames) && !engine::Application::quitRequested()) {
        const float step = options.pacer != nullptr ? options.pacer->WaitForNextFrame() : kFixedStep;
        engine::Runtime::Step(step);
        ++framesRun;
    }
    engine::Runtime::Shutdown();
    return framesRun;
}
