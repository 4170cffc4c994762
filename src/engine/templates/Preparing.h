#pragma once

#include <chrono>
#include <functional>
#include <string_view>

#include "engine/scene/Component.h"

/// Compiling a template over several frames, ahead of its first instance.
namespace velmora::Templates {

/// Compiles up to that many more of the template's nodes, and tells whether it is ready to be built at once. A
/// template with a mistake counts as ready: its first instance compiles it again and reports the mistake. Unless it
/// is to compile it all, a call takes no longer than a millisecond, and first waits some frames for the reading
/// ahead to read a template that it has still to read, so that the main thread need not.
bool PrepareSome(std::string_view path, int nodes);
/// Whether the template is compiled, so that its next instance is made at once.
bool IsCompiled(std::string_view path);
/// As `Blueprint::LookAtShown`, for a template that is compiled; one that is not has nothing to look at.
int LookAtShown(std::string_view path, const ComponentType& type, int first,
                const std::function<bool(Component&)>& look);
/// Compiles what has been read ahead, in what is left of a frame that began then, so that a screen's first opening
/// only makes an instance. A template with a mistake is left for its first instance.
void CompileAhead(std::chrono::steady_clock::time_point frameBegan);

} // namespace velmora::Templates
