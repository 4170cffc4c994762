/*
 * Insets its own node and the scene's root to the safe area, once on creation and again after each
 * resize.
 */
#include "shell/screen/ScreenSafeAreaResizer.h"

#include "engine/Engine.h"
#include "engine/scene/Screen.h"

namespace velmora {

REGISTER_COMPONENT(ScreenSafeAreaResizer);

bool ScreenSafeAreaResizer::HaveNotch() {
    return Screen::SafeArea().Size() != Screen::PixelSize();
}

void ScreenSafeAreaResizer::OnCreate() {
    Engine::Current().onResized.Connect(this, &ScreenSafeAreaResizer::Fit);
    Fit();
}

void ScreenSafeAreaResizer::Fit() {
    const Rect safe = Screen::CanvasSafeArea();
    // Zero or negative: a canvas 2000 high whose safe area ends at 1900 gives -100, hence the
    // minus for the top mask's height.
    const Vec2 fromUpperRight = safe.max - Screen::CanvasSize();
    node->SetOffsets(safe.min, fromUpperRight);
    Scenes::Current().Root()->SetOffsets(safe.min, fromUpperRight);
    rectTopMask->SetHeight(-fromUpperRight.y);
    rectBottomMask->SetHeight(safe.min.y);
}

} // namespace velmora
