// The developers' screenshot key in the window: F12 writes the frame the window shows as a PNG file in the
// data folder, at the screen's size.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "App/BootedGameFixture.h"
#include "App/TapFixture.h"
#include "App/VirtualDisplay.h"
#include "App/WindowFrames.h"
#include "Platform/Engine/Screen.h"
#include "PlayFab/PlayFabManager.h"
#include "WindowClient.h"

namespace {

namespace fs = std::filesystem;
using apptest::kXdotool;
using apptest::SystemLibraryLeaksIgnored;

class MakeScreenshotInTheWindowTest : public apptest::BootedGameTest {
protected:
    void SetUp() override { display_.Use(); }

    // The screenshot is found by its prefix and extension because its frame number is not known
    // here. Nothing is returned while no such file exists, which lets the test use this as its
    // waiting condition.
    std::optional<fs::path> Screenshot() const {
        for (const auto& entry : fs::directory_iterator(DataPath())) {
            if (entry.path().extension() == ".png" && entry.path().filename().string().starts_with("Lexitrain_")) {
                return entry.path();
            }
        }
        return std::nullopt;
    }

    // The width and height a PNG file's header gives; zeros for a file that is no PNG.
    static std::array<std::uint32_t, 2> PngSize(const fs::path& file) {
        // The buffer starts as zeros, so a file that is short or cannot be read leaves zeros
        // behind and fails the signature check below. 24 bytes are enough: the width starts at
        // byte 16 and the height at byte 20.
        std::array<unsigned char, 24> head{};
        std::ifstream(file, std::ios::binary).read(reinterpret_cast<char*>(head.data()), head.size());
        const std::array<unsigned char, 8> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
        if (!std::equal(signature.begin(), signature.end(), head.begin())) {
            return {0, 0};
        }
        // PNG stores its numbers with the highest byte first: the bytes 0, 0, 5, 0 make 5 * 256 =
        // 1280. Each byte is widened to unsigned before the shift, so a high first byte cannot run
        // into a sign bit.
        const auto word = [&head](std::size_t at) {
            return static_cast<std::uint32_t>(head[at]) << 24U | static_cast<std::uint32_t>(head[at + 1]) << 16U |
                   static_cast<std::uint32_t>(head[at + 2]) << 8U | static_cast<std::uint32_t>(head[at + 3]);
        };
        return {word(16), word(20)};
    }

    apptest::DisplayForTheTest display_;
};

TEST_F(MakeScreenshotInTheWindowTest, F12WritesTheWindowsPictureAsAPngInTheDataFolder) {
    [[maybe_unused]] const SystemLibraryLeaksIgnored ignored;
    ASSERT_TRUE(apptest::RunUntilTheMenuShows(*this));
    PlayFabManager::GetInstance()->CurrentServerSettings().isInternal = true;
    ASSERT_TRUE(apptest::TapTheButtonLabelled(*this, pointer_, "Settings"));
    ASSERT_TRUE(apptest::TapTheButtonLabelled(*this, pointer_, "Developer"));
    // Opening the menu once is what brings the key. The menu is closed again so that the picture
    // is taken of the game without it.
    ASSERT_TRUE(apptest::TapTheButtonLabelled(*this, pointer_, "Close"));
    WindowClient client;
    // The key press below comes from outside the process and goes to the window that has the
    // focus, so the window must have it first.
    ASSERT_TRUE(apptest::FocusTheWindow(*this, client));

    ASSERT_EQ(std::system((std::string(kXdotool) + " key F12").c_str()), 0);
    // The press arrives through the display and the file is written some frames later, so frames
    // are run until the file is there and not for a fixed number.
    apptest::WindowFramesUntil(*this, client, [this] { return Screenshot().has_value(); });
    const std::optional<fs::path> file = Screenshot();
    ASSERT_TRUE(file.has_value()) << "no screenshot in " << DataPath();
    const std::array<std::uint32_t, 2> size = PngSize(*file);
    EXPECT_EQ(size[0], static_cast<std::uint32_t>(engine::Screen::width()));
    EXPECT_EQ(size[1], static_cast<std::uint32_t>(engine::Screen::height()));
}

}  // namespace
