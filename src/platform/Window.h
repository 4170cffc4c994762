#pragma once

#include <string>
#include <vector>

#include "base/Geometry.h"
#include "platform/InputEvent.h"

namespace velmora {

struct WindowOptions {
    std::string title = "Velmora";
    /// In points; a window that would not fit the desktop opens smaller, in the same shape.
    int width = 540;
    int height = 960;
    /// Needs no display, and is exactly `width` by `height` pixels.
    bool isOffscreen = false;
};

/// The screen, its OpenGL ES 3 context (current for as long as the window lives) and the input that comes with it.
class Window {
public:
    virtual ~Window() = default;

    virtual Vec2 PixelSize() const = 0;
    /// The part that no notch or system bar covers, in pixels from the bottom left.
    virtual Rect SafeArea() const = 0;
    /// Shows what has been drawn.
    virtual void Present() = 0;

    /// The events since the last call, oldest first.
    virtual std::vector<InputEvent> PollEvents() = 0;
    /// Sleeps until there is an event to poll, at most for that much real time.
    virtual void WaitForEvents(double seconds) = 0;

    /// Turns on text events; an input method puts its suggestions beside `field`, which is in screen pixels.
    virtual void StartTextInput(const Rect& field) = 0;
    virtual void StopTextInput() = 0;
    virtual std::string ClipboardText() const = 0;
    virtual void SetClipboardText(const std::string& text) = 0;
};

} // namespace velmora
