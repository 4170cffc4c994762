#include <iostream>
#include <random>

#include "app/Application.h"
#include "engine/audio/AudioPlayer.h"
#include "platform/CommandLine.h"
#include "platform/desktop/Allocator.h"
#include "platform/desktop/Desktop.h"
#include "platform/desktop/SdlAudioDevice.h"

namespace {

/// The driver's copies of the first frame's pictures, the splash's backdrop with its levels (5.5 MB at 540x960), with
/// the room for those levels and the driver's first bins beside them.
constexpr size_t kFirstFrameBytes = 8 << 20;

} // namespace

int main(int argc, char** argv) {
    using namespace velmora;
    const auto commandLine = CommandLine::Parse({argv + 1, argv + argc}, DesktopSettingsFile(), std::cout, std::cerr);
    if (commandLine.exitCode) return *commandLine.exitCode;

    try {
        HeapAhead heapAhead(kFirstFrameBytes);
        const auto window = OpenDesktopWindow(commandLine.window);
        const auto clock = MakeDesktopClock();
        const auto platform = MakeDesktopPlatform(*clock, commandLine.settings);
        const std::shared_ptr<SdlAudioDevice> audio = SdlAudioDevice::Create();
        AudioPlayer::SetDevice(audio);
        Application(*platform, *window, std::random_device()(), Application::ShellStart::AfterFirstFrame)
            .Run({.beforeDraw = [&] { heapAhead.Release(); },
                  .after =
                      [&] {
                          audio->BeginOpening();
                          heapAhead.End();
                          // What the room left free goes back off the main thread.
                          platform->GiveBackFreeMemory();
                      }});
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "velmora: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
