/*
 * Drives a routine to its end on the calling thread, with an explicit stack instead of recursion.
 * The top level is stepped until it ends, and what it yields becomes a new top level, is waited
 * for on the spot or is passed over. A level resumes once those above it have ended.
 */
#include "Utilities/Linq.h"

#include <list>
#include <thread>
#include <type_traits>
#include <variant>
#include <vector>

namespace {

// One level of the walk: a routine or a shared enumerator, stepped in place.
struct Level {
    engine::Routine* routine = nullptr;
    engine::Enumerator* enumerator = nullptr;

    bool MoveNext() const { return routine != nullptr ? routine->MoveNext() : enumerator->MoveNext(); }
    engine::Yielded Current() const { return routine != nullptr ? routine->Current() : enumerator->Current(); }
};

}  // namespace

void Linq::Await(engine::Routine source) {
    // A list, because levels point into it and its elements keep their addresses while others are
    // added or removed.
    std::list<engine::Routine> nested;  // routines yielded along the way, owned here until they end
    std::vector<Level> stack{Level{&source, nullptr}};
    while (!stack.empty()) {
        // A copy, since a push below may reallocate the stack.
        const Level top = stack.back();
        if (!top.MoveNext()) {
            // Levels end in reverse order of opening, so the last nested routine is the one that
            // ended; the source and shared enumerators are never stored there.
            if (top.routine != nullptr && top.routine != &source) {
                nested.pop_back();
            }
            stack.pop_back();
            continue;
        }
        std::visit(
            [&](const auto& yielded) {
                using Y = std::decay_t<decltype(yielded)>;
                if constexpr (std::is_same_v<Y, engine::Routine*>) {
                    nested.push_back(std::move(*yielded));
                    stack.push_back(Level{&nested.back(), nullptr});
                } else if constexpr (std::is_same_v<Y, engine::Enumerator*>) {
                    stack.push_back(Level{nullptr, yielded});
                } else if constexpr (std::is_same_v<Y, std::shared_ptr<engine::AsyncOperation>>) {
                    while (yielded && !yielded->isDone()) {
                        std::this_thread::yield();
                    }
                } else if constexpr (std::is_same_v<Y, engine::Task>) {
                    while (!yielded.IsCompleted()) {
                        std::this_thread::yield();
                    }
                }
                // Frame and timed waits pass at once.
            },
            top.Current());
    }
}
