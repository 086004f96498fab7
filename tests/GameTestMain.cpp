// The main of every test program of the game: the program's kinds are registered once, as the game's
// start-up does, before the first test runs, and the backend calls the game builds are recorded for the tests
// to read.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "PlayFab/CloudCallRecorder.h"
#include "UI/GameKinds.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    RegisterGameKinds();
    CloudCallRecorder::SwitchOn();
    return RUN_ALL_TESTS();
}
