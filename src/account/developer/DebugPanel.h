#pragma once

namespace velmora {

/// Opens the panel of the developer tools, over whatever is open.
void OpenDebugPanel();

} // namespace velmora
