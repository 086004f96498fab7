#pragma once

#include "Platform/Engine/Script.h"

// An empty component designers place on test objects.
class TestButton : public engine::Script {};
