#pragma once

#include "engine/ui/graphics/FillableGraphic.h"

namespace velmora {

/// A rounded rectangle with a gradient, a border and a shadow, sharp at any size because the shader draws it.
/// Its colour dyes the fill alone; its alpha fades all of it.
class Box : public FillableGraphic {
public:
    const Paint& Fill() const { return fill; }
    void SetFill(const Paint& paint) { Change(fill, paint); }
    const CornerRadii& Radius() const { return radius; }
    void SetRadius(const CornerRadii& radii) { Change(radius, radii); }
    void SetBorder(float width) { Change(border, width); }
    const Paint& BorderColor() const { return borderColor; }
    void SetBorderColor(const Paint& paint) { Change(borderColor, paint); }
    void SetShadow(Color shadowColor) { Change(shadow, shadowColor); }

private:
    void BuildMesh(Mesh& mesh) override;
    void AddGloss(Mesh& mesh, const Rect& rect, const CornerRadii& radius) const;

    PROPERTY(Paint, fill, {});
    PROPERTY(float, fillAngle, 180);
    PROPERTY(bool, radial, false);
    PROPERTY(CornerRadii, radius, {});
    PROPERTY(float, border, 0);
    PROPERTY(Paint, borderColor, {});
    PROPERTY(Color, shadow, Color::Clear());
    PROPERTY(float, shadowBlur, 16);
    PROPERTY(Vec2, shadowOffset, {0, -4});
    PROPERTY(float, shadowSpread, 0);
    PROPERTY(float, gloss, 0);
};

} // namespace velmora
