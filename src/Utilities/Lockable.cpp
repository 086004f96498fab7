/*
 * Lets several holders keep one shared set locked until the last of them lets go. A holder's
 * `SetLocked` calls the closures made in `CreateLockHolder`, which ask the set's veto and then
 * pass the change to `State::HolderLocked`, where the callbacks fire. The closures keep only weak
 * pointers to the state, so holders do not prolong the life of their set.
 */
#include "Utilities/Lockable.h"

#include <algorithm>
#include <utility>

LockHolder::LockHolder(Request onLock, Request onUnlock)
    : m_OnLock(std::move(onLock)), m_OnUnlock(std::move(onUnlock)) {}

// The ordinary unlock is tried first. If the holder is still locked after it, `m_OnRelease` takes
// it out regardless of the veto, since `m_Locks` would otherwise keep a dangling pointer.
LockHolder::~LockHolder() {
    SetLocked(false);
    if (m_Locked && m_OnRelease) {
        m_OnRelease(*this);
    }
}

// A missing request (after `Dispose`) refuses, so the holder stays as it is.
void LockHolder::SetLocked(bool locked) {
    if (locked == m_Locked) {
        return;
    }
    if (locked) {
        m_Locked = m_OnLock && m_OnLock(*this);
    } else {
        m_Locked = !(m_OnUnlock && m_OnUnlock(*this));
    }
}

void LockHolder::Lock(std::string_view /*place*/) { SetLocked(true); }

void LockHolder::Unlock() { SetLocked(false); }

void LockHolder::Dispose() {
    SetLocked(false);
    m_OnLock = nullptr;
    m_OnUnlock = nullptr;
}

Lockable::Lockable(Veto tryLock, Veto tryUnlock, LockedChanged onLockedChanged)
    : m_State(std::make_shared<State>(State{std::move(tryLock), std::move(tryUnlock), std::move(onLockedChanged),
                                            nullptr, nullptr, {}})) {}

Lockable::Lockable(Veto tryLock, Veto tryUnlock, Transition onLocked, Transition onUnlocked)
    : m_State(std::make_shared<State>(State{std::move(tryLock), std::move(tryUnlock), nullptr, std::move(onLocked),
                                            std::move(onUnlocked), {}})) {}

std::unique_ptr<LockHolder> Lockable::CreateLockHolder(bool preLocked) {
    const std::weak_ptr<State> set = m_State;
    auto onLock = [set](ILockHolder& holder) {
        const auto state = set.lock();
        if (!state || (state->TryLock && !state->TryLock())) {
            return false;
        }
        // The callbacks run inside this call, before `m_Locked` is assigned, so one that reads the
        // holder's `Locked` still sees the old value.
        state->HolderLocked(holder, true);
        return true;
    };
    auto onUnlock = [set](ILockHolder& holder) {
        const auto state = set.lock();
        if (!state) {
            return true;
        }
        if (state->TryUnlock && !state->TryUnlock()) {
            return false;
        }
        state->HolderLocked(holder, false);
        return true;
    };
    auto holder = std::make_unique<LockHolder>(std::move(onLock), std::move(onUnlock));
    holder->m_OnRelease = [set](ILockHolder& released) {
        if (const auto state = set.lock()) {
            state->HolderLocked(released, false);
        }
    };
    // The veto may refuse here too, so the caller can receive an unlocked holder.
    if (preLocked) {
        holder->Lock();
    }
    return holder;
}

// A callback may destroy this set; the state stays alive until the call is over.
void Lockable::HolderLocked(ILockHolder& locker, bool locked) {
    const std::shared_ptr<State> state = m_State;
    state->HolderLocked(locker, locked);
}

// Compares emptiness before and after the change, so only the first holder in and the last one out
// are reported: with A and B both locked, unlocking A stays silent and unlocking B reports free.
// Adding a listed holder or removing an absent one changes nothing.
void Lockable::State::HolderLocked(const ILockHolder& locker, bool locked) {
    const bool wasFree = m_Locks.empty();
    const auto listed = std::find(m_Locks.begin(), m_Locks.end(), &locker);
    if (locked && listed == m_Locks.end()) {
        m_Locks.push_back(&locker);
    } else if (!locked && listed != m_Locks.end()) {
        m_Locks.erase(listed);
    }
    const bool isFree = m_Locks.empty();
    if (isFree == wasFree) {
        return;
    }
    if (OnLockedChanged) {
        OnLockedChanged(!isFree);
    }
    const Transition& transition = isFree ? OnUnlocked : OnLocked;
    if (transition) {
        transition();
    }
}
