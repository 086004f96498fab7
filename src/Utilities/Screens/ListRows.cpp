/*
 * Instantiates a row template under a parent and names the copy after it, passing on a failed
 * instantiation as nullptr.
 */
#include "Utilities/Screens/ListRows.h"

#include <string>

#include "Platform/Assets/Addressables.h"

engine::GameObject* CopyListRow(engine::GameObject& prefab, engine::Transform* parent) {
    engine::GameObject* copy = assets::Addressables::Instantiate(&prefab, parent);
    if (copy != nullptr) {
        copy->SetName(prefab.name());
    }
    return copy;
}
