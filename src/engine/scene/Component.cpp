/*
 * Carries a component through its life on a node: `Join` lists it among its type's instances,
 * `RefreshLife` compares its flags with the node's state and makes the callbacks that are due,
 * `EndLife` closes it and `Leave` takes it off the list. Callbacks can re-enter these methods, so
 * the flags change before the calls that they guard.
 */
#include "engine/scene/Component.h"

#include "base/Errors.h"
#include "engine/Engine.h"
#include "engine/time/WorkTally.h"

namespace velmora {
namespace {

Routine CallAfter(double seconds, std::function<void()> action) {
    co_await Seconds(seconds);
    action();
}

} // namespace

Component::~Component() {
    StopAllRoutines();
    // One that `RemoveNow` took off has expired already, and a second `Leave` would disturb
    // another's entry.
    if (node && !IsExpired()) Leave();
}

void Component::SetEnabled(bool enabled) {
    isEnabled = enabled;
    if (isCreated) RefreshLife();
}

void Component::Remove() {
    Engine::Current().disposal.RemoveLater(*this);
}

void Component::RemoveNow() {
    if (isEnded) return;
    EndLife();
    if (IsExpired()) return; // Its own `OnDestroy` took the whole node.
    OnDetach();
    Leave();
    const auto held = std::ranges::find(node->components, this, &std::unique_ptr<Component>::get);
    // Ownership moves out before the erase, which would otherwise destroy the component while its
    // own method still runs.
    Engine::Current().disposal.Bury(std::move(*held));
    node->components.erase(held);
}

RoutineHandle Component::StartRoutine(Routine routine, std::source_location start) {
    if (isEnded || !node->IsActiveInTree()) return {};
    const auto running = Engine::Current().routines.Add(std::move(routine), start);
    std::erase_if(routines, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    routines.emplace_back(running);
    RoutineRunner::Begin(*running);
    return RoutineHandle(running);
}

RoutineHandle Component::After(double seconds, std::function<void()> action, std::source_location start) {
    return StartRoutine(CallAfter(seconds, std::move(action)), start);
}

void Component::StopAllRoutines() {
    // The list is emptied first, so a `Stop` that leads back here can't alter the one being
    // walked.
    for (const RoutineHandle& handle : std::exchange(routines, {})) handle.Stop();
}

void Component::Call(void (Component::*method)()) {
    const WorkTally::Stretch controlling(Work::Controllers);
    Guarded(type->name, [&] { (this->*method)(); });
}

void Component::Notify(void (Component::*method)()) {
    if (isCreated && !isEnded) Call(method);
}

void Component::Join(Node& owner) {
    node = &owner;
    instanceIndex = type->instances.size();
    type->instances.push_back(this);
    Call(&Component::OnAttach);
}

// Each call may change the very state that it reports, so every step looks again.
void Component::RefreshLife() {
    if (!node->IsActiveInTree()) StopAllRoutines();
    if (node->IsActiveInTree() && !isCreated && !isEnded) {
        isCreated = true;
        Call(&Component::OnCreate);
    }

    // A disabled component on an active node has had `OnCreate`, but gets `OnEnable` only once it
    // is enabled.
    const bool shouldLive = isEnabled && !isEnded && node->IsActiveInTree();
    if (shouldLive == isLive) return;
    isLive = shouldLive;
    if (isLive) Engine::Current().schedule.Add(*this);
    Call(isLive ? &Component::OnEnable : &Component::OnDisable);
}

void Component::EndLife() {
    if (std::exchange(isEnded, true)) return;
    StopAllRoutines();
    // With `isEnded` set, this gives a live component its `OnDisable` before `OnDestroy`.
    RefreshLife();
    if (isCreated) Call(&Component::OnDestroy);
}

void Component::Leave() {
    std::vector<Component*>& instances = type->instances;
    // The last entry fills the hole: when B leaves A, B, C, then C takes index 1 and nothing else
    // shifts.
    instances.back()->instanceIndex = instanceIndex;
    instances[instanceIndex] = instances.back();
    instances.pop_back();
    Expire();
}

} // namespace velmora
