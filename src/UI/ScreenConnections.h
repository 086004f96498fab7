#pragma once

// Subscribes the screens to what the layers below announce and answers their questions about what is on
// screen (see docs/architecture.md). Once per program; later calls do nothing.
void ConnectScreens();
