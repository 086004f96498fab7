// The main of the screens' and the app's test programs: the program's kinds are registered and every layer
// wired once, as the game's start-up does, before the first test runs, and the backend calls the game builds
// are recorded for the tests to read.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "BackendWorld.h"
#include "PlayFab/CloudCallRecorder.h"
#include "UI/GameKinds.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    RegisterGameKinds();
    CloudCallRecorder::SwitchOn();
    UseTheBackendClientInModelWorlds();
    return RUN_ALL_TESTS();
}
