/*
 * Links real GLSL programs through an offscreen desktop window and checks how LinkProgram keeps
 * driver binaries in a folder, reuses them and recovers from damaged ones. The fixture opens the
 * window before SetUp asks the driver for its binary formats, and skips the test when there are
 * none. Tests then link, look at the folder with Files, and hand each program to Works, which also
 * deletes it.
 */
#include <gtest/gtest.h>

#include "engine/render/gl/GlProgram.h"
#include "platform/desktop/Desktop.h"
#include "platform/storage/Files.h"
#include "support/base/TemporaryFolder.h"

namespace velmora {
namespace {

constexpr auto kVertex = "#version 300 es\nvoid main() { gl_Position = vec4(0.0); }\n";
constexpr auto kFragment =
    "#version 300 es\nprecision mediump float;\nuniform vec4 tint;\nout vec4 result;\nvoid main() { result = tint; }\n";

// A missing folder counts as empty, because directory_iterator would throw on it and the tests do
// not create `shaders` themselves.
std::vector<std::filesystem::path> Files(const std::filesystem::path& folder) {
    if (!std::filesystem::exists(folder)) return {};
    return {std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()};
}

// Deletes the program after checking it, so a handle can be passed here once only.
bool Works(GLuint program) {
    GLint isLinked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    const bool works = isLinked == GL_TRUE && glGetUniformLocation(program, "tint") >= 0;
    glDeleteProgram(program);
    return works;
}

class GlProgramTest : public testing::Test {
protected:
    void SetUp() override {
        GLint formats = 0;
        glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
        if (formats == 0) GTEST_SKIP() << "This graphics driver hands out no binaries";
    }

    std::unique_ptr<Window> window = OpenDesktopWindow({.width = 16, .height = 16, .isOffscreen = true});
    TemporaryFolder folder;
    std::filesystem::path shaders = folder.Path() / "shaders";
};

TEST_F(GlProgramTest, KeepsTheDriversBinaryForTheNextRun) {
    EXPECT_TRUE(Works(LinkProgram(kVertex, kFragment, shaders)));
    const auto kept = Files(shaders);
    ASSERT_EQ(kept.size(), 1);
    const auto binary = ReadFile(kept.front());

    EXPECT_TRUE(Works(LinkProgram(kVertex, kFragment, shaders)));
    EXPECT_EQ(Files(shaders), kept);
    EXPECT_EQ(ReadFile(kept.front()), binary);

    // A trailing comment changes the source text but not what the shader does, so the second file
    // shows that different text gets its own binary.
    EXPECT_TRUE(Works(LinkProgram(kVertex, std::string(kFragment) + "// another\n", shaders)));
    EXPECT_EQ(Files(shaders).size(), 2);
}

TEST_F(GlProgramTest, CompilesAgainWhenTheDriverRefusesAKeptBinary) {
    EXPECT_TRUE(Works(LinkProgram(kVertex, kFragment, shaders)));
    const auto kept = Files(shaders).front();
    for (const std::string& damage : {std::string(), std::string("xy"), std::string(4, '\0') + "not a program"}) {
        // Each round damages the file that the link of the round before has written anew.
        ASSERT_TRUE(ReplaceFile(kept, damage));
        EXPECT_TRUE(Works(LinkProgram(kVertex, kFragment, shaders)));
        EXPECT_GT(ReadFile(kept)->size(), 100) << "The damaged binary is replaced";
        // A refused binary must not leave an error behind for later GL calls to be blamed for.
        EXPECT_EQ(glGetError(), GL_NO_ERROR);
    }
}

TEST_F(GlProgramTest, KeepsNothingOfAShaderThatIsRefused) {
    EXPECT_THROW(LinkProgram(kVertex, "#version 300 es\nnot a shader\n", shaders), std::runtime_error);
    EXPECT_TRUE(Files(shaders).empty());
    EXPECT_TRUE(Works(LinkProgram(kVertex, kFragment, {})));
    EXPECT_TRUE(Files(shaders).empty());
}

TEST_F(GlProgramTest, CompilesAgainOnceTheCompilerIsReleased) {
    const GLuint kept = LinkProgram(kVertex, kFragment, shaders);
    ReleaseShaderCompiler();
    ReleaseShaderCompiler();
    EXPECT_TRUE(Works(LinkProgram(kVertex, std::string(kFragment) + "// another\n", shaders)));
    ReleaseShaderCompiler();
    EXPECT_TRUE(Works(LinkProgram(kVertex, std::string(kFragment) + "// a third\n", {})));
    // Checked last, since Works deletes the program.
    EXPECT_TRUE(Works(kept)) << "A program linked before goes on working";
    EXPECT_EQ(glGetError(), GL_NO_ERROR);
}

} // namespace
} // namespace velmora
