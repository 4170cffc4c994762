#include "ui_kit/fitters/KeepScale.h"

#include "engine/scene/Screen.h"

namespace velmora {
namespace {

/// The screen's width, in reference widths, for which a template's scale is written.
constexpr float kAuthoredWidth = 1.2f;
constexpr float kSmallestScale = 0.8f;
constexpr float kLargestScale = 2;

} // namespace

REGISTER_COMPONENT(KeepScale);

void KeepScale::OnEnable() {
    if (oldScale <= 0) oldScale = node->Scale().x - kAuthoredWidth;
    const float width = Screen::PixelSize().x / Screen::kReferenceSize.x;
    node->SetScale(std::clamp(oldScale + width, kSmallestScale, kLargestScale));
}

} // namespace velmora
