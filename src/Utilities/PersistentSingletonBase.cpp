/*
 * Applies the keep-alive setting to the whole game object, not just this component.
 */
#include "Utilities/PersistentSingletonBase.h"

#include "Platform/Engine/Application.h"

void PersistentSingletonBase::CheckDestroyOnLoad() {
    if (m_dontDestroyOnLoad && engine::Application::isPlaying()) {
        engine::Object::DontDestroyOnLoad(gameObject());
    }
}
