#pragma once

#include <string_view>

#include "Platform/Engine/TestHost.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Interaction.h"
#include "PointerDriver.h"
#include "ScreenListing.h"

namespace apptest {

// A finger's tap at the centre of the pressable button of that label on the screens shown, then half a second
// for what it opens; false when no such button is there.
inline bool TapTheButtonLabelled(engine::TestHost& host, PointerDriver& pointer, std::string_view label) {
    ui::Button* button = ScreenListing::OfCurrentScreens().ButtonLabelled(label);
    if (button == nullptr) {
        return false;
    }
    PointerDriver::EnsureEventSystem();
    pointer.Tap(ui::ScreenCenterOf(*button->gameObject()));
    for (int frame = 0; frame < 3; ++frame) {
        pointer.BeforeFrame();
        host.Frames(1);
    }
    host.Advance(0.5F);
    return true;
}

}  // namespace apptest
