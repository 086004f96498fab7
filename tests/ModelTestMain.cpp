// The main of the model's test programs (and the helpers'): the model's kinds are registered and its own
// wiring made, as the game's start-up does, and nothing above the model is linked. What the model announces
// for a layer above is recorded by the tests (Data/ModelWorld.h), not acted on.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Data/DataKinds.h"
#include "Data/ModelConnections.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    RegisterDataKinds();
    ConnectModel();
    return RUN_ALL_TESTS();
}
