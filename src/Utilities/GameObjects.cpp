#include "Utilities/GameObjects.h"

#include "Platform/UI/Graphic.h"

namespace {

constexpr const char* kEngineDefaultName = "New Game Object";

// An absent object is the caller's error: it raises engine::MissingReferenceException.
template <class T>
T& Alive(T* object) {
    return *engine::Ref<T>(object);
}

}  // namespace

engine::GameObject* GameObjects::New() { return engine::GameObject::Create(kEngineDefaultName); }

engine::GameObject* GameObjects::New(std::string name) { return engine::GameObject::Create(std::move(name)); }

void GameObjects::Destroy(engine::Object* o) {
    if (engine::GameObject* object = ToGameObject(o)) {
        engine::Object::Destroy(object);
    }
}

engine::Vector2 GameObjects::SetSize(ui::RectTransform* self, engine::Vector2 size) {
    return SetSize(self, size.x, size.y);
}

engine::Vector2 GameObjects::SetSize(ui::RectTransform* self, float w, float h) {
    ui::RectTransform& rect = Alive(self);
    rect.SetSizeWithCurrentAnchors(ui::RectTransform::Axis::Horizontal, w);
    rect.SetSizeWithCurrentAnchors(ui::RectTransform::Axis::Vertical, h);
    return rect.rect().size();
}

engine::Vector2 GameObjects::SetSize(ui::Graphic* self, engine::Vector2 size) { return SetSize(self, size.x, size.y); }

engine::Vector2 GameObjects::SetSize(ui::Graphic* self, float w, float h) {
    return SetSize(Alive(self).rectTransform(), w, h);
}

std::string GameObjects::ShortTypeName(const std::type_info& type) {
    std::string name = engine::ReadableTypeName(type);
    const std::size_t angle = name.find('<');
    const std::size_t separator = name.rfind("::", angle);
    return separator == std::string::npos ? name : name.substr(separator + 2);
}

engine::GameObject* GameObjects::ToGameObject(engine::Object* o) {
    const engine::Ref<engine::Object> alive(o);
    if (!alive) {
        return nullptr;
    }
    if (auto* object = dynamic_cast<engine::GameObject*>(o)) {
        return object;
    }
    if (auto* component = dynamic_cast<engine::Component*>(o)) {
        return component->gameObject();
    }
    return nullptr;
}

engine::GameObject* GameObjects::ToGameObjectOrThrow(const engine::Ref<engine::Object>& o) {
    engine::GameObject* object = ToGameObject(o.Get());
    if (object == nullptr) {
        throw engine::MissingReferenceException(o.Life() ? "The object has been destroyed or is no scene object"
                                                         : "The object is not set");
    }
    return object;
}
