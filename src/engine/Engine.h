#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/render/Renderer.h"
#include "engine/scene/Disposal.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Schedule.h"
#include "engine/scene/Screen.h"
#include "engine/time/RoutineRunner.h"
#include "engine/ui/GlyphsAhead.h"

namespace velmora {

/// Owns the tree and runs it, a frame at a time. There is one at a time, and it needs no graphics context.
class Engine {
public:
    static Engine& Current();
    static bool Exists() { return current != nullptr; }

    Engine(const Clock& clock, uint64_t randomSeed);
    Engine(const Engine&) = delete;
    ~Engine();

    /// The top of the tree: as large as the screen, with its origin at the lower left.
    Node& Canvas() const { return *canvas; }
    /// Stepping draws nothing: the main loop asks this whether to.
    Renderer& GetRenderer() { return renderer; }
    /// Both in pixels.
    void Resize(Vec2 pixelSize, Rect safeArea);

    /// Runs one frame, as long as the clock says. `deliver` is where finished requests come in.
    void Step(const std::function<void()>& deliver = {});

    void Pause();
    void Resume();
    void Quit();
    bool IsPaused() const { return isPaused; }
    /// Whether the frame has worked for less than a busy frame does, so that work which can wait may take some of
    /// the rest, as compiling ahead and the graveyard do.
    bool FrameHasTimeLeft() const;
    /// How long a busy frame works.
    static constexpr std::chrono::microseconds kBusyFrame{1200};

    /// The screen's size or safe area has changed.
    Signal<> onResized;
    /// Many nodes have been freed since the last call, as when a scene or a large panel has gone.
    std::function<void()> onMuchFreed;

private:
    friend class Component;
    friend class Node;
    friend class Scenes;

    static std::unique_ptr<Node> MakeRoot();
    void Broadcast(void (Component::*method)());
    void SayWhenMuchIsFreed();

    static inline Engine* current = nullptr;

    Schedule schedule;
    RoutineRunner routines;
    Disposal disposal;
    std::unique_ptr<Node> canvas = MakeRoot();
    std::unique_ptr<Node> offstage = MakeRoot();
    Scenes scenes{*canvas, *offstage};
    Renderer renderer{*canvas};
    GlyphsAhead glyphsAhead;
    bool isPaused = false;
    int64_t freedWhenLastSaid;
    std::chrono::steady_clock::time_point frameBegan;
};

} // namespace velmora
