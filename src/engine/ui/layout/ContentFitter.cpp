/*
 * Registers the component; its behaviour is inline in the header.
 */
#include "engine/ui/layout/ContentFitter.h"

namespace velmora {

REGISTER_COMPONENT(ContentFitter);

} // namespace velmora
