#pragma once

#include "base/Geometry.h"

namespace velmora {

/// The screen's size, and the three spaces that a point can be given in. y grows upward in all of them.
///
/// Screen pixels and canvas units both count from the lower-left corner; at least the reference size is always
/// visible. World units count from the middle of the screen, which is ten of them high.
class Screen {
public:
    static constexpr Vec2 kReferenceSize{768, 1366};
    static constexpr float kWorldHeight = 10;

    static Vec2 PixelSize() { return pixelSize; }
    static Vec2 CanvasSize() { return pixelSize / ScaleFactor(); }
    /// Pixels to a canvas unit.
    static float ScaleFactor() { return std::min(pixelSize.x / kReferenceSize.x, pixelSize.y / kReferenceSize.y); }
    /// In pixels.
    static Rect SafeArea() { return safeArea; }
    static Rect CanvasSafeArea() { return {ScreenToCanvas(safeArea.min), ScreenToCanvas(safeArea.max)}; }

    static Vec2 ScreenToCanvas(Vec2 point) { return point / ScaleFactor(); }
    static Vec2 CanvasToScreen(Vec2 point) { return point * ScaleFactor(); }
    static Vec2 ScreenToWorld(Vec2 point) { return (point - pixelSize / 2) * (kWorldHeight / pixelSize.y); }
    static Vec2 WorldToScreen(Vec2 point) { return point * (pixelSize.y / kWorldHeight) + pixelSize / 2; }
    static Vec2 CanvasToWorld(Vec2 point) { return ScreenToWorld(CanvasToScreen(point)); }
    static Vec2 WorldToCanvas(Vec2 point) { return ScreenToCanvas(WorldToScreen(point)); }

private:
    friend class Engine;

    static inline Vec2 pixelSize = kReferenceSize;
    static inline Rect safeArea{{}, kReferenceSize};
};

} // namespace velmora
