#pragma once

#include <string>
#include <vector>

namespace engine {

// The engine's screenshots. The game asks for one; the front end that draws the frame writes it as a PNG file
// after the frame, and one that draws no picture says so.
class ScreenCapture {
public:
    struct Request {
        std::string path;
        // The picture's size in screen sizes, 1 or more.
        int superSize = 1;
    };

    // A relative `path` lies in the persistent data folder. A super size below 1 is taken as 1.
    static void CaptureScreenshot(const std::string& path, int superSize = 1);
    // The screenshots asked for since the last call, oldest first; the front end takes them once.
    static std::vector<Request> TakeRequests();
};

}  // namespace engine
