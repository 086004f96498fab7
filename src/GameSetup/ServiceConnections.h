#pragma once

// Subscribes the services (the backend client, the analytics gateway) to what the model and the helpers
// announce, and answers the model's questions about the server (see docs/architecture.md). Once per
// program; later calls do nothing.
void ConnectServices();
