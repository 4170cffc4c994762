#include "engine/Engine.h"

#include "base/Errors.h"
#include "engine/Random.h"
#include "engine/input/Input.h"
#include "engine/render/GoneTextures.h"
#include "engine/scene/Graveyard.h"
#include "engine/templates/Preparing.h"
#include "engine/time/WorkTally.h"
#include "engine/ui/Label.h"
#include "engine/ui/layout/Layout.h"

namespace velmora {

Engine& Engine::Current() {
    if (!current) throw std::logic_error("there is no engine");
    return *current;
}

Engine::Engine(const Clock& clock, uint64_t randomSeed) : freedWhenLastSaid(Graveyard::FreedCount()) {
    current = this;
    Time::Start(clock);
    Random::Seed(randomSeed);
    Input::Reset();
    Layout::Reset();
    Resize(Screen::kReferenceSize, {{}, Screen::kReferenceSize});
}

Engine::~Engine() {
    // The scene goes first, since it may say goodbye to what lies above it.
    for (const Node* holder : {scenes.Root(), offstage.get(), canvas.get()}) {
        for (Node* node : holder->Children()) {
            if (node != scenes.Root()) node->DestroyNow();
        }
    }
    disposal.Run();
    Graveyard::FreeAll();
    current = nullptr;
}

std::unique_ptr<Node> Engine::MakeRoot() {
    auto root = std::make_unique<Node>();
    root->pivot = {};
    root->isActiveInTree = true;
    return root;
}

void Engine::Resize(Vec2 pixelSize, Rect safeArea) {
    if (!(pixelSize.x > 0 && pixelSize.y > 0)) return;
    Screen::pixelSize = pixelSize;
    Screen::safeArea = safeArea;
    canvas->SetSizeDelta(Screen::CanvasSize());
    offstage->SetSizeDelta(Screen::CanvasSize());
    onResized();
}

void Engine::Step(const std::function<void()>& deliver) {
    if (isPaused) return;
    const auto began = frameBegan = std::chrono::steady_clock::now();
    Time::BeginFrame();
    if (scenes.IsLoading()) {
        scenes.Advance();
        // A `Lifetime` inside a component lasts as long as its memory, and must not hear this frame's answers.
        disposal.Run();
        // The next scene reads its pictures in this frame, and the last one's must not be held beside them.
        GiveBackGoneTextures();
    }
    schedule.Run(Stage::Started);
    while (Time::NextFixedStep()) {
        schedule.Run(Stage::FixedStep);
        routines.Resume(RoutineRunner::Moment::FixedStep);
    }
    {
        const WorkTally::Stretch controlling(Work::Controllers);
        Input::Dispatch();
        if (deliver) Guarded("the platform's deliveries", deliver);
    }
    schedule.Run(Stage::Frame);
    routines.Resume(RoutineRunner::Moment::Frame);
    schedule.Run(Stage::LateFrame);
    disposal.Run();
    schedule.Run(Stage::Started);
    Layout::Run();
    routines.Resume(RoutineRunner::Moment::EndOfFrame);
    scenes.EndHidden();
    disposal.Run();
    Layout::Run();
    Label::MakeGlyphsAhead();
    {
        // Before the work that waits for a frame's spare time, so that it knows what is left.
        const WorkTally::Stretch listing(Work::DrawList);
        renderer.Refresh();
    }
    glyphsAhead.Advance(scenes.WaitingTemplate(), began + kBusyFrame);
    Graveyard::FreeSome(began);
    SayWhenMuchIsFreed();
    Templates::CompileAhead(began);
    routines.Resume(RoutineRunner::Moment::SpareTime);
}

bool Engine::FrameHasTimeLeft() const {
    return std::chrono::steady_clock::now() < frameBegan + kBusyFrame;
}

void Engine::SayWhenMuchIsFreed() {
    // A scene frees a few thousand nodes, a panel some hundreds, with what they held: once the graveyard has freed the
    // last of them, the heap has room that the screens after them may never fill.
    constexpr int64_t kNodesWorthSaying = 200;
    const bool isMuch = Graveyard::FreedCount() >= freedWhenLastSaid + kNodesWorthSaying;
    if (!onMuchFreed || !isMuch || Graveyard::Count() > 0) return;
    freedWhenLastSaid = Graveyard::FreedCount();
    onMuchFreed();
}

void Engine::Pause() {
    if (std::exchange(isPaused, true)) return;
    Input::CancelFingers();
    Broadcast(&Component::OnPause);
}

void Engine::Resume() {
    if (!std::exchange(isPaused, false)) return;
    Time::SkipPause();
    Broadcast(&Component::OnResume);
}

void Engine::Quit() {
    Broadcast(&Component::OnQuit);
}

void Engine::Broadcast(void (Component::*method)()) {
    for (const Node* root : {canvas.get(), offstage.get()}) {
        for (Component* component : root->GetAllInChildren<Component>()) component->Notify(method);
    }
}

} // namespace velmora
