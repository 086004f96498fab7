/*
 * Forwards the registration of all kinds to RegisterDataKinds.
 */
#include "GameSetup/GameKinds.h"

#include "Data/DataKinds.h"

void RegisterGameKinds() { RegisterDataKinds(); }
