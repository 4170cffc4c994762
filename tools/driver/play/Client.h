#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <set>

#include "app/Application.h"
#include "base/Log.h"
#include "engine/input/HitTest.h"
#include "platform/ManualClock.h"
#include "play/Journal.h"
#include "play/WorkMeter.h"

namespace velmora {

class CurlHttpClient;

/// The real client on simulated time, kept in step with its sandbox and watched for what fails any run.
class Client {
public:
    /// Seconds that a command waits for what it needs.
    static constexpr double kPatience = 10;

    /// Says why not yet, or nothing once all is well.
    using Obstacle = std::optional<std::string>;

    explicit Client(Run& run);

    /// Starts the game, as the options and the handover ask.
    void Launch();
    void Open(const std::string& name);
    void Quit();

    void Send(const InputEvent& event) { application.Handle(event); }
    /// One frame, after which all that it asked of the sandbox has arrived or is being held.
    void Step() { StepBy(1.0 / Time::FrameCap()); }
    void Wait(double seconds);
    /// The same in the long frames of a slow device, which are fewer.
    void Idle(double seconds);
    /// Steps until there is no obstacle, and fails with the last one when time runs out.
    void Await(const std::function<Obstacle()>& obstacle, double seconds = kPatience);
    void AwaitScene(const std::string& name, double seconds = kPatience);
    /// Steps until nothing moves any more, or for as long as an entrance takes.
    void AwaitRest();
    /// Idles until there is something to tap, other than the bars above a cover, and returns all that there is.
    std::vector<Tappable> AwaitFreedom();
    /// Waits until a cover lifts or proves to be stuck, unless it is waiting for a request that is being held.
    void SeeOutCover();
    void Pause(double seconds);
    /// Shows what was drawn last, as the game does after each draw.
    void Present() { window->Present(); }

    /// Brings the sandbox's clock up to date, and waits for whatever that or a control command has set off.
    void SyncWithSandbox();

    double Now() const { return clock.Now(); }
    std::string RecentLog() const;
    std::string Stats();

    Journal journal;
    WorkMeter meter;
    Signal<> onFrame;
    /// The addresses of the pictures that have failed in this scene.
    std::set<std::string> failedPictures;
    /// What the game has reported since an answer was mangled.
    std::vector<std::string> excusedErrors;

private:
    void Listen();
    void Show(const std::string& name);
    void StartWithoutSigningIn();
    void AwaitHome();
    void StepBy(double seconds);
    void AdvanceClock(double seconds);
    /// Also learns which requests it holds.
    void AdvanceSandbox(double seconds);
    void AwaitNetwork();
    void AwaitAnswers();
    void CheckErrors();
    void CheckStuck();
    void CheckGuards();

    Run& run;
    ManualClock clock;
    std::unique_ptr<Window> window;
    std::unique_ptr<Platform> platform;
    CurlHttpClient& http;
    Application application;

    /// The simulated time that the sandbox has not been told of yet.
    double untoldSeconds = 0;
    std::set<uint64_t> heldRequests;
    double lastFreeTime = 0;
    double lastStuckCheck = 0;
    Ref<Node> openedTemplate;

    std::vector<std::string> errors;
    mutable std::mutex logLock;
    std::deque<std::string> logLines;
    std::shared_ptr<Log::Listener> logListener;
    Lifetime lifetime;
};

} // namespace velmora
