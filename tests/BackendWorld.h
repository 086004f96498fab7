#pragma once

// Where the backend client is linked, the model's test worlds are the backend client's own (Data/ModelWorld.h).
void UseTheBackendClientInModelWorlds();
