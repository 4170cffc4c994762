// Makes a device folder look like that of the sandbox's player, for ./run: seed_device FOLDER JSON

#include <cstdio>

#include "platform/desktop/Desktop.h"
#include "play/DeviceSeed.h"

int main(int argc, char** argv) {
    using namespace velmora;
    if (argc != 3) {
        std::fputs("usage: seed_device FOLDER JSON\n", stderr);
        return EXIT_FAILURE;
    }
    const auto clock = MakeDesktopClock();
    Settings settings;
    settings.deviceFolder = argv[1];
    SeedDevice(*MakeDesktopPlatform(*clock, settings), Json::Parse(argv[2]));
}
