#pragma once

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "Platform/Tween/Library.h"
#include "Platform/Tween/Tween.h"

namespace tween {

// How a value kind is interpolated. Any kind with +, - and * float works; whole numbers round to nearest.
template <class T>
T Lerp(const T& from, const T& to, float ratio) {
    if constexpr (std::is_integral_v<T>) {
        return static_cast<T>(std::lround(static_cast<double>(from) +
                                          static_cast<double>(to - from) * static_cast<double>(ratio)));
    } else {
        return from + (to - from) * ratio;
    }
}

// A tween of one value from its start (read through the getter at the first step) to an end value, written
// through the setter at every step.
template <class T>
class Tweener final : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;

    float Duration() const override { return duration_; }

    // The end value is an offset from the start value.
    Tweener& SetRelative(bool relative = true) {
        relative_ = relative;
        return *this;
    }

    // The end value is worked out from the start value and the given end, once the start is read.
    Tweener& SetEndResolver(std::function<T(const T& start, const T& givenEnd)> resolver) {
        endResolver_ = std::move(resolver);
        return *this;
    }

    // What the tween reads and writes; called once, by the factory that made it.
    void Setup(Getter getter, Setter setter, T end, float duration) {
        getter_ = std::move(getter);
        setter_ = std::move(setter);
        end_ = end;
        givenEnd_ = end;
        duration_ = std::max(duration, 0.0F);
    }

    // A new end value, for a tween kept to be replayed; it applies from the next start.
    Tweener& SetEndValue(T end) {
        end_ = end;
        givenEnd_ = end;
        return *this;
    }

    const T& StartValue() const { return start_; }
    const T& EndValue() const { return end_; }

private:
    template <class U>
    friend std::shared_ptr<U> MakeTween(bool isSequence);

    Tweener() = default;

    void Startup() override {
        start_ = getter_();
        if (relative_) {
            end_ = start_ + givenEnd_;
        } else if (endResolver_) {
            end_ = endResolver_(start_, givenEnd_);
        } else {
            // A replayed incremental loop starts again from the end it was given.
            end_ = givenEnd_;
        }
        firstStart_ = start_;
        firstEnd_ = end_;
    }

    void Apply(float /*from*/, float to, bool /*includeFrom*/, bool /*callbacks*/) override {
        setter_(Lerp(start_, end_, EasedRatio(to)));
    }

    void BeginPass(bool /*callbacks*/) override {
        if (GetLoopType() == LoopType::Incremental) {
            const T change = end_ - start_;
            start_ = end_;
            end_ = end_ + change;
        }
    }

    void OnRewind() override {
        start_ = firstStart_;
        end_ = firstEnd_;
    }

    // Letting go of the callbacks (the getter and setter among them) is part of the reset.
    void ResetForReuse() override {
        Tween::ResetForReuse();
        relative_ = false;
    }

    void ReleaseCallbacks() override {
        Tween::ReleaseCallbacks();
        getter_ = nullptr;
        setter_ = nullptr;
        endResolver_ = nullptr;
    }

    void Recycle(std::shared_ptr<Tween> self) override {
        ResetForReuse();
        Library::Pool<Tweener>().push_back(std::static_pointer_cast<Tweener>(std::move(self)));
    }

    Getter getter_;
    Setter setter_;
    std::function<T(const T&, const T&)> endResolver_;
    T start_{};
    T end_{};
    T givenEnd_{};
    T firstStart_{};
    T firstEnd_{};
    float duration_ = 0.0F;
    bool relative_ = false;
};

template <class T>
using TweenerPtr = std::shared_ptr<Tweener<T>>;

// Sets the tween's target and hands the tween back, for factories that return it.
template <class T>
std::shared_ptr<T> WithTarget(std::shared_ptr<T> tween, Target target) {
    tween->SetTarget(std::move(target));
    return tween;
}

// A tween of a value from what `getter` reads at the first step to `end` over `duration` seconds.
template <class T>
TweenerPtr<T> To(typename Tweener<T>::Getter getter, typename Tweener<T>::Setter setter, T end, float duration) {
    auto tween = MakeTween<Tweener<T>>(false);
    tween->Setup(std::move(getter), std::move(setter), end, duration);
    return tween;
}

}  // namespace tween
