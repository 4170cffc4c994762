#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <set>

#include "platform/Clock.h"
#include "platform/Device.h"
#include "platform/Settings.h"
#include "platform/storage/Credentials.h"
#include "platform/storage/Preferences.h"

namespace velmora {

class Analytics;
class Attribution;
class Billing;
class CrashReports;
class HttpClient;
class LocalNotifications;
class PhotoPicker;
class PictureDecoder;
class PushMessages;
class RemoteConfig;
class ReviewPrompt;
class RewardedVideo;
class ServiceCheck;
class ShareSheet;
class SocialSignIn;
class SocketClient;
class StandIns;
class Wakeup;

/// Everything that the game asks of the device and of the world outside; the one that exists is `Current()`.
class Platform {
public:
    /// What differs between one kind of device and another.
    struct Parts {
        Settings settings;
        std::shared_ptr<Wakeup> wakeup;
        std::shared_ptr<Device> device;
        std::shared_ptr<Preferences> preferences;
        std::shared_ptr<Credentials> credentials;
        std::shared_ptr<PictureDecoder> pictures;
        std::shared_ptr<HttpClient> http;
        std::shared_ptr<SocketClient> sockets;
        std::shared_ptr<StandIns> standIns;
        /// Hands the heap's free room back to the system, away from the frame. None where nothing keeps any.
        std::function<void()> giveBackMemory;
    };

private:
    Parts parts;

public:
    Platform(Clock& platformClock, Parts platformParts);
    virtual ~Platform();
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    /// Throws when there is none.
    static Platform& Current();
    static bool Exists();

    /// Once a frame: checks time-outs and delivers what has finished, each handler inside the error boundary.
    void Poll();

    /// Whether a request, a decode or a socket handshake is under way that needs real time rather than the clock.
    /// Requests that the server is known to hold back (by their "X-Request-Id" header) do not count, nor does
    /// finished work that only waits for `Poll`.
    bool IsBusy(const std::set<uint64_t>& heldRequests = {}) const;

    /// Says that much has just been freed, such as a scene that has gone, so that the room it took may go back to the
    /// system before the next screen's peak counts it.
    void GiveBackFreeMemory() const;

    /// Blocks until background work has moved on since the last call, or for `limit` of real time.
    void WaitForActivity(std::chrono::milliseconds limit);

    Clock& clock;
    const Settings& settings;
    Device& device;
    Preferences& preferences;
    Credentials& credentials;
    PictureDecoder& pictures;
    HttpClient& http;
    SocketClient& sockets;

    /// Scripts the services below and takes their presenter.
    StandIns& standIns;
    ServiceCheck& serviceCheck;
    SocialSignIn& social;
    Analytics& analytics;
    CrashReports& crashReports;
    RemoteConfig& remoteConfig;
    PushMessages& push;
    Attribution& attribution;
    RewardedVideo& video;
    Billing& billing;
    LocalNotifications& notifications;
    ReviewPrompt& review;
    PhotoPicker& photoPicker;
    ShareSheet& shareSheet;
};

} // namespace velmora
