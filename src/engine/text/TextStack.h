#pragma once

namespace velmora {

/// Loads the text stack (engine/text/TextLibraries.h) on a thread of its own, so that the first text to show need
/// not wait for it. A call that needs one of its libraries before that thread is done waits for it.
void LoadTextLibrariesAhead();

} // namespace velmora
