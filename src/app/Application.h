#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "app/services/ServiceOverlay.h"
#include "core/Core.h"
#include "engine/Engine.h"
#include "engine/templates/ReadAhead.h"
#include "platform/Platform.h"
#include "platform/Window.h"

namespace velmora {

/// The whole client on a given platform and window, which outlive it. The game calls `Run`; the driver steps it.
class Application {
public:
    static constexpr const char* kFirstScene = "Splash";

    /// When the shell is built: the splash needs none of it, so the game builds it once the first frame is up.
    enum class ShellStart { Now, AfterFirstFrame };

    Application(Platform& platform, Window& window, uint64_t randomSeed, ShellStart shellStart = ShellStart::Now);
    ~Application();

    /// What the game does around its first frame.
    struct FirstFrame {
        /// Just before it is drawn.
        std::function<void()> beforeDraw;
        /// Once it is up: what can wait, such as opening the sound output.
        std::function<void()> after;
    };

    /// Plays from the first scene until the window is closed.
    void Run(const FirstFrame& firstFrame = {});

    void Handle(const InputEvent& event);
    /// Runs one frame, without drawing it.
    void Step();
    void Quit();

private:
    void InstallShell();
    void Handle(WindowEvent::Kind kind);
    /// Whether it drew.
    bool DrawIfChanged(const std::function<void()>& beforeDraw = {});
    void WaitUntil(double moment);

    Platform& platform;
    Window& window;
    // Screens use the core until they are gone, so it outlives the engine.
    Core core;
    Engine engine;
    std::shared_ptr<ServiceOverlay> services = std::make_shared<ServiceOverlay>();
    /// The scenes' and the panels' templates, so that the first opening of one only compiles it; from the shell's
    /// install on, so that the first frame has the machine to itself. Parts and popups are read when they are first
    /// shown: read ahead, those that are only ever nested would wait in memory for good.
    std::optional<ReadAhead> readAhead;
    bool hasShell = false;
    bool hasQuit = false;
};

} // namespace velmora
