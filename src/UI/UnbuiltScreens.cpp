/*
 * Keeps two lists in resettable static state: the requests made through Ask, repeats included, and
 * the distinct screen names passed to Showing.
 */
#include "UI/UnbuiltScreens.h"

#include <algorithm>
#include <utility>

#include "Platform/Engine/Debug.h"
#include "Platform/Engine/StaticState.h"

namespace {

// The local Tag gives this list its own slot, apart from others of the same type.
std::vector<std::string>& Requests() {
    struct Tag;
    return engine::StaticState::Fresh<std::vector<std::string>, Tag>();
}

std::vector<std::string_view>& ShowingQuestions() {
    struct Tag;
    return engine::StaticState::Fresh<std::vector<std::string_view>, Tag>();
}

}  // namespace

void UnbuiltScreens::Ask(std::string request) {
    engine::Debug::Log("Not in the game yet, nothing opens: " + request);
    Requests().push_back(std::move(request));
}

const std::vector<std::string>& UnbuiltScreens::Asked() { return Requests(); }

// The view is stored without copying its characters, so they must outlive the list.
bool UnbuiltScreens::Showing(std::string_view screen) {
    std::vector<std::string_view>& asked = ShowingQuestions();
    if (std::find(asked.begin(), asked.end(), screen) == asked.end()) {
        asked.push_back(screen);
    }
    return false;
}

const std::vector<std::string_view>& UnbuiltScreens::AskedWhetherShowing() { return ShowingQuestions(); }
