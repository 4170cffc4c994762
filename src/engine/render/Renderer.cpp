/*
 * Keeps a draw list in step with the canvas and hands it to a GL renderer that is made when first
 * needed. CurrentList rebuilds the list after a change and marks the frame stale; NeedsDraw adds
 * changes of materials and screen size, and TakeFrame clears the mark. Counts and captures go
 * through CurrentList or a list of their own, so they never use up a pending frame.
 */
#include "engine/render/Renderer.h"

#include "engine/render/DrawListBuilder.h"
#include "engine/render/GoneTextures.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/render/textures/DrawnSizes.h"
#include "engine/scene/Screen.h"
#include "engine/time/Time.h"

namespace velmora {
namespace {

View ViewOf(const Rect& canvasRect, float pixelsPerUnit, Color background) {
    // Rounded to whole pixels: 10.4 units at a scale of 2 give 21.
    const Vec2 pixels = canvasRect.Size() * pixelsPerUnit;
    return {canvasRect, static_cast<int>(std::lround(pixels.x)), static_cast<int>(std::lround(pixels.y)), background,
            Time::SinceStart()};
}

View ScreenView(const Rect& pixels) {
    const Rect canvasRect{Screen::ScreenToCanvas(pixels.min), Screen::ScreenToCanvas(pixels.max)};
    return ViewOf(canvasRect, Screen::ScaleFactor(), Color::Black());
}

/// The renderer that has drawn, and so has a graphics context.
GlRenderer* drawing = nullptr;

} // namespace

// Does nothing until some renderer has made its GL side.
void GiveBackGoneTextures() {
    if (drawing) drawing->GiveBackUnused();
}

struct Renderer::State {
    GlRenderer& Gl() {
        if (gl) return *gl;
        // The folder may have been set long before this, so it is passed on as soon as the GL
        // renderer exists.
        gl.emplace().KeepShadersIn(shaderFolder);
        drawing = &*gl;
        return *gl;
    }

    Clip screen;
    DrawList list;
    DrawList previousList;
    /// The box over the whole screen that hid what was drawn before it.
    Ref<Node> ground;
    Vec2 pixelSize;
    std::optional<GlRenderer> gl;
    std::filesystem::path shaderFolder;
};

Renderer::Renderer(Node& canvas) : canvas(canvas), state(std::make_unique<State>()) {}

Renderer::~Renderer() {
    // Another renderer may have taken the pointer over since, and then it must stay.
    if (state->gl && drawing == &*state->gl) drawing = nullptr;
}

bool Renderer::NeedsDraw() {
    CurrentList();
    // `|=` does not short-circuit, so the materials are polled even when the frame is already
    // stale.
    isStale |= state->list.PollMaterials();
    // Stores the new size while comparing the old one. The canvas may not have changed, so the
    // drawn sizes are noted here too.
    if (std::exchange(state->pixelSize, Screen::PixelSize()) != Screen::PixelSize()) {
        NoteDrawnSizes(state->list, Screen::ScaleFactor());
        isStale = true;
    }
    return isStale;
}

const DrawList& Renderer::TakeFrame() {
    NeedsDraw();
    // Cleared after NeedsDraw, which would otherwise set it again for the very frame being taken.
    isStale = false;
    return state->list;
}

void Renderer::Draw() {
    state->Gl().Draw(TakeFrame(), ScreenView({{}, Screen::PixelSize()}));
}

void Renderer::KeepShadersIn(const std::filesystem::path& folder) {
    state->shaderFolder = folder;
    if (state->gl) state->gl->KeepShadersIn(folder);
}

int Renderer::DrawCalls() {
    return static_cast<int>(CurrentList().Batches().size());
}

int Renderer::QuadCount() {
    return static_cast<int>(CurrentList().Quads().size());
}

Bitmap Renderer::CaptureScreen() {
    return CaptureScreen({{}, Screen::PixelSize()});
}

Bitmap Renderer::CaptureScreen(const Rect& pixels) {
    return state->Gl().DrawToBitmap(CurrentList(), ScreenView(pixels));
}

Bitmap Renderer::Capture(Node& node, float pixelsPerUnit) {
    // A separate list leaves the screen's list and its stale mark untouched.
    DrawList list;
    DrawListBuilder builder(list, pixelsPerUnit);
    builder.AddSubtree(node, node.CanvasBounds());
    NoteDrawnSizes(list, pixelsPerUnit);
    return state->Gl().DrawToBitmap(list, ViewOf(node.CanvasBounds(), pixelsPerUnit, Color::Clear()));
}

const DrawList& Renderer::CurrentList() {
    if (canvas.changes != 0) {
        // The latest list becomes the previous one, which Refresh takes along with the list it
        // brings up to date.
        std::swap(state->list, state->previousList);
        state->screen.outline.bounds = canvas.CanvasBounds();
        DrawListBuilder::Refresh(canvas, state->screen, state->previousList, state->list, state->ground);
        // Every list counts, drawn or not, so that a picture that shrank between two draws has its levels at the next.
        NoteDrawnSizes(state->list, Screen::ScaleFactor());
        isStale = true;
    }
    return state->list;
}

} // namespace velmora
