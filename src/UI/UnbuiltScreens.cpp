#include "UI/UnbuiltScreens.h"

#include <utility>

#include "Platform/Engine/Debug.h"
#include "Platform/Engine/StaticState.h"

namespace {

std::vector<std::string>& Requests() {
    struct Tag;
    return engine::StaticState::Fresh<std::vector<std::string>, Tag>();
}

}  // namespace

void UnbuiltScreens::Ask(std::string request) {
    engine::Debug::Log("Not in the game yet, nothing opens: " + request);
    Requests().push_back(std::move(request));
}

const std::vector<std::string>& UnbuiltScreens::Asked() { return Requests(); }
