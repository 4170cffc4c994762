#include "app/Application.h"

#include <thread>

#include "chat/ChatServices.h"
#include "engine/input/Input.h"
#include "engine/input/TextEntry.h"
#include "engine/render/Renderer.h"
#include "engine/text/FontLibrary.h"
#include "engine/text/TextStack.h"
#include "events/EventsServices.h"
#include "notices/NoticeServices.h"
#include "platform/stand_ins/StandIns.h"
#include "shell/GUIManager.h"
#include "store/StoreServices.h"
#include "tutorial/TutorialServices.h"

namespace velmora {
namespace {

constexpr double kSecondsBetweenLooksWhilePaused = 1;

} // namespace

Application::Application(Platform& platform, Window& window, uint64_t randomSeed, ShellStart shellStart)
    : platform(platform), window(window), engine(platform.clock, randomSeed) {
    TextEntry::SetWindow(&window);
    engine.GetRenderer().KeepShadersIn(platform.device.TemporaryCacheFolder() / "shaders");
    engine.onMuchFreed = [&platform] {
        platform.GiveBackFreeMemory();
        FontLibrary::Shared().RestFiles();
    };
    Handle(WindowEvent::Kind::Resized);
    if (shellStart == ShellStart::Now) InstallShell();
    platform.standIns.SetPresenter(services);
}

Application::~Application() {
    platform.standIns.SetPresenter(nullptr);
    TextEntry::SetWindow(nullptr);
}

void Application::Run(const FirstFrame& firstFrame) {
    Scenes::Current().Load(kFirstScene);
    double nextFrame = platform.clock.Now();
    bool hasShown = false;
    while (!hasQuit) {
        Step();
        const bool hasDrawn = DrawIfChanged(hasShown ? nullptr : firstFrame.beforeDraw);
        const bool isFirstFrame = hasDrawn && !std::exchange(hasShown, true);
        // The first frame showed no text, and what follows it may.
        if (isFirstFrame) LoadTextLibrariesAhead();
        // The splash leaves the screen to the shell only once its animation is over, many frames later.
        if (!hasShell) InstallShell();
        if (isFirstFrame && firstFrame.after) firstFrame.after();

        // A late frame is not made up for by a burst of early ones.
        const double now = platform.clock.Now();
        nextFrame = std::max(nextFrame + 1.0 / Time::FrameCap(), now);
        WaitUntil(nextFrame);
        if (engine.IsPaused()) window.WaitForEvents(kSecondsBetweenLooksWhilePaused);
        for (const InputEvent& event : window.PollEvents()) Handle(event);
    }
}

// The request queue sends its next entry only when an answer is delivered. Delivering between frames too keeps a
// figure of twenty layers from taking twenty frames.
void Application::WaitUntil(double moment) {
    while (!engine.IsPaused() && WebCom::instance->SyncRequestCount() > 0 && platform.clock.Now() < moment) {
        platform.WaitForActivity(std::chrono::milliseconds(1));
        platform.Poll();
    }
    std::this_thread::sleep_for(std::chrono::duration<double>(moment - platform.clock.Now()));
}

void Application::InstallShell() {
    hasShell = true;
    // Windows that lie outside those folders, and whose compiling would otherwise make their first frame the slowest,
    // such as the panels that Home lays over the boyfriend and the pet.
    readAhead.emplace(std::vector<std::string>{"Scenes", "Prefabs/Panels", "Prefabs/Chat/ChatWindow",
                                               "Prefabs/Events/ChristmasCalendar", "Prefabs/Home/BoyfriendPrefab",
                                               "Prefabs/Home/PetsPrefab"});
    GUIManager::Install();
    InstallNoticeServices();
    InstallStoreServices();
    InstallEventsServices();
    InstallTutorialServices();
    InstallChatServices();
}

void Application::Handle(const InputEvent& event) {
    if (const auto* change = std::get_if<WindowEvent>(&event)) {
        Handle(change->kind);
    } else if (!services->TakesAsBack(event)) {
        Input::Feed(event);
    }
}

void Application::Step() {
    engine.Step([this] { platform.Poll(); });
}

void Application::Quit() {
    if (std::exchange(hasQuit, true)) return;
    engine.Quit();
    platform.preferences.Save();
}

void Application::Handle(WindowEvent::Kind kind) {
    using enum WindowEvent::Kind;
    switch (kind) {
        case Resized:
            engine.Resize(window.PixelSize(), window.SafeArea());
            // The game's share of the window may be the same as before, and only lie elsewhere.
            [[fallthrough]];
        case Exposed: return engine.GetRenderer().Invalidate();
        case Paused: return engine.Pause();
        case Resumed: return engine.Resume();
        case QuitRequested: return Quit();
    }
}

bool Application::DrawIfChanged(const std::function<void()>& beforeDraw) {
    Renderer& renderer = engine.GetRenderer();
    if (engine.IsPaused() || !renderer.NeedsDraw()) return false;
    if (beforeDraw) beforeDraw();
    renderer.Draw();
    window.Present();
    return true;
}

} // namespace velmora
