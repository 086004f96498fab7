#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

// Anything that can hold a lock set; the set knows its holders only by identity.
class ILockHolder {
public:
    virtual ~ILockHolder() = default;
};

// One independent reason to hold a lock set. Setting `Locked` asks the set and keeps what it grants.
// Destroying a holder releases it, so a holder that goes out of use while locked frees its set.
class LockHolder : public ILockHolder {
public:
    // Asks for the change for this holder; true when it was made.
    using Request = std::function<bool(ILockHolder&)>;

    LockHolder(Request onLock, Request onUnlock);
    ~LockHolder() override;

    // A lock set refers to its holders, so a holder keeps its identity for life.
    LockHolder(const LockHolder&) = delete;
    LockHolder& operator=(const LockHolder&) = delete;

    bool Locked() const { return m_Locked; }
    void SetLocked(bool locked);

    void Lock(std::string_view place = {});
    void Unlock();
    // Unlocks, then drops both requests: the holder neither holds nor can take its set afterwards.
    void Dispose();

private:
    friend class Lockable;
    using Release = std::function<void(ILockHolder&)>;

    Request m_OnLock;
    Request m_OnUnlock;
    // Leaves the set without asking, for a holder that is destroyed while its set refuses the unlock: a
    // holder that no longer exists can never unlock later, so keeping it would lock the set for good.
    Release m_OnRelease;
    bool m_Locked = false;
};

// A lock set, locked while at least one holder holds it. It reports only the transitions between free
// and locked. The vetoes may refuse a lock or an unlock.
//
// Holders may outlive their set: a holder of a destroyed set can no longer lock, and unlocks freely.
class Lockable {
public:
    using Veto = std::function<bool()>;
    using LockedChanged = std::function<void(bool)>;
    using Transition = std::function<void()>;

    Lockable(Veto tryLock, Veto tryUnlock, LockedChanged onLockedChanged);
    Lockable(Veto tryLock, Veto tryUnlock, Transition onLocked, Transition onUnlocked);

    Lockable(const Lockable&) = delete;
    Lockable& operator=(const Lockable&) = delete;

    std::unique_ptr<LockHolder> CreateLockHolder(bool preLocked);

    // Adds or removes the holder; calls the callbacks when the set turned locked or free.
    void HolderLocked(ILockHolder& locker, bool locked);

private:
    // Shared with the holders (weakly), so that they can tell when the set is gone.
    struct State {
        Veto TryLock;
        Veto TryUnlock;
        LockedChanged OnLockedChanged;
        Transition OnLocked;
        Transition OnUnlocked;
        std::vector<const ILockHolder*> m_Locks;

        void HolderLocked(const ILockHolder& locker, bool locked);
    };

    std::shared_ptr<State> m_State;
};
