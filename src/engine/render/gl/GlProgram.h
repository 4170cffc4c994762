#pragma once

#include <GLES3/gl3.h>

#include <string>

namespace velmora {

/// A new program of these two shaders, for the caller to delete. Throws with the driver's messages if it is refused.
GLuint LinkProgram(const std::string& vertexSource, const std::string& fragmentSource);

} // namespace velmora
