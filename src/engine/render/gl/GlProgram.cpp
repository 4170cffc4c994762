#include "engine/render/gl/GlProgram.h"

#include <array>
#include <stdexcept>

namespace velmora {
namespace {

GLuint Compile(GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    return shader;
}

std::string InfoLog(GLuint object, decltype(glGetShaderInfoLog) read) {
    std::array<char, 2048> text{};
    read(object, text.size(), nullptr, text.data());
    return text.data();
}

} // namespace

GLuint LinkProgram(const std::string& vertexSource, const std::string& fragmentSource) {
    const GLuint program = glCreateProgram();
    std::string messages;
    for (const GLuint shader : {Compile(GL_VERTEX_SHADER, vertexSource), Compile(GL_FRAGMENT_SHADER, fragmentSource)}) {
        messages += InfoLog(shader, glGetShaderInfoLog);
        glAttachShader(program, shader);
        glDeleteShader(shader);
    }
    glLinkProgram(program);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        messages += InfoLog(program, glGetProgramInfoLog);
        glDeleteProgram(program);
        throw std::runtime_error("The graphics driver refused the shader: " + messages);
    }
    return program;
}

} // namespace velmora
