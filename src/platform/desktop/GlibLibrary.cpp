/*
 * Ties the header's list of functions to GLib's runtime library, libglib-2.0.so.0.
 */
#include "platform/desktop/GlibLibrary.h"

namespace velmora {

const GlibLibrary& Glib() {
    return VELMORA_LOADED_LIBRARY(GlibLibrary, "libglib-2.0.so.0", VELMORA_GLIB_FUNCTIONS);
}

} // namespace velmora
