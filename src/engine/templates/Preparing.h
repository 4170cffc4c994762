#pragma once

#include <string_view>

/// Compiling a template over several frames, ahead of its first instance.
namespace velmora::Templates {

/// Compiles up to that many more of the template's nodes, and tells whether it is ready to be built at once. A
/// template with a mistake counts as ready: its first instance compiles it again and reports the mistake.
bool PrepareSome(std::string_view path, int nodes);

} // namespace velmora::Templates
