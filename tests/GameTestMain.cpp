// The main of every test program of the game: the program's kinds are registered once, as the game's
// start-up does, before the first test runs.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "UI/GameKinds.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    RegisterGameKinds();
    return RUN_ALL_TESTS();
}
