/*
 * Appends each link to one shared list before logging it; the testing accessor returns that same
 * list by reference, so links opened later show up too.
 */
#include "Platform/Engine/OpenURL.h"

#include "Platform/Engine/Debug.h"
#include "Platform/Engine/StaticState.h"

namespace engine {
namespace {

std::vector<std::string>& OpenedLinks() {
    struct Tag;
    return StaticState::Fresh<std::vector<std::string>, Tag>();
}

}  // namespace

void OpenURL(std::string_view url) {
    OpenedLinks().emplace_back(url);
    Debug::Log("Opening " + std::string(url));
}

const std::vector<std::string>& OpenURLTesting::Opened() { return OpenedLinks(); }

}  // namespace engine
