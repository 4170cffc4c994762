#include "engine/ui/graphics/Box.h"

namespace velmora {
namespace {

constexpr float kGlossRimWidth = 2;

Rect Shrunk(const Rect& rect, float by) {
    return rect.Inset({by, by, by, by});
}

CornerRadii Shrunk(const CornerRadii& radii, float by) {
    return {radii.topLeft - by, radii.topRight - by, radii.bottomRight - by, radii.bottomLeft - by};
}

Paint LightFromAbove(float strength) {
    return {Color::White().WithAlpha(strength), Color::Clear(), Color::Clear()};
}

} // namespace

REGISTER_COMPONENT(Box);

void Box::BuildMesh(Mesh& mesh) {
    if (!(fillAmount > 0)) return;
    // A bar that is partly filled keeps its rounded end.
    const Rect rect = LinearPart(node->LocalRect());
    // In a right-to-left language a tab rounded on its left, at the right edge, stands at the left edge rounded on
    // its right, and its gradient and shadow turn with it.
    const bool isMirrored = node->IsInMirroredTree();
    const CornerRadii radius = isMirrored ? this->radius.Mirrored() : this->radius;
    const float fillAngle = isMirrored && this->fillAngle != 0 ? 360 - this->fillAngle : this->fillAngle;
    const Vec2 shadowOffset = isMirrored ? Vec2{-this->shadowOffset.x, this->shadowOffset.y} : this->shadowOffset;
    mesh.AddShadow(rect, radius, {shadow, shadowOffset, shadowBlur, shadowSpread});

    // Under an opaque border the fill stops short, or its colour would fringe the smoothed edge.
    const float underBorder = border > 0 && borderColor.IsOpaque() ? std::min(border / 2, 1.5f) : 0;
    mesh.AddBox(Shrunk(rect, underBorder),
                {.paint = fill, .radii = Shrunk(radius, underBorder), .angle = fillAngle, .isRadial = radial});
    if (gloss > 0) AddGloss(mesh, rect, radius);
    if (border > 0) {
        mesh.AddBox(rect, {.paint = borderColor, .radii = radius, .angle = fillAngle, .ring = border, .tinted = false});
    }
    CutToSector(mesh);
}

void Box::AddGloss(Mesh& mesh, const Rect& rect, const CornerRadii& radius) const {
    const Rect face = Shrunk(rect, border);
    const CornerRadii radii = Shrunk(radius, border);
    mesh.AddBox(face, {.paint = LightFromAbove(gloss * 0.3f), .radii = radii, .tinted = false});
    mesh.AddBox(face, {.paint = LightFromAbove(gloss * 0.6f), .radii = radii, .ring = kGlossRimWidth, .tinted = false});
}

} // namespace velmora
