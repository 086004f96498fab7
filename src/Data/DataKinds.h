#pragma once

// Registers every "Class"-named kind of the model's records (conditions, drop tables, soft-currency
// modifiers and their definitions, player tasks), so that saved data and configuration naming them can be
// read. Start-up and the test programs call it before reading anything; calling it again does nothing.
void RegisterDataKinds();
