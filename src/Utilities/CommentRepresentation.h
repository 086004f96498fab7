#pragma once

#include <string>

#include "Platform/Engine/Script.h"

// A designer's note attached to a scene object; no behaviour.
class CommentRepresentation : public engine::Script {
public:
    std::string m_Contents;
};
