#pragma once

#include <cstdint>

// A saved section's dirty flag and the count of the changes that set it. A backend call notes the count when
// it gathers the section; once the backend has accepted the call, the section is clean only if the count is
// still the one noted (a change made while the call was on its way travels with a later call).
class DirtyMark {
public:
    void Set() {
        dirty_ = true;
        ++changes_;
    }
    void Clear() { dirty_ = false; }
    void Assign(bool dirty) { dirty ? Set() : Clear(); }
    bool IsSet() const { return dirty_; }
    std::uint64_t Changes() const { return changes_; }

private:
    bool dirty_ = false;
    std::uint64_t changes_ = 0;
};
