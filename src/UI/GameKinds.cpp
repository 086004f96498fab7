/*
 * Runs the data registration first, then connects the model, services and screens in turn.
 */
#include "UI/GameKinds.h"

#include "Data/DataKinds.h"
#include "Data/ModelConnections.h"
#include "GameSetup/ServiceConnections.h"
#include "UI/ScreenConnections.h"

void RegisterGameKinds() {
    RegisterDataKinds();
    ConnectModel();
    ConnectServices();
    ConnectScreens();
}
