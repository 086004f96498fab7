#pragma once

namespace ui {

class RectTransform;

// A component that sizes or arranges rectangles (a layout group, a size fitter) when its layout is rebuilt.
class LayoutController {
public:
    virtual ~LayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

class LayoutRebuilder {
public:
    // Brings the layout of `rect` and everything below it up to date now: the labels regenerate their
    // layouts and the layout controllers run, children before their parents, horizontal before vertical.
    static void ForceRebuildLayoutImmediate(RectTransform& rect);
};

}  // namespace ui
