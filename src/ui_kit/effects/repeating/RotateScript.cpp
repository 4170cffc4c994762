/*
 * Registers RotateScript, whose step is added per frame, whatever the frame's length.
 */
#include "ui_kit/effects/repeating/RotateScript.h"

namespace velmora {

REGISTER_COMPONENT(RotateScript);

} // namespace velmora
