#pragma once

#include <coroutine>
#include <cstddef>
#include <exception>
#include <iterator>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

// A lazy sequence written as a C++20 coroutine: `co_yield` hands out one element and pauses until the
// consumer asks for the next. Nothing runs before the first `begin()`; destroying the generator releases
// its frame, and with it every source the coroutine had open. One generator is one walk: it is an input
// range whose iterators can be compared with end() and advanced, and it cannot be rewound.
//
//   engine::Generator<int> Count(int n) { for (int i = 0; i < n; ++i) co_yield i; }
//   for (int i : Count(3)) { ... }
//
// A yielded lvalue stays alive while the coroutine is paused, so it is handed out by reference without a
// copy; yield a named object rather than a braced temporary (g++ 12 mishandles the lifetime of aggregate
// temporaries across a suspension). An exception thrown in the body reaches the consumer from `begin()` or
// `++`.
template <class T>
class Generator {
public:
    using value_type = std::remove_cvref_t<T>;
    using reference = std::conditional_t<std::is_reference_v<T>, T, const value_type&>;
    using pointer = std::add_pointer_t<reference>;

    struct promise_type {
        pointer current = nullptr;
        std::exception_ptr error;

        Generator get_return_object() { return Generator(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(std::remove_reference_t<reference>& value) noexcept {
            current = std::addressof(value);
            return {};
        }
        std::suspend_always yield_value(std::remove_reference_t<reference>&& value) noexcept {
            current = std::addressof(value);
            return {};
        }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
        // Coroutines of a generator cannot co_await.
        template <class U>
        std::suspend_never await_transform(U&&) = delete;
    };

    using Handle = std::coroutine_handle<promise_type>;

    class iterator {
    public:
        using iterator_category = std::input_iterator_tag;
        using difference_type = std::ptrdiff_t;
        using value_type = Generator::value_type;
        using reference = Generator::reference;
        using pointer = Generator::pointer;

        iterator() = default;
        explicit iterator(Handle handle) : handle_(handle) {}

        reference operator*() const { return static_cast<reference>(*handle_.promise().current); }
        pointer operator->() const { return handle_.promise().current; }
        iterator& operator++() {
            Resume(handle_);
            return *this;
        }
        void operator++(int) { ++*this; }
        friend bool operator==(const iterator& it, std::default_sentinel_t) { return !it.handle_ || it.handle_.done(); }

    private:
        Handle handle_;
    };

    Generator() = default;
    Generator(Generator&& other) noexcept
        : handle_(std::exchange(other.handle_, {})), started_(std::exchange(other.started_, false)) {}
    Generator& operator=(Generator&& other) noexcept {
        if (this != &other) {
            Destroy();
            handle_ = std::exchange(other.handle_, {});
            started_ = std::exchange(other.started_, false);
        }
        return *this;
    }
    Generator(const Generator&) = delete;
    Generator& operator=(const Generator&) = delete;
    ~Generator() { Destroy(); }

    // Starts the walk; a second call continues where the walk stands.
    iterator begin() {
        if (handle_ && !started_) {
            started_ = true;
            Resume(handle_);
        }
        return iterator(handle_);
    }
    std::default_sentinel_t end() const noexcept { return {}; }

private:
    explicit Generator(Handle handle) : handle_(handle) {}

    static void Resume(Handle handle) {
        handle.resume();
        if (handle.promise().error) {
            std::rethrow_exception(std::exchange(handle.promise().error, {}));
        }
    }

    void Destroy() {
        if (handle_) {
            handle_.destroy();
            handle_ = {};
        }
    }

    Handle handle_;
    bool started_ = false;
};

}  // namespace engine
