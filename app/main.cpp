#include <CLI/CLI.hpp>

int main(int argc, char** argv) {
    CLI::App app{"ringword: the word-puzzle train journey"};
    int frames = -1;
    app.add_option("--frames", frames, "stop after this many frames (default: run until the game quits)");
    CLI11_PARSE(app, argc, argv);
    return 0;
}
