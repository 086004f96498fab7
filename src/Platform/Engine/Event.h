#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// A multicast callback list (the design's events). Invoking calls the handlers subscribed at the moment of
// the call, in subscription order, even when a handler subscribes or unsubscribes during the call.
// The list is copied on change, not on invoke, so raising an event allocates nothing.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Token = std::uint64_t;

    Token Subscribe(Handler handler) {
        auto next = std::make_shared<Entries>(*entries_);
        const Token token = ++lastToken_;
        next->push_back({token, std::move(handler)});
        entries_ = std::move(next);
        return token;
    }

    bool Unsubscribe(Token token) {
        auto next = std::make_shared<Entries>();
        next->reserve(entries_->size());
        bool removed = false;
        for (const auto& entry : *entries_) {
            if (!removed && entry.token == token) {
                removed = true;
                continue;
            }
            next->push_back(entry);
        }
        if (removed) {
            entries_ = std::move(next);
        }
        return removed;
    }

    void Clear() { entries_ = std::make_shared<Entries>(); }

    bool Empty() const { return entries_->empty(); }
    std::size_t Count() const { return entries_->size(); }

    void Invoke(Args... args) const {
        const std::shared_ptr<const Entries> snapshot = entries_;
        for (const auto& entry : *snapshot) {
            entry.handler(args...);
        }
    }

    void operator()(Args... args) const { Invoke(std::forward<Args>(args)...); }

private:
    struct Entry {
        Token token;
        Handler handler;
    };
    using Entries = std::vector<Entry>;

    std::shared_ptr<Entries> entries_ = std::make_shared<Entries>();
    Token lastToken_ = 0;
};

}  // namespace engine
