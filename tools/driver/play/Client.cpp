/*
 * Runs the game inside this process on a manual clock, against the sandbox's server. Nearly
 * everything goes through StepBy: it moves the clock, tells the sandbox the time when enough has
 * gathered, runs one frame, waits for the network in real time and then looks for errors and for a
 * player who is stuck. The waiting methods are loops around such steps, with deadlines in game
 * time. Trouble is thrown as a Failure. Requests that the sandbox holds back are kept in
 * heldRequests, so that no wait hangs on them.
 */
#include "play/Client.h"

#include <unistd.h>

#include <fstream>

#include "base/Errors.h"
#include "core/net/TapGuard.h"
#include "core/ports/ShellPort.h"
#include "core/state/PlayerData.h"
#include "core/text/Translation.h"
#include "engine/Assets.h"
#include "engine/render/Renderer.h"
#include "engine/templates/Templates.h"
#include "platform/desktop/Desktop.h"
#include "platform/desktop/http/CurlHttpClient.h"
#include "platform/net/SocketClient.h"
#include "play/DeviceSeed.h"
#include "screen/Sight.h"
#include "script/Failure.h"
#include "ui_kit/panels/PanelController.h"
#include "ui_kit/panels/PopupController.h"

namespace velmora {
namespace {

using namespace std::chrono_literals;
using RealClock = std::chrono::steady_clock;

constexpr uint64_t kRandomSeed = 1;
constexpr double kStuckSeconds = 60;
constexpr double kSignInSeconds = 20;
constexpr double kRestSeconds = 0.25;
constexpr double kIdleFrame = 0.1;
constexpr double kLongestEntrance = 1.5;
// Telling the sandbox the time costs more than a frame does, and its answers count in whole seconds.
constexpr double kSandboxTick = 0.25;
constexpr auto kLongestRealWait = 120s;
constexpr size_t kLogLinesKept = 8;

ManualClock ClockAt(double secondsIntoScript) {
    ManualClock clock;
    // A client that follows another in the same run goes on from the time reached: after 90
    // seconds of play it starts at kStartTime + 90.
    clock.unixTimeAtStart = Sandbox::kStartTime + secondsIntoScript;
    return clock;
}

std::unique_ptr<Window> OpenWindow(Vec2 size) {
    // The software renderer's threads cost more to start than a few pictures cost to draw.
    setenv("LP_NUM_THREADS", "0", false);
    return OpenDesktopWindow(
        {.width = static_cast<int>(size.x), .height = static_cast<int>(size.y), .isOffscreen = true});
}

std::unique_ptr<Platform> MakePlatform(Clock& clock, const Run& run) {
    Settings settings = Settings::ForSandbox(run.sandbox.Origin());
    settings.deviceFolder = run.deviceFolder;
    settings.testAccountsFile = Assets::DefaultFolder() / "../../tests/assets/test-accounts.json";
    return MakeDesktopPlatform(clock, settings, {.isIsolated = true});
}

CurlHttpClient& TakingTurns(Platform& platform) {
    // The cast is to a reference, so a platform with another kind of HTTP client throws
    // std::bad_cast here.
    auto& http = dynamic_cast<CurlHttpClient&>(platform.http);
    http.TakeTurns();
    return http;
}

/// The header and the footer stay in reach above a scene's cover, but they do not make up for a scene that never shows.
bool IsShutOut(const std::vector<Tappable>& tappables) {
    const auto isOnBars = [](const Tappable& tappable) { return Sight::IsOnBars(*tappable.node); };
    // all_of holds for an empty list, so a cover with nothing at all to tap counts as shut out
    // too.
    return !Sight::Blockers().empty() && std::ranges::all_of(tappables, isOnBars);
}

/// Panels and dialogs stay invisible until whoever made them says otherwise.
void Reveal(const Node& root) {
    if (auto* panel = root.Get<PanelController>()) {
        Guarded("opening a panel", [&] { panel->Open(); });
    } else if (auto* popup = root.Get<PopupController>()) {
        popup->Show();
    }
}

size_t ResidentMegabytes() {
    size_t pages = 0;
    // The first number in statm is the total size and the second the resident one; reading both
    // into the same variable keeps the second.
    std::ifstream("/proc/self/statm") >> pages >> pages;
    // Pages become bytes, and the shift makes mebibytes of them: 25600 pages of 4096 bytes give
    // 100.
    return pages * sysconf(_SC_PAGESIZE) >> 20;
}

} // namespace

Client::Client(Run& run)
    : journal(run),
      run(run),
      clock(ClockAt(run.handover.seconds)),
      window(OpenWindow(run.options.size)),
      platform(MakePlatform(clock, run)),
      http(TakingTurns(*platform)),
      application(*platform, *window, kRandomSeed) {
    Engine::Current().Resize(run.options.size, Rect{{}, run.options.size}.Inset(run.options.safeArea));
    Listen();
}

void Client::Listen() {
    ErrorReported().Connect(lifetime, [this](const std::string& message) { errors.push_back(message); });
    WebCom::instance->onPictureFailed.Connect(lifetime, [this](const std::string& url) { failedPictures.insert(url); });
    // Failed pictures are remembered only until the next scene has loaded.
    Scenes::Current().onLoaded.Connect(lifetime, [this] { failedPictures.clear(); });
    logListener = Log::Listen([this](Log::Level, std::string_view line) {
        // RecentLog reads the lines under the same lock. A line is cut to 300 characters, and the
        // oldest goes once there are more than eight.
        const std::scoped_lock lock(logLock);
        logLines.push_back(fmt::format("  {:.300}\n", line));
        if (logLines.size() > kLogLinesKept) logLines.pop_front();
    });
}

void Client::Launch() {
    // The exchange lets only the first client of a run seed the device. A later one finds the flag
    // cleared and starts from what the device folder holds.
    const bool isNewPlayer = std::exchange(run.handover.isNewPlayer, false);
    if (isNewPlayer) {
        SeedDevice(*platform, run.sandbox.Control("device"));
        if (!run.options.lang.empty()) platform->preferences.SetString("lang", run.options.lang);
    }
    if (!run.options.open.empty() || !Scenes::Exists(Application::kFirstScene)) {
        StartWithoutSigningIn();
    } else {
        Scenes::Current().Load(Application::kFirstScene);
        Step();
        // Home is awaited only for a new player who has an account. Otherwise Launch returns after
        // a single step, wherever the game has got to.
        if (isNewPlayer && run.sandbox.Control("player")["account"].HasValue()) AwaitHome();
    }
}

void Client::StartWithoutSigningIn() {
    // The texts and the token are supplied by hand here, as this start skips the scene that would
    // sign in. The texts must have loaded before a scene or template is shown.
    Translation::LoadRequest(platform->preferences.GetString("lang", "en"));
    PlayerData.token = Sandbox::kToken;
    Await([] { return Translation::languageLoaded ? Obstacle() : "the texts did not load"; });
    if (!run.options.open.empty()) Open(run.options.open);
}

void Client::AwaitHome() {
    // Without a preset, failing to reach Home throws. With one, the loop below gives up quietly
    // after 20 seconds and leaves it to the script to look at the screen.
    if (!run.handover.hasPreset && Scenes::Exists("Home")) return AwaitScene("Home", kSignInSeconds);
    // A preset may well be there to show why she does not get home.
    const double deadline = Now() + kSignInSeconds;
    while (Now() < deadline && (Scenes::Current().ActiveName() != "Home" || Sight::Blocker())) Step();
}

void Client::Open(const std::string& name) {
    if (!Scenes::Exists(name) && !Templates::Exists(name)) throw Failure("there is no scene or template {}", name);
    meter.Count([&] { Show(name); });
    Step();
    // Only a scene is awaited; a template is created at once by Show.
    if (Scenes::Exists(name)) {
        Await([&] { return Scenes::Current().ActiveName() == name ? Obstacle() : "the scene did not load"; });
    }
}

void Client::Show(const std::string& name) {
    // At most one template is open at a time, so the last one goes first, even when a scene comes
    // next.
    if (openedTemplate) openedTemplate->DestroyNow();
    if (!Scenes::Exists(name)) {
        const Scenes& scenes = Scenes::Current();
        // Before there is an active scene, the template hangs from the scenes' root; later it goes
        // into the shell's panel container.
        openedTemplate =
            Templates::Create(name, scenes.ActiveName().empty() ? scenes.Root() : Ports::shell->PanelContainer());
        if (openedTemplate) Reveal(*openedTemplate);
    } else if (Ports::shell.IsBound()) {
        Ports::shell->TransitionToNextScene(name, false);
    } else {
        Scenes::Current().Load(name);
    }
}

void Client::Quit() {
    // The sandbox first learns of the time that has gathered. The network is awaited again after
    // the quit, so that requests sent by quitting are answered before the journal and the errors
    // are checked.
    SyncWithSandbox();
    application.Quit();
    AwaitNetwork();
    journal.Check();
    CheckErrors();
}

void Client::StepBy(double seconds) {
    AdvanceClock(seconds);
    // With frames of 0.1 seconds, the third one brings the sum to 0.3, past the tick of 0.25, and
    // the sandbox is told of all three at once.
    if (untoldSeconds >= kSandboxTick) SyncWithSandbox();

    meter.Count([&] { application.Step(); });
    onFrame();
    CheckGuards();

    // Held requests stay pending, so only a count above theirs means that an answer can still
    // come. Without the subtraction, one held request would cause a wait after every frame.
    if (platform->http.PendingCount() > heldRequests.size() || platform->IsBusy(heldRequests) ||
        platform->sockets.NeedsSync()) {
        AwaitNetwork();
        journal.Check();
    }
    CheckErrors();
    CheckStuck();
}

void Client::Wait(double seconds) {
    for (const double end = Now() + seconds; Now() < end;) Step();
}

void Client::Idle(double seconds) {
    // Long frames make idling cheap: 0.25 seconds take frames of 0.1, 0.1 and 0.05.
    for (; seconds > 0; seconds -= kIdleFrame) StepBy(std::min(seconds, kIdleFrame));
}

void Client::Await(const std::function<Obstacle()>& obstacle, double seconds) {
    const double deadline = Now() + seconds;
    // The obstacle is looked at before the first step, so a condition that holds already costs no
    // frame. It is also looked at once more at the deadline, before the failure is thrown.
    while (const Obstacle reason = obstacle()) {
        if (Now() >= deadline) throw Failure("after {} seconds, {}", seconds, *reason);
        Step();
    }
}

void Client::AwaitScene(const std::string& name, double seconds) {
    Await(
        [&]() -> Obstacle {
            const std::string& active = Scenes::Current().ActiveName();
            if (active != name) return fmt::format("the scene is \"{}\", not \"{}\"", active, name);
            if (const Node* blocker = Sight::Blocker()) return "the scene is still behind " + blocker->Path();
            return std::nullopt;
        },
        seconds);
}

void Client::AwaitRest() {
    Renderer& renderer = Engine::Current().GetRenderer();
    const double deadline = Now() + kLongestEntrance;
    // Rest means 0.25 seconds without a redraw or an open request: if the last change came at 0.4,
    // the loop ends at about 0.65. A screen that never rests is left after 1.5 seconds, without a
    // failure.
    for (double lastChange = Now(); Now() < std::min(deadline, lastChange + kRestSeconds);) {
        Step();
        if (renderer.NeedsDraw() || platform->http.PendingCount() > heldRequests.size()) lastChange = Now();
        renderer.TakeFrame();
    }
}

std::vector<Tappable> Client::AwaitFreedom() {
    // Longer than any time-out, and than it takes to be found stuck after one.
    const double deadline = Now() + 4 * kStuckSeconds;
    // The pauses double from 0.1 to 1 second, so a short cover is noticed soon and a long one
    // costs few looks.
    for (double pause = kIdleFrame; Now() < deadline; pause = std::min(2 * pause, 1.0)) {
        const std::vector<Tappable> tappables = Tappables();
        // An empty list is accepted only on a screen opened by --open, where there may be nothing
        // to tap. Elsewhere it means waiting on.
        if (tappables.empty() ? !run.options.open.empty() : !IsShutOut(tappables)) return tappables;
        Idle(pause);
    }
    throw Failure("stuck: there has been nothing to tap for {} seconds", 4 * kStuckSeconds);
}

void Client::SeeOutCover() {
    while (heldRequests.empty() && IsShutOut(Tappables())) Idle(kRestSeconds);
}

void Client::Pause(double seconds) {
    // The network comes to rest before the clock jumps, so answers to earlier requests arrive at
    // the time from before the pause.
    Send(WindowEvent{WindowEvent::Kind::Paused});
    AwaitNetwork();
    AdvanceClock(seconds);
    // Moved along with the clock, or a pause of 200 seconds would by itself pass for 60 seconds of
    // being stuck.
    lastFreeTime += seconds;
    SyncWithSandbox();
    Send(WindowEvent{WindowEvent::Kind::Resumed});
    Step();
}

void Client::SyncWithSandbox() {
    // The sum is cleared as it is handed over, so no second is told twice.
    AdvanceSandbox(std::exchange(untoldSeconds, 0));
    AwaitNetwork();
}

void Client::AdvanceClock(double seconds) {
    // The three go together: the game's clock, the time still to be told to the sandbox, and the
    // time at which a next client would start.
    clock.Advance(seconds);
    untoldSeconds += seconds;
    run.handover.seconds += seconds;
}

void Client::AdvanceSandbox(double seconds) {
    // Zero seconds is a valid call: it leaves the time alone and just refreshes the list of held
    // requests.
    const Json state = run.sandbox.Control("advance", {{"seconds", seconds}});
    heldRequests.clear();
    for (const Json& id : state["held"].Items()) heldRequests.insert(id.AsLong());
}

void Client::AwaitNetwork() {
    // Requests first, since a route may push socket events.
    AwaitAnswers();
    // As in the game, the request queue moves on between frames.
    for (int queued = WebCom::instance->SyncRequestCount(); queued > 1 && !Engine::Current().IsPaused(); --queued) {
        // The length of the queue is read once: with three requests in it, the loop polls twice.
        // What joins meanwhile does not prolong it.
        meter.Count([&] { platform->Poll(); });
        AwaitAnswers();
    }
    // Socket events may make the game send requests, hence the second wait for answers.
    platform->sockets.Sync();
    AwaitAnswers();
}

// One request at a time, so that neither the sandbox's order nor the frame of an answer depends on the machine's mood.
void Client::AwaitAnswers() {
    do {
        // Started afresh for each request, so the limit of 120 real seconds applies to one request
        // and not to the whole queue.
        const auto started = RealClock::now();
        for (auto lastAsked = started; platform->IsBusy(heldRequests);) {
            platform->WaitForActivity(5ms);
            if (RealClock::now() - started > kLongestRealWait) throw Failure("the sandbox neither answers nor holds");
            if (RealClock::now() - lastAsked < 20ms) continue;
            // Asked about every 20 milliseconds of real time, because a request that the sandbox
            // has decided to hold will not finish: the wait ends when its id turns up in
            // heldRequests.
            AdvanceSandbox(0);
            lastAsked = RealClock::now();
        }
    } while (http.StartNext());
}

void Client::CheckErrors() {
    if (errors.empty()) return;
    // The list is emptied before it is judged, so errors that lead to a failure are not reported
    // again by the next check. The journal is brought up to date before it is asked for excuses,
    // and one error without an excuse fails them all.
    const std::vector<std::string> reported = std::exchange(errors, {});
    journal.Check();
    const bool areExcused = std::ranges::all_of(reported, [&](auto& error) { return journal.Excuses(error); });
    if (!areExcused) throw Failure("the game reported an error:\n  {}", Join(reported, "\n  "));
    // Kept for the monkey's coverage, which counts them by message.
    excusedErrors.insert(excusedErrors.end(), reported.begin(), reported.end());
}

void Client::CheckStuck() {
    if (Now() - lastStuckCheck < 1) return;
    lastStuckCheck = Now();
    // An invisible cover traps the player as surely as a visible one.
    const std::vector<Node*> blockers = Sight::Blockers();
    // Any of the three restarts the count: no cover, a held request that explains the cover, or
    // something to tap besides the bars.
    if (blockers.empty() || !heldRequests.empty() || !IsShutOut(Tappables())) lastFreeTime = Now();
    if (Now() - lastFreeTime < kStuckSeconds) return;
    // Reset before throwing, so a caller that carries on gets another 60 seconds before the next
    // failure.
    lastFreeTime = Now();
    throw Failure("stuck: {} has been up for {} seconds, with no request under way and nothing to answer",
                  blockers.back()->Path(), kStuckSeconds);
}

// The footer may still lead away from a screen whose buttons all wait for what will never come.
void Client::CheckGuards() {
    const std::optional<double> upSince = TapGuard::TakeOldestRefusal();
    // Held requests count here too: as long as one is open, the guard may rightly be waiting for
    // its answer.
    if (!upSince || platform->http.PendingCount() > 0 || WebCom::instance->SyncRequestCount() > 0) return;
    const double seconds = Time::SinceStart() - *upSince;
    if (seconds < kStuckSeconds) return;
    throw Failure(
        "stuck: a tap was turned away by a guard that has been up for {:.0f} seconds, with no request under way",
        seconds);
}

std::string Client::RecentLog() const {
    const std::scoped_lock lock(logLock);
    return Join({logLines.begin(), logLines.end()}, "");
}

std::string Client::Stats() {
    Renderer& renderer = Engine::Current().GetRenderer();
    const auto all = [](const Node&) { return true; };
    return fmt::format(
        "frame_ms {:.3f}\nframes {}\ndraw_calls {}\nquads {}\nnodes {}\nmemory_mb {}\n",
        meter.TotalMilliseconds() / static_cast<double>(Time::FrameCount()), Time::FrameCount(), renderer.DrawCalls(),
        renderer.QuadCount(),
        Sight::Below(Engine::Current().Canvas(), all).size() + Sight::Below(*Scenes::Current().Offstage(), all).size(),
        ResidentMegabytes());
}

} // namespace velmora
