#pragma once

#include <memory>
#include <utility>

#include "Platform/Engine/StaticState.h"

// Base of the plain-object managers (user data, purchases, the request queue, the logger). One slot per
// concrete type T. Constructing a T registers it, so a T made by hand replaces the registered one;
// `Instance` makes one on first use. A slot that `Instance` filled owns its object; a T made by hand is
// owned by whoever made it and leaves the slot when it is destroyed, so the slot never dangles.
// A reference from `Instance` stays valid until the instance is removed or replaced.
template <class T>
class ObjectSingleton {
public:
    static T& Instance() { return CreateInstance(); }

    // The registered instance, or nullptr; never creates one.
    static T* GetInstance() {
        Slot& slot = TheSlot();
        return slot.registered ? static_cast<T*>(slot.registered) : nullptr;
    }

    static T& CreateInstance() {
        Slot& slot = TheSlot();
        if (!slot.registered) {
            auto created = std::make_shared<T>();
            slot.owned = std::move(created);
        }
        return *static_cast<T*>(slot.registered);
    }

    // Empties the slot; the next `Instance` constructs a fresh object.
    static void RemoveInstance() {
        Slot& slot = TheSlot();
        slot.registered = nullptr;
        std::shared_ptr<T> released = std::move(slot.owned);
        // `released` goes here, after the slot is already empty, so its destructor sees a consistent slot.
    }

    ObjectSingleton(const ObjectSingleton&) = delete;
    ObjectSingleton& operator=(const ObjectSingleton&) = delete;

protected:
    ObjectSingleton() {
        Slot& slot = TheSlot();
        slot.registered = this;
        std::shared_ptr<T> replaced = std::move(slot.owned);
    }

    ~ObjectSingleton() {
        Slot& slot = TheSlot();
        if (slot.registered == this) {
            slot.registered = nullptr;
        }
    }

private:
    // `registered` is the base pointer: the derived object is not complete while the base constructor
    // runs, and the cast to T happens only on reads.
    struct Slot {
        ObjectSingleton* registered = nullptr;
        std::shared_ptr<T> owned;  // null, or the registered object when `CreateInstance` made it

        ~Slot() {
            registered = nullptr;
            owned.reset();
        }
    };

    static Slot& TheSlot() {
        static Slot slot;
        static const bool registered = engine::StaticState::Register([] { RemoveInstance(); });
        (void)registered;
        return slot;
    }
};
