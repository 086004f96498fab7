#include "WindowClient.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>

#include "FrontEndFixture.h"
#include "GameLoop.h"
#include "VirtualDisplay.h"
#include "Platform/Engine/Application.h"
#include "Platform/Engine/Input.h"
#include "Platform/Engine/Screen.h"

namespace {

using apptest::FirstLineOf;
using apptest::kXdotool;
using apptest::SystemLibraryLeaksIgnored;

// Frames to wait for the X server to deliver an event; far more than it needs.
constexpr int kFramesForTheEvents = 500;
constexpr int kSettlingFrames = 5;

class WindowClientTest : public apptest::FrontEndTest {
protected:
    void SetUp() override { display_.Use(); }

    // Runs frames, a little apart so that the X server's events come in, until `done` (at most
    // kFramesForTheEvents).
    void FramesUntil(WindowClient& client, const std::function<bool()>& done) {
        for (int frame = 0; frame < kFramesForTheEvents && !done(); ++frame) {
            Frame(client);
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

    void Frame(WindowClient& client) {
        client.BeforeFrame();
        Frames(1);
        client.AfterFrame();
    }

    apptest::DisplayForTheTest display_;
};

TEST_F(WindowClientTest, ARealClickPressesTheButtonUnderItAndEscapeIsTheBackKey) {
    [[maybe_unused]] const SystemLibraryLeaksIgnored ignored;
    WindowClient client;
    Frame(client);
    const std::string window = FirstLineOf(std::string(kXdotool) + " search --sync --name '^ringword$'");
    ASSERT_FALSE(window.empty());

    const engine::Vector2 button = ui::ScreenCenterOf(*play_->gameObject());
    const int x = static_cast<int>(button.x * client.windowScale());
    const int y = static_cast<int>((static_cast<float>(engine::Screen::height()) - button.y) * client.windowScale());
    const std::string move = std::string(kXdotool) + " mousemove --window " + window + " " + std::to_string(x) +
                             " " + std::to_string(y);
    ASSERT_EQ(std::system(move.c_str()), 0);
    // The pointer entering the window gives it the focus, and the window takes no click that comes within
    // a few milliseconds of the focus: the click goes once the engine has seen the pointer arrive.
    FramesUntil(client, [&] { return engine::Vector2(engine::Input::mousePosition()).x > 0; });
    FramesUntil(client, [frames = 0]() mutable { return ++frames > kSettlingFrames; });
    ASSERT_EQ(std::system((std::string(kXdotool) + " click 1").c_str()), 0);
    FramesUntil(client, [&] { return clicks_ > 0; });
    EXPECT_EQ(clicks_, 1);

    ASSERT_EQ(std::system((std::string(kXdotool) + " key Escape").c_str()), 0);
    // The window lets one key change through a frame, so the key held after a frame is the press that frame saw.
    FramesUntil(client, [] { return engine::Input::GetKey(engine::KeyCode::Escape); });
    EXPECT_TRUE(engine::Input::GetKey(engine::KeyCode::Escape)) << "Escape is the back key";
}

// The desktop's close button: SDL hands the window its quit, and the game is asked to quit until it takes it
// (here it refuses the first asks, as while backend calls are still queued).
TEST_F(WindowClientTest, ClosingTheWindowAsksTheGameToQuitUntilItTakesIt) {
    [[maybe_unused]] const SystemLibraryLeaksIgnored ignored;
    int asked = 0;
    int quitting = 0;
    engine::Application::AddWantsToQuit([&asked] { return ++asked > 3; });
    engine::Application::quitting().Subscribe([&quitting] { ++quitting; });
    WindowClient client;
    SDL_Event close{};
    close.type = SDL_QUIT;
    ASSERT_EQ(SDL_PushEvent(&close), 1);

    EXPECT_LT(GameLoop::Run({.frames = 100, .pacer = nullptr, .host = &client}), 100);
    EXPECT_EQ(asked, 4);
    EXPECT_EQ(quitting, 1);
}

SDL_Event KeyDown(SDL_Keycode key, Uint16 modifiers = KMOD_NONE, Uint8 repeat = 0) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    event.key.keysym.mod = modifiers;
    event.key.repeat = repeat;
    return event;
}

TEST_F(WindowClientTest, LettersAndTheEditingKeysAreTypedTextAndEscapeStaysTheBackKey) {
    [[maybe_unused]] const SystemLibraryLeaksIgnored ignored;
    render::Window window;
    for (SDL_Event key : {KeyDown(SDLK_s), KeyDown(SDLK_e, KMOD_LSHIFT), KeyDown(SDLK_c, KMOD_LCTRL),
                          KeyDown(SDLK_e, KMOD_NONE, 1), KeyDown(SDLK_1), KeyDown(SDLK_BACKSPACE), KeyDown(SDLK_SPACE),
                          KeyDown(SDLK_RETURN), KeyDown(SDLK_KP_ENTER), KeyDown(SDLK_ESCAPE)}) {
        ASSERT_EQ(SDL_PushEvent(&key), 1);
    }
    window.PumpEvents(true);
    EXPECT_EQ(window.TakeTyped(), "se\b \n\n") << "Ctrl+C, a held key's repeat and a digit type nothing";
    EXPECT_EQ(window.TakeTyped(), "");
    EXPECT_TRUE(engine::Input::GetKey(engine::KeyCode::Escape));
}

// While the front end traces a typed word, the player's mouse does not pull the pointer away; its events come
// once the pointer is free, keys typed meanwhile are not held back.
TEST_F(WindowClientTest, TheMousesEventsWaitWhileThePointerIsNotFree) {
    [[maybe_unused]] const SystemLibraryLeaksIgnored ignored;
    render::Window window;
    engine::Input::SetMousePosition({1.0f, 1.0f});
    SDL_Event motion{};
    motion.type = SDL_MOUSEMOTION;
    motion.motion.x = 100;
    motion.motion.y = 100;
    SDL_Event key = KeyDown(SDLK_a);
    ASSERT_EQ(SDL_PushEvent(&motion), 1);
    ASSERT_EQ(SDL_PushEvent(&key), 1);

    window.PumpEvents(false);
    EXPECT_EQ(engine::Vector2(engine::Input::mousePosition()).x, 1.0f);
    EXPECT_EQ(window.TakeTyped(), "a");

    // The X server's own pointer events (the pointer entering the window) may follow, so only the move is
    // certain, not where it ends.
    window.PumpEvents(true);
    EXPECT_NE(engine::Vector2(engine::Input::mousePosition()).x, 1.0f);
}

}  // namespace
