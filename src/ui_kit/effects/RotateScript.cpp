/*
 * Registers the RotateScript component and adds no behaviour to it.
 */
#include "ui_kit/effects/RotateScript.h"

namespace velmora {

REGISTER_COMPONENT(RotateScript);

} // namespace velmora
