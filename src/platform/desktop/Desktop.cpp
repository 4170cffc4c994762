#include "platform/desktop/Desktop.h"

#include <ctime>

#include "platform/desktop/Allocator.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/SdlWindow.h"
#include "platform/desktop/ThreadedPictureDecoder.h"
#include "platform/desktop/http/CurlHttpClient.h"
#include "platform/desktop/socket/SocketIoClient.h"
#include "platform/desktop/storage/DesktopCredentials.h"
#include "platform/desktop/storage/SqlitePreferences.h"
#include "platform/pictures/PictureCodec.h"
#include "platform/stand_ins/StandIns.h"

namespace velmora {

namespace {

class DesktopClock final : public Clock {
public:
    double Now() const override { return Read(CLOCK_BOOTTIME) - start; }
    double UnixTime() const override { return Read(CLOCK_REALTIME); }

    int UtcOffset() const override {
        const time_t now = time(nullptr);
        tm local{};
        localtime_r(&now, &local);
        return static_cast<int>(local.tm_gmtoff);
    }

private:
    static double Read(clockid_t source) {
        timespec reading{};
        clock_gettime(source, &reading);
        return static_cast<double>(reading.tv_sec) + static_cast<double>(reading.tv_nsec) / 1e9;
    }

    double start = Read(CLOCK_BOOTTIME);
};

} // namespace

std::unique_ptr<Platform> MakeDesktopPlatform(Clock& clock, const Settings& settings, DesktopOptions options) {
    KeepAllocatorLean();
    const DesktopFolders folders = DesktopFolders::For(settings.deviceFolder);
    std::function<std::filesystem::path()> pictureFolder = &DesktopFolders::UserPictures;
    if (options.isIsolated) pictureFolder = [folder = folders.data / "pictures"] { return folder; };
    const auto wakeup = std::make_shared<Wakeup>();
    // A burst of pictures keeps a canvas for each thread, of up to 2 MB, and comes with each new screen, whose
    // predecessor's blocks are free by then.
    const auto pool = std::make_shared<WorkerPool>([] {
        ReleaseDecodingMemory();
        GiveBackFreeMemory();
    });
    const auto device = std::make_shared<DesktopDevice>(folders, options.isIsolated);
    const auto serviceMemory = std::make_shared<SqlitePreferences>(folders.data / "services.db");

    return std::make_unique<Platform>(
        clock,
        Platform::Parts{
            .settings = settings,
            .wakeup = wakeup,
            .device = device,
            .preferences = std::make_shared<SqlitePreferences>(folders.data / "preferences.db"),
            .credentials = std::make_shared<DesktopCredentials>(folders.data, !options.isIsolated),
            .pictures = std::make_shared<ThreadedPictureDecoder>(pool, wakeup),
            .http = std::make_shared<CurlHttpClient>(clock, folders.cache / "responses.db", folders.cache / "pictures",
                                                     pool, wakeup),
            .sockets = std::make_shared<SocketIoClient>(clock, wakeup),
            .standIns = std::make_shared<StandIns>(
                clock, StandInSetup{device->Id(), settings.assetsUrl, folders.data, pictureFolder, serviceMemory}),
            // A worker that finds no more tasks gives the room back (above): a trim holds each arena's lock for a
            // millisecond or more, which the frame would pay.
            .giveBackMemory = [pool] { pool->Post([] {}); },
        });
}

std::unique_ptr<Clock> MakeDesktopClock() {
    return std::make_unique<DesktopClock>();
}

std::unique_ptr<Window> OpenDesktopWindow(const WindowOptions& options) {
    // The window comes first, and the graphics driver starts threads of its own.
    KeepAllocatorLean();
    return std::make_unique<SdlWindow>(options);
}

std::filesystem::path DesktopSettingsFile() {
    return DesktopFolders::Config() / "settings.json";
}

} // namespace velmora
