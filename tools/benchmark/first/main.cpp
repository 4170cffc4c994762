// Plays the game as `./run` does, on the real clock against a sandbox that has just started, taps its way to a screen
// and prints the wall-clock milliseconds from the tap to the screen shown: its scene up, no cover over it, and every
// picture that it asked for arrived and decoded. Home, which no tap opens, counts from the end of the splash.

#include <chrono>
#include <thread>

#include "app/Application.h"
#include "core/net/WebCom.h"
#include "engine/Engine.h"
#include "engine/input/HitTest.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Time.h"
#include "engine/ui/scroll/ScrollView.h"
#include "platform/desktop/Desktop.h"
#include "platform/net/HttpClient.h"
#include "play/DeviceSeed.h"
#include "screen/Sight.h"
#include "screen/Target.h"

namespace velmora {
namespace {

using RealClock = std::chrono::steady_clock;

/// Long enough for a picture that its scene asks for a frame or two after the others.
constexpr double kQuietSeconds = 0.5;
constexpr double kPatience = 60;

/// The taps that lead to a screen: those that only lead there, and the one that is timed.
struct Way {
    const char* name = "";
    std::vector<const char*> before = {};
    const char* timed = nullptr;
    const char* scene = "";
    /// When the screen lies within a scene that is up already: the node that it is, whose own backdrop takes taps, and
    /// what it shows while it loads.
    const char* within = nullptr;
    const char* loading = nullptr;
};

const std::vector<Way> kWays = {
    {"home", {}, nullptr, "Home"},
    {"city", {}, "FooterBtnCity", "City"},
    {"event", {"FooterBtnEvents"}, "eventViewTemplate[1]", "EventDice"},
    {"party",
     {"FooterBtnCity", "btnPartyCenter", "btnParties"},
     "btnPartyInProgress[0]",
     "PartyCenter",
     "partyController",
     "partyController/goLoading"},
};

Settings SettingsFor(const std::string& origin, const std::filesystem::path& device) {
    Settings settings = Settings::ForSandbox(origin);
    settings.deviceFolder = device;
    return settings;
}

double Milliseconds(RealClock::time_point from, RealClock::time_point to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

class Player {
public:
    /// `seed` is what the sandbox's player has on her device, which `./run` puts there before the first start.
    Player(const std::string& origin, const std::filesystem::path& device, const Json& seed)
        : window(OpenDesktopWindow({.width = 540, .height = 960, .isOffscreen = true})),
          clock(MakeDesktopClock()),
          platform(MakeDesktopPlatform(*clock, SettingsFor(origin, device), {.isIsolated = true})) {
        SeedDevice(*platform, seed);
        begun = RealClock::now();
        application.emplace(*platform, *window, 1);
        Scenes::Current().Load(Application::kFirstScene);
    }

    /// From the start, or from the tap, to the screen shown.
    double Play(const Way& way) {
        const auto shown = [&] { return NotShown(way); };
        // Home comes after the sign-in, which the splash's fixed three seconds lie before.
        if (!way.timed) {
            const auto signingIn = AwaitShown([] {
                return Scenes::Current().ActiveName() == Application::kFirstScene ? "the splash"
                                                                                  : std::optional<std::string>();
            });
            return Milliseconds(signingIn, AwaitShown(shown));
        }
        AwaitShown([&] { return NotShown({.scene = "Home"}); });
        for (const char* target : way.before) {
            Tap(target);
            AwaitShown([&] { return IsCovered(nullptr) ? "it is covered" : Busy(); });
        }
        const auto tapped = Tap(way.timed);
        return Milliseconds(tapped, AwaitShown(shown));
    }

private:
    /// One frame as the game plays it: answers delivered between frames too, and a frame drawn when it changed.
    void Frame() {
        application->Step();
        Renderer& renderer = Engine::Current().GetRenderer();
        if (renderer.NeedsDraw()) {
            renderer.Draw();
            window->Present();
        }
        const auto next = RealClock::now() + std::chrono::duration<double>(1.0 / Time::FrameCap());
        while (WebCom::instance->SyncRequestCount() > 0 && RealClock::now() < next) {
            platform->WaitForActivity(std::chrono::milliseconds(1));
            platform->Poll();
        }
        std::this_thread::sleep_until(next);
    }

    /// Whether a node that takes every tap below it covers the screen: one of the screen's own does not.
    static bool IsCovered(const Node* within) {
        return std::ranges::any_of(Sight::Blockers(), [&](const Node* blocker) {
            while (blocker && blocker != within) blocker = blocker->Parent();
            return blocker == nullptr;
        });
    }

    /// Why the screen does not count as shown yet; nothing once it does.
    std::optional<std::string> NotShown(const Way& way) const {
        if (Scenes::Current().ActiveName() != way.scene) return "the scene is " + Scenes::Current().ActiveName();
        const std::vector<Node*> screen = way.within ? Target(way.within).OnScreen() : std::vector<Node*>{};
        if (way.within && screen.empty()) return fmt::format("{} is not on the screen", way.within);
        if (IsCovered(screen.empty() ? nullptr : screen.front())) return "it is covered";
        if (way.loading && !Target(way.loading).OnScreen().empty()) return "it is loading";
        return Busy();
    }

    std::optional<std::string> Busy() const {
        if (const size_t pending = platform->http.PendingCount())
            return fmt::format("{} requests are under way", pending);
        if (platform->IsBusy()) return "the network is busy";
        if (WebCom::instance->SyncRequestCount() > 0) return "the request queue is not empty";
        return std::nullopt;
    }

    /// The moment from which the screen has been shown and the network quiet for a while.
    RealClock::time_point AwaitShown(const std::function<std::optional<std::string>()>& notShown) {
        std::optional<RealClock::time_point> since;
        std::optional<std::string> reason;
        const auto deadline = RealClock::now() + std::chrono::duration<double>(kPatience);
        while (RealClock::now() < deadline) {
            Frame();
            const std::optional<std::string> before = reason;
            if ((reason = notShown())) {
                if (std::getenv("FIRST_TRACE") && reason != before)
                    fmt::print(stderr, "{:.0f} {}\n", Milliseconds(begun, RealClock::now()), *reason);
                since.reset();
            } else if (!since) {
                since = RealClock::now();
            } else if (RealClock::now() - *since > std::chrono::duration<double>(kQuietSeconds)) {
                return *since;
            }
        }
        throw std::runtime_error(fmt::format("the screen did not show in {} s: {}", kPatience, reason.value_or("")));
    }

    /// Where a finger would touch the target, once it is uncovered and has stopped moving.
    std::optional<Vec2> StillPoint(const Target& target) {
        std::optional<Vec2> point;
        const std::vector<Node*> nodes = target.InReach();
        for (Node* node : nodes) {
            if ((point = TapPoint(*node))) break;
        }
        // As a finger would swipe the city or a list until it comes into sight.
        if (!point && !nodes.empty() && Sight::Scrolls(*nodes.front())) ScrollIntoView(*nodes.front());
        const std::optional<Vec2> before = std::exchange(lastPoint, point);
        if (!point || !before || Sight::Blocker() || Distance(*point, *before) > 0.1f) return std::nullopt;
        return point;
    }

    RealClock::time_point Tap(const char* written) {
        const Target target(written);
        const auto deadline = RealClock::now() + std::chrono::duration<double>(kPatience);
        lastPoint.reset();
        while (RealClock::now() < deadline) {
            if (const std::optional<Vec2> point = StillPoint(target)) {
                const auto tapped = RealClock::now();
                application->Handle(PointerEvent{.phase = PointerEvent::Phase::Down, .position = *point});
                Frame();
                application->Handle(PointerEvent{.phase = PointerEvent::Phase::Up, .position = *point});
                return tapped;
            }
            Frame();
        }
        throw std::runtime_error(fmt::format("there is no {} to tap", written));
    }

    std::unique_ptr<Window> window;
    std::unique_ptr<Clock> clock;
    std::unique_ptr<Platform> platform;
    RealClock::time_point begun;
    std::optional<Application> application;
    std::optional<Vec2> lastPoint;
};

} // namespace
} // namespace velmora

int main(int argc, char** argv) {
    using namespace velmora;
    const auto way = argc == 5 ? std::ranges::find(kWays, std::string_view(argv[4]), &Way::name) : kWays.end();
    if (way == kWays.end()) {
        fmt::print(stderr, "usage: bench_first_open SANDBOX DEVICE_FOLDER DEVICE_JSON home|city|event|party\n");
        return 2;
    }
    try {
        fmt::print("first.{}_ms {:.0f}\n", way->name, Player(argv[1], argv[2], Json::Parse(argv[3])).Play(*way));
        return 0;
    } catch (const std::exception& error) {
        fmt::print(stderr, "bench_first_open: {}\n", error.what());
        return 1;
    }
}
