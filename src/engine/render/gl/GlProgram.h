#pragma once

#include <GLES3/gl3.h>

#include <filesystem>
#include <string>

namespace velmora {

/// A new program of these two shaders, for the caller to delete. Throws with the driver's messages if it is refused.
/// With a folder, what the driver made of them is kept there, and a later run loads that instead of compiling: the
/// first compilation of a run costs a software driver some 10 ms, even from its own cache.
GLuint LinkProgram(const std::string& vertexSource, const std::string& fragmentSource,
                   const std::filesystem::path& folder = {});

/// Lets the driver's compiler go if it has compiled since the last call. Once it has compiled a shader it keeps the
/// language's built-in functions and types, which a software driver holds in the process: some 8 MB, for a compiler
/// that a later run, loading what was kept, does not need again.
void ReleaseShaderCompiler();

} // namespace velmora
