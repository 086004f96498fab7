/*
 * Reports presses, releases and pointer positions to Input and reads them back, stepping frames
 * between. Held state lasts until the release, whereas the down and up edges are gone after one
 * frame.
 */
#include "Platform/Engine/Input.h"

#include <gtest/gtest.h>

#include "Platform/Engine/TestHost.h"

namespace {

using engine::Input;
using engine::KeyCode;

class InputTest : public ::testing::Test, public engine::TestHost {};

TEST_F(InputTest, PressesAndReleasesReadAsEdgesForOneFrame) {
    struct Step {
        const char* name;
        void (*report)();
        bool held, down, up;  // as read during the next frame
    };
    const Step steps[] = {
        {"press", [] { Input::PressMouseButton(0); }, true, true, false},
        {"nothing while held", [] {}, true, false, false},
        {"press again while held", [] { Input::PressMouseButton(0); }, true, false, false},
        {"release", [] { Input::ReleaseMouseButton(0); }, false, false, true},
        {"nothing", [] {}, false, false, false},
        {"tap between frames", [] { Input::PressMouseButton(0); Input::ReleaseMouseButton(0); }, false, true, true},
    };
    // State carries over from row to row, so the order of the steps matters. Reads come before
    // Frames(1), because that call ends the edges.
    for (const Step& s : steps) {
        s.report();
        // For the tap, held is already false while both edges are true: a press and release within
        // one frame must not get lost.
        EXPECT_EQ(Input::GetMouseButton(0), s.held) << s.name;
        EXPECT_EQ(Input::GetMouseButtonDown(0), s.down) << s.name;
        EXPECT_EQ(Input::GetMouseButtonUp(0), s.up) << s.name;
        Frames(1);
    }
}

TEST_F(InputTest, TheBackKeyAndUnknownButtons) {
    Input::PressKey(KeyCode::Escape);
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Return));
    Frames(1);
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::GetKey(KeyCode::Escape));
    // Button numbers out of range are ignored when pressed and read as not held.
    Input::PressMouseButton(7);
    EXPECT_FALSE(Input::GetMouseButton(7));
    EXPECT_FALSE(Input::GetMouseButton(-1));
}

TEST_F(InputTest, PointerPositionIsKeptUntilMoved) {
    Input::SetMousePosition({12, 34});
    Frames(2);
    EXPECT_EQ(Input::mousePosition(), engine::Vector3(12, 34, 0));
}

}  // namespace
