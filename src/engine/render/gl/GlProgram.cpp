/*
 * Builds OpenGL programs from shader sources and, given a folder, keeps each linked program there
 * as a binary file. LinkProgram tries that file first; if it is absent or refused, the sources are
 * compiled and linked and the file is written anew. Compiling sets a flag that
 * ReleaseShaderCompiler reads and clears, so a run served wholly from kept binaries never asks for
 * the release. All of it needs a current OpenGL context.
 */
#include "engine/render/gl/GlProgram.h"

#include <array>
#include <cstring>
#include <stdexcept>
#include <utility>

#include "base/Hashes.h"
#include "platform/storage/Files.h"

namespace velmora {
namespace {

bool hasCompiled = false;

// Does not ask whether compiling succeeded: a failed shader makes the link fail, and
// CompileAndLink then reports its log.
GLuint Compile(GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    return shader;
}

// Shader and program logs are read by functions of one signature, so `read` picks between them.
// Text past 2047 characters is cut off.
std::string InfoLog(GLuint object, decltype(glGetShaderInfoLog) read) {
    std::array<char, 2048> text{};
    read(object, text.size(), nullptr, text.data());
    return text.data();
}

bool IsLinked(GLuint program) {
    GLint isLinked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    return isLinked == GL_TRUE;
}

std::string DriverText(GLenum name) {
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    return text ? text : "";
}

/// A driver of another version, or given other sources, looks elsewhere.
std::filesystem::path BinaryPath(const std::filesystem::path& folder, const std::string& vertexSource,
                                 const std::string& fragmentSource) {
    // The zero byte marks where the vertex source ends: without it, "ab" with "c" and "a" with
    // "bc" would share a key.
    const std::string key =
        DriverText(GL_RENDERER) + '\n' + DriverText(GL_VERSION) + '\n' + vertexSource + '\0' + fragmentSource;
    return folder / (ToHex(Sha1(key)) + ".program");
}

bool KeepsBinaries() {
    GLint formats = 0;
    glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
    return formats > 0;
}

/// The file holds the binary's format, then the binary. A driver refuses one that it did not make, or that is damaged.
GLuint LoadBinary(const std::filesystem::path& file) {
    const std::optional<std::string> bytes = ReadFile(file);
    GLenum format = 0;
    // Also keeps the length passed below above zero.
    if (!bytes || bytes->size() <= sizeof format) return 0;
    std::memcpy(&format, bytes->data(), sizeof format);
    const GLuint program = glCreateProgram();
    glProgramBinary(program, format, bytes->data() + sizeof format,
                    static_cast<GLsizei>(bytes->size() - sizeof format));
    if (IsLinked(program)) return program;
    glDeleteProgram(program);
    // A refused format leaves an error behind, which a later, unrelated check would otherwise pick
    // up.
    while (glGetError() != GL_NO_ERROR) {
    }
    return 0;
}

void SaveBinary(GLuint program, const std::filesystem::path& file) {
    GLint length = 0;
    glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH, &length);
    GLenum format = 0;
    // Room for the format comes first, though its value is known only after the driver has written
    // the binary behind it.
    std::string bytes(sizeof format + static_cast<size_t>(std::max(length, 0)), '\0');
    GLsizei written = 0;
    glGetProgramBinary(program, length, &written, &format, bytes.data() + sizeof format);
    // Still zero if the driver gave nothing; no file is written then.
    if (written <= 0) return;
    std::memcpy(bytes.data(), &format, sizeof format);
    bytes.resize(sizeof format + static_cast<size_t>(written));
    ReplaceFile(file, bytes);
}

GLuint CompileAndLink(const std::string& vertexSource, const std::string& fragmentSource, bool isKept) {
    // Set before anything can throw, so that a refused shader still leads to a release.
    hasCompiled = true;
    const GLuint program = glCreateProgram();
    std::string messages;
    const std::array shaders{Compile(GL_VERTEX_SHADER, vertexSource), Compile(GL_FRAGMENT_SHADER, fragmentSource)};
    for (const GLuint shader : shaders) {
        messages += InfoLog(shader, glGetShaderInfoLog);
        glAttachShader(program, shader);
    }
    // Has to precede the link, as the hint takes effect only there.
    if (isKept) glProgramParameteri(program, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
    glLinkProgram(program);
    // An attached shader lives as long as its program, and a software driver keeps its compiled form, a few hundred
    // kilobytes, with it: the linked program needs neither.
    for (const GLuint shader : shaders) {
        glDetachShader(program, shader);
        glDeleteShader(shader);
    }
    if (!IsLinked(program)) {
        messages += InfoLog(program, glGetProgramInfoLog);
        // The caller gets no handle when this throws, so the program is deleted here.
        glDeleteProgram(program);
        throw std::runtime_error("The graphics driver refused the shader: " + messages);
    }
    return program;
}

} // namespace

GLuint LinkProgram(const std::string& vertexSource, const std::string& fragmentSource,
                   const std::filesystem::path& folder) {
    const bool isKept = !folder.empty() && KeepsBinaries();
    if (!isKept) return CompileAndLink(vertexSource, fragmentSource, false);

    const std::filesystem::path file = BinaryPath(folder, vertexSource, fragmentSource);
    // Zero is never a program's name, so it stands for "nothing usable kept".
    if (const GLuint program = LoadBinary(file)) return program;
    const GLuint program = CompileAndLink(vertexSource, fragmentSource, true);
    SaveBinary(program, file);
    return program;
}

void ReleaseShaderCompiler() {
    if (std::exchange(hasCompiled, false)) glReleaseShaderCompiler();
}

} // namespace velmora
