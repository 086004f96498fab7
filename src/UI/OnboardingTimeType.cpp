/*
 * Plays a countdown that repeats for as long as the object is enabled. Awake finds the bar and
 * label by child name and fixes the length, then OnEnable starts the coroutine that updates both
 * each frame.
 */
#include "UI/OnboardingTimeType.h"

#include <algorithm>
#include <cmath>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Time.h"
#include "Platform/Engine/Transform.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Utilities/Strings.h"

void OnboardingTimeType::Awake() {
    if (engine::Transform* child = transform()->Find("filler")) {
        filler = child->gameObject()->GetComponent<ui::RectTransform>();
    }
    if (engine::Transform* child = transform()->Find("label")) {
        label = child->gameObject()->GetComponent<ui::Text>();
    }
    if (filler) {
        fillerBaseSize = filler->sizeDelta();
    }
    // By default 30 + 1 = 31. The label rounds down, so it opens at 30 and gives each number a
    // full second, 0 included.
    countDownMod = countdown + countDownMod;
}

void OnboardingTimeType::OnEnable() {
    // The flag prevents a second coroutine; OnDisable clears it so that the next enable can start
    // one.
    if (!isCounting) {
        StartCoroutine(CountDown());
    }
}

engine::Routine OnboardingTimeType::CountDown() {
    while (isActiveAndEnabled()) {
        isCounting = true;
        const float length = static_cast<float>(countDownMod);
        float timer = length;
        while (true) {
            timer = std::clamp(timer - engine::Time::deltaTime(), 0.0f, length);
            if (label) {
                label->SetText(Strings::ToNumberString(static_cast<std::int64_t>(std::floor(timer))));
            }
            if (filler && length > 0) {
                // Scaled from the authored width, so rounding never builds up: 15.5 s left of 31
                // gives half of it.
                filler->SetSizeDelta({fillerBaseSize.x * timer / length, filler->sizeDelta().y});
            }
            if (timer <= 0) {
                break;
            }
            co_yield nullptr;
        }
        isCounting = false;
        // A frame at zero before the next countdown starts.
        co_yield nullptr;
    }
}
