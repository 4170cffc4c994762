#pragma once

#include <glib.h>

#include "platform/SharedLibrary.h"

namespace velmora {

// clang-format off
#define VELMORA_GLIB_FUNCTIONS(X) X(g_, get_home_dir) X(g_, get_user_special_dir) X(g_, spawn_async)
// clang-format on

/// The few functions of GLib that the game calls, for what is seldom done: GLib is loaded with the text stack, after
/// the first frame, and by itself it would bring another library to the start.
struct GlibLibrary {
    VELMORA_GLIB_FUNCTIONS(VELMORA_LIBRARY_MEMBER)
};

/// Throws if GLib cannot be loaded.
const GlibLibrary& Glib();

} // namespace velmora
