// The main of the services' test programs: the model and the services are wired as the game's start-up wires
// them, with nothing of the screens linked, and the backend calls the services build are recorded for the
// tests to read.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "BackendWorld.h"
#include "Data/DataKinds.h"
#include "Data/ModelConnections.h"
#include "GameSetup/ServiceConnections.h"
#include "PlayFab/CloudCallRecorder.h"

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    RegisterDataKinds();
    ConnectModel();
    ConnectServices();
    CloudCallRecorder::SwitchOn();
    UseTheBackendClientInModelWorlds();
    return RUN_ALL_TESTS();
}
