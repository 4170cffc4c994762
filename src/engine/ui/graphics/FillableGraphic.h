#pragma once

#include "engine/ui/graphics/Graphic.h"

namespace velmora {

enum class Side { Left, Right, Bottom, Top };

/// How a part is cut from the whole: straight across, or swept about the centre like a clock's hand.
enum class FillMethod { Linear, Clockwise, CounterClockwise };

/// A box or an image, either of which can show just a part of itself, as a progress bar or a timer does.
class FillableGraphic : public Graphic {
public:
    float FillAmount() const { return fillAmount; }
    /// Limited to 0..1.
    void SetFillAmount(float amount) { Change(fillAmount, Clamp01(amount)); }
    void SetFillMethod(FillMethod method) { Change(fillMethod, method); }
    void SetFillOrigin(Side origin) { Change(fillOrigin, origin); }

protected:
    /// What a linear fill leaves of a rectangle.
    Rect LinearPart(const Rect& whole) const;
    /// Cuts the mesh to the sector of a swept fill.
    void CutToSector(Mesh& mesh) const;

    PROPERTY(float, fillAmount, 1);
    PROPERTY(FillMethod, fillMethod, FillMethod::Linear);
    PROPERTY(Side, fillOrigin, Side::Left);
};

} // namespace velmora
