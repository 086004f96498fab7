#pragma once

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace engine {

// The engine's hide flags (bit values as the engine defines them).
enum class HideFlags : std::uint32_t {
    None = 0,
    HideInHierarchy = 1,
    HideInInspector = 2,
    DontSaveInEditor = 4,
    NotEditable = 8,
    DontSaveInBuild = 16,
    DontUnloadUnusedAsset = 32,
    DontSave = 52,
    HideAndDontSave = 61,
};

constexpr HideFlags operator|(HideFlags a, HideFlags b) {
    return static_cast<HideFlags>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
constexpr HideFlags operator&(HideFlags a, HideFlags b) {
    return static_cast<HideFlags>(static_cast<std::uint32_t>(a) & static_cast<std::uint32_t>(b));
}

// Thrown when code reaches through a reference whose object the engine has destroyed.
class MissingReferenceException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace detail {
// Shared between an object and every reference to it: the object clears `alive` as it goes away, so a
// reference never has to touch freed memory to learn that.
struct Life {
    bool alive = true;
};
}  // namespace detail

class GameObject;
template <class T>
class Ref;

// Base of everything the engine manages: scene objects, their components and data assets.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    virtual const std::string& name() const { return name_; }
    virtual void SetName(std::string name) { name_ = std::move(name); }
    std::int32_t GetInstanceID() const { return instanceId_; }
    HideFlags hideFlags() const { return hideFlags_; }
    void SetHideFlags(HideFlags flags) { hideFlags_ = flags; }

    // Destroys at the end of the current frame (a scene object with its children and components).
    static void Destroy(Object* object);
    // Destroys at once; meant for tear-down and tools, as in the engine.
    static void DestroyImmediate(Object* object);
    // Moves a root scene object (or the root object of a component) to the scene that survives scene loads.
    static void DontDestroyOnLoad(Object* object);
    template <class T>
    static void Destroy(const Ref<T>& object) {
        Destroy(object.Get());
    }
    template <class T>
    static void DestroyImmediate(const Ref<T>& object) {
        DestroyImmediate(object.Get());
    }
    template <class T>
    static void DontDestroyOnLoad(const Ref<T>& object) {
        DontDestroyOnLoad(object.Get());
    }

    // The first / every component (or scene object, for T = GameObject) of type T among all loaded scenes,
    // in scene load order, then hierarchy order. Without `includeInactive` only active objects count.
    template <class T>
    static T* FindObjectOfType(bool includeInactive = false);
    template <class T>
    static std::vector<T*> FindObjectsOfType(bool includeInactive = false);

    std::shared_ptr<const detail::Life> LifeToken() const { return life_; }

protected:
    // What the engine does to destroy this object now. Data assets just stop being alive; their owner keeps
    // the memory. Scene objects and components unhook themselves and are freed.
    virtual void DestroyNow();
    void MarkDead() { life_->alive = false; }

private:
    std::shared_ptr<detail::Life> life_;
    std::string name_;
    std::int32_t instanceId_;
    HideFlags hideFlags_ = HideFlags::None;
};

// A weak reference to an engine object: it tests false and equals nullptr once the object is destroyed
// (at the moment the destruction takes effect), even though the reference itself is still held.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}  // NOLINT: a null reference converts implicitly, as in the engine
    Ref(T* object) : object_(object) {  // NOLINT: so is an object
        if (object != nullptr) {
            life_ = object->LifeToken();
        }
    }
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : object_(other.Unchecked()), life_(other.Life()) {}  // NOLINT

    // The object while it is alive, else nullptr.
    T* Get() const { return life_ && life_->alive ? object_ : nullptr; }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* object = Get();
        if (object == nullptr) {
            throw MissingReferenceException(life_ ? "The object of type '" + TypeName() + "' has been destroyed"
                                                  : "The reference of type '" + TypeName() + "' is not set");
        }
        return *object;
    }
    explicit operator bool() const { return Get() != nullptr; }

    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const T* object) const { return Get() == object; }
    template <class U>
    bool operator==(const Ref<U>& other) const {
        return Get() == other.Get();
    }

    // The pointer even after destruction: only for identity, never to reach the object.
    T* Unchecked() const { return object_; }
    const std::shared_ptr<const detail::Life>& Life() const { return life_; }

private:
    static std::string TypeName();

    T* object_ = nullptr;
    std::shared_ptr<const detail::Life> life_;
};

std::string ReadableTypeName(const std::type_info& type);

template <class T>
std::string Ref<T>::TypeName() {
    return ReadableTypeName(typeid(T));
}

}  // namespace engine
