#pragma once

#include <string>

#include <gtest/gtest.h>

#include "Platform/Engine/GameObject.h"
#include "Platform/Engine/TestHost.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Interaction.h"
#include "PointerDriver.h"
#include "ScreenListing.h"

namespace apptest {

// A finger's tap at the centre of the pressable button of that label, through the pointer events, and the
// frames the tap takes; waits up to `seconds` for the button to come. A failure names what the screen shows.
inline void TapAsAFinger(engine::TestHost& host, PointerDriver& pointer, const std::string& label,
                         float seconds = 0.0F) {
    ui::Button* button = ScreenListing::OfCurrentScreens().ButtonLabelled(label);
    for (float waited = 0.0F; button == nullptr && waited < seconds; waited += 1.0F / 60.0F) {
        host.Frames(1);
        button = ScreenListing::OfCurrentScreens().ButtonLabelled(label);
    }
    ASSERT_NE(button, nullptr) << label << " is not pressable:\n" << ScreenListing::OfCurrentScreens().Lines();
    pointer.Tap(ui::ScreenCenterOf(*button->gameObject()));
    for (int frame = 0; frame < 3; ++frame) {
        pointer.BeforeFrame();
        host.Frames(1);
    }
}

}  // namespace apptest
