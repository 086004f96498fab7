#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <ranges>
#include <stdexcept>

#include "Platform/Engine/Math.h"
#include "Platform/Engine/Random.h"
#include "Platform/Engine/SeededRandom.h"

// Random numbers from the engine's shared generator, points on a circle, and weighted picks.
class Rnd {
public:
    // A uniform float in [0, maxInclusive].
    static float Next(float maxInclusive) { return engine::Random::Range(0.0f, maxInclusive); }
    // A uniform integer in [0, maxExclusive); 0 when maxExclusive is 0.
    static std::int32_t Next(std::int32_t maxExclusive) { return engine::Random::Range(0, maxExclusive); }

    // A point on the circle of `radius` (not inside it).
    static engine::Vector2 Circle(float radius) { return OnCircle(radius); }
    // A point on a circle whose radius is drawn from [minRadius, maxRadius].
    static engine::Vector2 Circle(float minRadius, float maxRadius) {
        return OnCircle(engine::Random::Range(minRadius, maxRadius));
    }

    // A pick weighted by integer weights: w = Next(total), then the first item at which w minus the
    // weights so far turns negative. An item of weight 0 is never picked; no positive weight at all throws
    // std::out_of_range. The collection is walked twice and must give the same items both times.
    template <std::ranges::forward_range Range, class Weighing>
        requires std::is_integral_v<std::invoke_result_t<Weighing&, std::ranges::range_reference_t<Range>>>
    static auto Random(const Range& collection, Weighing weighing) {
        std::int64_t total = 0;
        for (auto&& item : collection) {
            total += weighing(item);
        }
        if (total > std::numeric_limits<std::int32_t>::max()) {
            throw std::overflow_error("Rnd::Random: the weights add up beyond 32 bits");
        }
        std::int64_t w = total > 0 ? Next(static_cast<std::int32_t>(total)) : 0;
        for (auto&& item : collection) {
            w -= weighing(item);
            if (w < 0) {
                return std::ranges::range_value_t<Range>(item);
            }
        }
        throw std::out_of_range("Rnd::Random: no item has a positive weight");
    }

    // A pick weighted by float weights with the caller's generator: w = rng.NextDouble() * total (the sum
    // of the positive weights), then the first item of positive weight at which w minus the weights so far reaches 0 or below. Items of weight 0
    // or less are never picked, even for a draw of exactly 0; a remainder left by float rounding after the
    // last item falls to the last item of positive weight. No positive weight at all throws
    // std::out_of_range.
    template <std::ranges::forward_range Range, class Weighing>
        requires std::is_floating_point_v<std::invoke_result_t<Weighing&, std::ranges::range_reference_t<Range>>>
    static auto Random(const Range& collection, engine::SeededRandom& rng, Weighing weighing) {
        float total = 0.0f;
        for (auto&& item : collection) {
            const auto weight = static_cast<float>(weighing(item));
            total += weight > 0.0f ? weight : 0.0f;
        }
        double w = rng.NextDouble() * static_cast<double>(total);
        auto last = std::ranges::end(collection);
        for (auto it = std::ranges::begin(collection); it != std::ranges::end(collection); ++it) {
            const double weight = static_cast<double>(weighing(*it));
            if (weight <= 0.0) {
                continue;
            }
            w -= weight;
            last = it;
            if (w <= 0.0) {
                return std::ranges::range_value_t<Range>(*it);
            }
        }
        if (last == std::ranges::end(collection)) {
            throw std::out_of_range("Rnd::Random: no item has a positive weight");
        }
        return std::ranges::range_value_t<Range>(*last);
    }

private:
    static engine::Vector2 OnCircle(float radius) {
        const float theta = 2.0f * std::numbers::pi_v<float> * engine::Random::value();
        return engine::Vector2(std::sin(theta), std::cos(theta)) * radius;
    }
};
