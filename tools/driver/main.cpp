/*
 * Plays scripts, or standard input when no path is given, and turns the result into the exit code.
 * PlayAll walks the paths and gives Play one script at a time; Play sets up a sandbox and a device
 * folder, then feeds the lines to a ClientProcess until one fails or the script ends. An exception
 * that reaches main ends the whole run with its message on stderr.
 */
#include <fstream>
#include <iostream>

#include "base/Log.h"
#include "engine/Assets.h"
#include "play/ClientProcess.h"
#include "play/Journal.h"
#include "script/Failure.h"
#include "script/Script.h"
#include "support/base/TemporaryFolder.h"

namespace velmora {
namespace {

constexpr const char* kUsage = R"(usage: tools/drive [OPTION...] [SCRIPT...]
Plays the client against a sandbox of its own. Without a script, commands come from standard input (docs/driver.md).

  --player fresh|veteran   who plays (veteran)
  --size WIDTHxHEIGHT      the screen, in pixels (540x960)
  --safe-area TOP,BOTTOM   pixels under a notch and a system bar
  --lang CODE              the language of the texts
  --open NAME              start on this scene or template, without signing in
  --out FOLDER             where pictures go (build/shots)
)";

bool Play(Script script, const std::vector<std::string>& arguments) {
    Options options;
    options.Read(script.OptionWords());
    options.Read(arguments);
    const Sandbox sandbox(options.player);
    if (!options.lang.empty()) sandbox.Control("player", {{"lang", options.lang}});
    const TemporaryFolder device;
    Run run{options, sandbox, device.Path()};

    // The sandbox and the device folder are declared before the client and so outlive it: a client
    // that replaces another meets the same server state and the same files.
    std::optional<ClientProcess> client(run);
    const auto reportCrash = [&](std::string_view when) {
        fmt::print(stderr, "{}: the client ended badly {}\nThe last requests:\n{}", script.Place(), when,
                   Journal(run).Describe(8));
        return false;
    };
    while (const auto line = script.Next()) {
        Outcome outcome = client->Execute(script.Place(), *line);
        // Restart lets the client quit first, while Kill goes straight to emplace, which destroys
        // the old process object before it builds the new one.
        if (outcome == Outcome::Restart && !client->Quit()) return reportCrash("as it quit");
        if (outcome == Outcome::Restart || outcome == Outcome::Kill) {
            // The harmless command replaces the outcome, so the checks below judge the new client
            // and blame a bad start on this line.
            outcome = client.emplace(run).Execute(script.Place(), "wait 0");
        }
        if (outcome == Outcome::Crashed) return reportCrash("during: " + *line);
        if (outcome == Outcome::Failed) return false;
    }
    return client->Quit() || reportCrash("as it quit");
}

bool PlayAll(const std::vector<std::string>& arguments) {
    const auto paths = Options().Read(arguments);
    Assets::SetFolders({Assets::DefaultFolder(), Assets::DefaultFolder() / "../../tests/assets"});
    Log::SetConsoleLevel(Log::Level::Error);
    if (paths.empty()) return Play(Script("input", std::cin), arguments);

    bool haveAllHeld = true;
    for (const std::string& path : paths) {
        std::ifstream file(path);
        if (!file) throw Failure("cannot read {}", path);
        // &= does not short-circuit, so later scripts still play after one has failed.
        haveAllHeld &= Play(Script(path, file), arguments);
    }
    return haveAllHeld;
}

} // namespace
} // namespace velmora

int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (std::ranges::count(arguments, "--help") > 0) return std::fputs(velmora::kUsage, stdout) < 0;
    try {
        return velmora::PlayAll(arguments) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "drive: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
