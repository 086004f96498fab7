/*
 * NaN is caught before `std::clamp`, whose comparisons would let it through.
 */
#include "Platform/UI/SlicedFilledImage.h"

#include <algorithm>
#include <cmath>

namespace ui {

void SlicedFilledImage::SetFillAmount(float amount) {
    fillAmount_ = std::isnan(amount) ? 0.0f : std::clamp(amount, 0.0f, 1.0f);
}

}  // namespace ui
