/*
 * Registers the cell component, whose refresh does nothing unless a subclass overrides it.
 */
#include "engine/ui/scroll/CellView.h"

namespace velmora {

REGISTER_COMPONENT(CellView);

} // namespace velmora
