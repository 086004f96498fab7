/*
 * Shows a smoothed frame time as one line of text: Start builds the label and Update moves the
 * average and rewrites the words. Both go through Caption, and deltaTime carries the average
 * between frames.
 */
#ifndef RINGWORD_DEVELOPER_BUILD
#error "The developer menu belongs to developer builds only"
#endif

#include "Developer/FPSDisplay.h"

#include <fmt/format.h>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/Screen.h"
#include "Platform/Engine/Time.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Utilities/Screens/ScreenLayout.h"

namespace {

constexpr float kSmoothing = 0.1F;

}  // namespace

std::string FPSDisplay::Caption(float seconds) {
    // The test keeps a frame time of 0 from being a divisor; 0.02 gives "20.0 ms (50 fps)".
    return fmt::format("{:.1f} ms ({:.0f} fps)", seconds * 1000.0F, seconds > 0.0F ? 1.0F / seconds : 0.0F);
}

void FPSDisplay::Start() {
    engine::GameObject* line = engine::GameObject::Create("FrameTime");
    auto* rect = line->AddComponent<ui::RectTransform>();
    rect->SetParent(transform(), false);
    const auto height = static_cast<float>(engine::Screen::height()) * 2.0F / 100.0F;
    // The whole width of the screen, along its top edge.
    rect->SetAnchorMin({0.0F, 1.0F});
    rect->SetAnchorMax({1.0F, 1.0F});
    rect->SetPivot({0.5F, 1.0F});
    rect->SetSizeDelta({0.0F, height});
    rect->SetAnchoredPosition({0.0F, 0.0F});
    m_Label = line->AddComponent<ui::Text>();
    layout::Write(*m_Label, Caption(deltaTime), height, engine::Color::white());
    m_Label->SetHorizontalAlignment(ui::Text::HorizontalAlignment::Left);
    m_Label->SetVerticalAlignment(ui::Text::VerticalAlignment::Top);
}

void FPSDisplay::Update() {
    // From 0.016, one slow frame of 0.056 moves the average to only 0.020. Starting from 0, it
    // needs about 22 equal frames to reach nine tenths of their time.
    deltaTime += (engine::Time::unscaledDeltaTime() - deltaTime) * kSmoothing;
    if (m_Label) {
        m_Label->SetText(Caption(deltaTime));
    }
}
