/*
 * A linear fill is cut from a rectangle and a swept one from the mesh, and each function passes
 * over the other's case.
 */
#include "engine/ui/graphics/FillableGraphic.h"

#include "engine/ui/layout/Layout.h"

namespace velmora {

Rect FillableGraphic::LinearPart(const Rect& whole) const {
    if (fillMethod != FillMethod::Linear || fillAmount >= 1) return whole;
    // A width of 200 at 0.25 gives 150 missing, taken off the side opposite the origin.
    const Vec2 missing = whole.Size() * (1 - fillAmount);
    Side origin = fillOrigin;
    if (node && node->IsInMirroredTree() && (origin == Side::Left || origin == Side::Right)) {
        origin = origin == Side::Left ? Side::Right : Side::Left;
    }
    switch (origin) {
        case Side::Left: return whole.Inset({.right = missing.x});
        case Side::Right: return whole.Inset({.left = missing.x});
        case Side::Bottom: return whole.Inset({.top = missing.y});
        case Side::Top: return whole.Inset({.bottom = missing.y});
    }
    return whole;
}

void FillableGraphic::CutToSector(Mesh& mesh) const {
    if (fillMethod == FillMethod::Linear || fillAmount >= 1) return;
    // Turns counter-clockwise from the right, in the order of Side. Clockwise from Top at 0.25,
    // the wedge starts at 0 and ends at the top.
    constexpr std::array kTurnsOfSide{0.5f, 0.0f, 0.75f, 0.25f};
    const float origin = kTurnsOfSide.at(static_cast<size_t>(fillOrigin));
    mesh.SetWedge(fillMethod == FillMethod::Clockwise ? origin - fillAmount : origin, fillAmount);
}

} // namespace velmora
