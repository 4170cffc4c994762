/*
 * Checks how the command line, the settings file and the sandbox address combine into settings,
 * and which exit code and message each kind of mistake gives.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

#include "platform/CommandLine.h"
#include "platform/storage/Files.h"
#include "support/base/TemporaryFolder.h"

namespace velmora {
namespace {

using testing::HasSubstr;

struct CommandLineTest : testing::Test {
    CommandLine Parse(const std::vector<std::string>& arguments) {
        // Both streams are emptied first, so a test sees only what its latest call printed.
        out.str("");
        errors.str("");
        return CommandLine::Parse(arguments, file, out, errors);
    }

    TemporaryFolder folder;
    // Members are initialised in the order they are declared, so the folder has to stand above the
    // path built from it.
    std::filesystem::path file = folder.Path() / "settings.json";
    std::ostringstream out;
    std::ostringstream errors;
};

TEST_F(CommandLineTest, FlagsWinOverTheFileWhichWinsOverTheSandbox) {
    EXPECT_EQ(Parse({}).settings.assetsUrl, "http://127.0.0.1:8470/assets/");

    ReplaceFile(file, R"({"assets-url": "https://cdn/", "sandbox": "http://box:1/", "reward-hash-key": "old"})");
    // Only the first equals sign separates the flag from its value, which leaves a=b whole. The
    // sandbox supplies the API address, while its assets address gives way to the one in the file.
    const CommandLine line = Parse({"--reward-hash-key=a=b", "--size", "300x600"});
    EXPECT_FALSE(line.exitCode);
    EXPECT_EQ(line.settings.apiUrl, "http://box:1/api?route=mobile/");
    EXPECT_EQ(line.settings.assetsUrl, "https://cdn/");
    EXPECT_EQ(line.settings.rewardHashKey, "a=b");
    EXPECT_EQ(line.window.height, 600);
}

TEST_F(CommandLineTest, HelpAndVersionWorkEvenWithABadFile) {
    // The lone brace is not valid JSON, yet both flags still give exit code 0.
    ReplaceFile(file, "{");
    EXPECT_EQ(Parse({"--help"}).exitCode, 0);
    EXPECT_THAT(out.str(), HasSubstr("--api-url URL"));
    EXPECT_EQ(Parse({"--version"}).exitCode, 0);
    EXPECT_EQ(out.str(), "Velmora " + Settings().applicationVersion + "\n");
}

TEST_F(CommandLineTest, MistakesAreNamed) {
    const std::tuple<std::vector<std::string>, std::string, std::string> cases[] = {
        {{"--colour"}, "{}", "unknown option --colour"},
        {{"stray"}, "{}", "unknown option stray"},
        {{"--api-url"}, "{}", "--api-url needs a value"},
        {{"--api-url", "file:///etc"}, "{}", "--api-url: it must be an http"},
        {{"--size", "540"}, "{}", "--size: it must be"},
        {{"--settings", "/no/such"}, "{}", "cannot read the settings file /no/such"},
        {{}, "[", "is not a JSON object"},
        {{}, R"({"api": "x"})", "unknown setting \"api\""},
        {{}, R"({"size": 5})", "must be a text"},
    };
    for (const auto& [arguments, contents, complaint] : cases) {
        // The file is written anew for each case. The flag cases get an empty object, so the
        // complaint can come only from the arguments.
        ReplaceFile(file, contents);
        EXPECT_EQ(Parse(arguments).exitCode, 2) << complaint;
        EXPECT_THAT(errors.str(), HasSubstr(complaint));
    }
}

} // namespace
} // namespace velmora
