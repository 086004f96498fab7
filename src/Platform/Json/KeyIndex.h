#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace serial::detail {

// Finds keys held elsewhere (a record's list of members, the entries of an object being parsed) by their
// text, as positions in that list: open addressing over a power-of-two table that keeps each position with
// its key's hash, so that the index copies no key, allocates nothing per key and compares a key's text only
// when the hashes agree. `keyAt(position)` gives the key at a position.
class KeyIndex {
public:
    static constexpr std::size_t kNotFound = static_cast<std::size_t>(-1);

    template <class KeyAt>
    std::size_t Find(std::string_view key, const KeyAt& keyAt) const {
        if (slots_.empty()) {
            return kNotFound;
        }
        const std::uint32_t hash = Hash(key);
        const std::size_t mask = slots_.size() - 1;
        for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
            const Slot& slot = slots_[i];
            if (slot.position == kEmpty) {
                return kNotFound;
            }
            if (slot.hash == hash && keyAt(slot.position) == key) {
                return slot.position;
            }
        }
    }

    // Adds the key at `position`, which the index does not hold yet.
    void Add(std::string_view key, std::size_t position) {
        if ((count_ + 1) * 2 > slots_.size()) {
            Grow();
        }
        Place({static_cast<std::uint32_t>(position), Hash(key)});
        ++count_;
    }

private:
    static constexpr std::uint32_t kEmpty = static_cast<std::uint32_t>(-1);

    struct Slot {
        std::uint32_t position = kEmpty;
        std::uint32_t hash = 0;
    };

    static std::uint32_t Hash(std::string_view key) {
        return static_cast<std::uint32_t>(std::hash<std::string_view>{}(key));
    }

    void Place(Slot slot) {
        const std::size_t mask = slots_.size() - 1;
        std::size_t i = slot.hash & mask;
        while (slots_[i].position != kEmpty) {
            i = (i + 1) & mask;
        }
        slots_[i] = slot;
    }

    void Grow() {
        std::vector<Slot> old = std::move(slots_);
        slots_.assign(old.empty() ? 16 : old.size() * 2, Slot{});
        for (const Slot& slot : old) {
            if (slot.position != kEmpty) {
                Place(slot);
            }
        }
    }

    std::vector<Slot> slots_;
    std::size_t count_ = 0;
};

}  // namespace serial::detail
