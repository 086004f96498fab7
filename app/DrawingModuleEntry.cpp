// The drawing module's entry point: the executable looks it up by name once it has loaded the module.
#include "DrawingDirect.h"

extern "C" __attribute__((visibility("default"))) const drawing::Makers* ringword_drawing_makers() {
    static const drawing::Makers makers{&drawing::OpenWindowDirectly, &drawing::OpenScreenshotsDirectly};
    return &makers;
}
