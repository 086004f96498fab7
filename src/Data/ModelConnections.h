#pragma once

// Sets the model's answers to the questions that the helpers below it ask (see docs/architecture.md).
// Once per program; later calls do nothing.
void ConnectModel();
