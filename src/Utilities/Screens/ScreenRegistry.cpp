/*
 * Hands each screen's template table to the template builder and keeps a list of descriptors in
 * resettable static state. The list holds pointers, so a descriptor must outlive its registration.
 */
#include "Utilities/Screens/ScreenRegistry.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "Platform/Assets/TemplateBuilder.h"
#include "Platform/Engine/StaticState.h"
#include "Utilities/Screens/ScreenDesc.h"

namespace {

struct Registry {
    std::vector<const ScreenDesc*> screens;
};

}  // namespace

void ScreenRegistry::Register(const ScreenDesc& desc) {
    // The null test must come first, as the second test calls the table function.
    if (desc.table == nullptr || desc.table().address != desc.address) {
        throw std::logic_error("The screen '" + std::string(desc.address) + "' needs a table of its own address");
    }
    assets::TemplateBuilder::Register(desc.table());
    auto& screens = engine::StaticState::Fresh<Registry>().screens;
    // A replaced descriptor loses its old position: the new one goes to the end.
    std::erase_if(screens, [&desc](const ScreenDesc* held) { return held->address == desc.address; });
    screens.push_back(&desc);
}

const std::vector<const ScreenDesc*>& ScreenRegistry::Registered() {
    return engine::StaticState::Fresh<Registry>().screens;
}
