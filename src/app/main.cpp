#include <iostream>
#include <random>

#include "app/Application.h"
#include "engine/audio/AudioPlayer.h"
#include "platform/CommandLine.h"
#include "platform/desktop/Desktop.h"
#include "platform/desktop/SdlAudioDevice.h"

int main(int argc, char** argv) {
    using namespace velmora;
    const auto commandLine = CommandLine::Parse({argv + 1, argv + argc}, DesktopSettingsFile(), std::cout, std::cerr);
    if (commandLine.exitCode) return *commandLine.exitCode;

    try {
        const auto window = OpenDesktopWindow(commandLine.window);
        const auto clock = MakeDesktopClock();
        const auto platform = MakeDesktopPlatform(*clock, commandLine.settings);
        const std::shared_ptr<SdlAudioDevice> audio = SdlAudioDevice::Create();
        AudioPlayer::SetDevice(audio);
        Application(*platform, *window, std::random_device()(), Application::ShellStart::AfterFirstFrame).Run([&] {
            audio->BeginOpening();
        });
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "velmora: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
