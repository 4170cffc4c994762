#pragma once

#include <filesystem>
#include <memory>

#include "base/Bitmap.h"
#include "base/Geometry.h"

namespace velmora {

class DrawList;
class Node;

/// Turns the canvas into pixels, with work that follows change.
/// Only `Draw` and the captures need a graphics context, which must then outlive the renderer.
class Renderer {
public:
    explicit Renderer(Node& canvas);
    ~Renderer();

    /// Whether the screen would look any different from when it was last drawn.
    bool NeedsDraw();
    /// Brings the list that the next draw takes up to date with the canvas.
    void Refresh() { CurrentList(); }
    /// Makes the next frame needed, as when the window has lost its contents.
    void Invalidate() { isStale = true; }
    void Draw();
    /// Where the graphics driver's shader binaries are kept between runs; by default they are not.
    void KeepShadersIn(const std::filesystem::path& folder);
    /// Counts the canvas as drawn, and returns what `Draw` would hand to the graphics driver.
    const DrawList& TakeFrame();

    /// Of the canvas as it is now.
    int DrawCalls();
    int QuadCount();

    Bitmap CaptureScreen();
    /// A rectangle of the screen, in pixels from the bottom left.
    Bitmap CaptureScreen(const Rect& pixels);
    /// A node's rectangle with only the node and what is below it, on a transparent ground.
    Bitmap Capture(Node& node, float pixelsPerUnit = 1);

private:
    struct State;

    const DrawList& CurrentList();

    Node& canvas;
    std::unique_ptr<State> state;
    bool isStale = true;
};

} // namespace velmora
