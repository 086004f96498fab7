// The game executable's drawing front ends: the drawing module (and with it SDL2, SDL2_ttf and libpng) is
// loaded from beside the executable the first time a window or a screenshot is asked for, and stays loaded.
#include <dlfcn.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <stdexcept>
#include <string>

#include "Drawing.h"

namespace drawing {
namespace {

std::filesystem::path ModulePath() {
    std::array<char, 4096> executable{};
    const ssize_t length = ::readlink("/proc/self/exe", executable.data(), executable.size() - 1);
    if (length <= 0) {
        throw std::runtime_error("the drawing module cannot be found: the executable's own path is unknown");
    }
    return std::filesystem::path(std::string(executable.data(), static_cast<std::size_t>(length))).parent_path() /
           kModuleFile;
}

const Makers& LoadedMakers() {
    static const Makers* makers = nullptr;
    if (makers != nullptr) {
        return *makers;
    }
    const std::filesystem::path path = ModulePath();
    void* module = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (module == nullptr) {
        throw std::runtime_error("the drawing module cannot be loaded: " + std::string(::dlerror()));
    }
    using Entry = const Makers* (*)();
    const auto entry = reinterpret_cast<Entry>(::dlsym(module, kModuleEntry));
    if (entry == nullptr) {
        throw std::runtime_error("the drawing module " + path.string() + " has no entry point");
    }
    makers = entry();
    return *makers;
}

}  // namespace

std::unique_ptr<FrameHost> OpenWindow() { return LoadedMakers().openWindow(); }

std::unique_ptr<Screenshots> OpenScreenshots() { return LoadedMakers().openScreenshots(); }

}  // namespace drawing
