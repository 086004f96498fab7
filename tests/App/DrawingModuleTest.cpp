// The game executable loads the drawing libraries only for what draws, and libcurl only to talk HTTP: a run on
// the embedded backend without a window or a screenshot loads neither, and a screenshot loads the drawing module
// from beside the executable and writes its picture.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "Platform/Engine/TestHost.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

class DrawingModuleTest : public ::testing::Test, protected engine::TestHost {
protected:
    // The executable's output (standard output and error) and the dynamic loader's list of the libraries it
    // loaded, over a data folder of its own and the embedded backend.
    std::string Run(const std::string& arguments) {
        const std::string command = "LD_DEBUG=libs RINGWORD_DATA='" + (DataPath() / "game").string() +
                                    "' RINGWORD_BACKEND= DISPLAY= WAYLAND_DISPLAY= '" RINGWORD_EXECUTABLE "' " +
                                    arguments + " 2>&1";
        std::string output;
        if (std::FILE* pipe = ::popen(command.c_str(), "r")) {
            char buffer[4096];
            for (std::size_t read; (read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
                output.append(buffer, read);
            }
            status_ = ::pclose(pipe);
        }
        return output;
    }

    int status_ = -1;
};

TEST_F(DrawingModuleTest, AHeadlessRunAndTheHelpLoadNeitherTheDrawingLibrariesNorLibcurl) {
    for (const char* arguments : {"--help", "--frames 30"}) {
        const std::string output = Run(arguments);
        EXPECT_EQ(status_, 0) << arguments << "\n" << output;
        EXPECT_THAT(output, HasSubstr("calling init:")) << "the loader's list is read";
        EXPECT_THAT(output, Not(HasSubstr("libSDL2"))) << arguments;
        EXPECT_THAT(output, Not(HasSubstr("libpng"))) << arguments;
        EXPECT_THAT(output, Not(HasSubstr("ringword-drawing"))) << arguments;
        EXPECT_THAT(output, Not(HasSubstr("libcurl"))) << arguments;
    }
}

// After a number of frames, or without one once the first screen after boot holds still (a wait that fails
// exits non-zero).
TEST_F(DrawingModuleTest, AScreenshotLoadsTheDrawingModuleAndWritesThePicture) {
    for (const char* frames : {" --frames 90", ""}) {
        SCOPED_TRACE(frames);
        const std::filesystem::path picture = DataPath() / "level.png";
        std::filesystem::remove(picture);
        const std::string output = Run("--screenshot '" + picture.string() + "'" + frames);
        EXPECT_EQ(status_, 0) << output;
        EXPECT_THAT(output, HasSubstr("ringword-drawing.so"));
        EXPECT_THAT(output, HasSubstr("libSDL2"));
        std::ifstream file(picture, std::ios::binary);
        std::string signature(8, '\0');
        file.read(signature.data(), 8);
        EXPECT_EQ(signature, "\x89PNG\r\n\x1a\n");
    }
}

}  // namespace
