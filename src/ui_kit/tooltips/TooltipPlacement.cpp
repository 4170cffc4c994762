#include "ui_kit/tooltips/TooltipPlacement.h"

namespace velmora {

TooltipPlacement TooltipPlacement::Beside(const Rect& target, TooltipDirection direction,
                                          TooltipHorizontalPivot horizontalPivot, Vec2 offset) {
    const Vec2 centre = target.Center();
    const float pivotX = static_cast<float>(horizontalPivot) / 2;
    switch (direction) {
        case TooltipDirection::Top: return {{pivotX, 0}, Vec2{centre.x, target.max.y} + offset};
        case TooltipDirection::Bottom: return {{pivotX, 1}, Vec2{centre.x, target.min.y} - offset};
        case TooltipDirection::Left: return {{1, 0.5f}, Vec2{target.min.x, centre.y} - offset};
        case TooltipDirection::Right: break;
    }
    return {{0, 0.5f}, Vec2{target.max.x, centre.y} + offset};
}

float TooltipPlacement::VisibleWidth(float width, float screenWidth) const {
    constexpr float rim = emptySpaceBetweenBackgroundAndBorder;
    const float left = position.x - pivot.x * width;
    const float lostAtLeft = left < -rim ? rim - left : 0;
    const float lostAtRight = std::max(0.0f, left + width - (screenWidth + rim));
    return width - lostAtLeft - lostAtRight;
}

void TooltipPlacement::ShiftInside(float width, float screenWidth, float margin) {
    const float left = position.x - pivot.x * width;
    if (left < emptySpaceBetweenBackgroundAndBorder) {
        position.x += margin - left;
    } else if (left + width > screenWidth + emptySpaceBetweenBackgroundAndBorder) {
        position.x -= left + width - screenWidth + margin;
    }
}

} // namespace velmora
