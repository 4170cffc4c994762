/*
 * Connects coroutines to the record of their running routine. A wait stores the suspended frame
 * and its condition there, whichever nested routine it came from. Entering an inner routine and
 * leaving it pass control straight between the frames.
 */
#include "engine/time/Routine.h"

#include "engine/time/RoutineRunner.h"
#include "engine/time/Time.h"

namespace velmora {

Wait NextFrame() {
    return {.kind = Wait::For::Frame};
}

Wait EndOfFrame() {
    return {.kind = Wait::For::EndOfFrame};
}

Wait SpareTime() {
    return {.kind = Wait::For::SpareTime};
}

Wait FixedStep() {
    return {.kind = Wait::For::FixedStep};
}

Wait Seconds(double seconds) {
    // The deadline counts from this call, not from the `co_await`: made at 5, a wait of 2 seconds
    // ends at 7.
    return {.kind = Wait::For::Time, .deadline = Time::SinceStart() + seconds};
}

Wait RealSeconds(double seconds) {
    return {.kind = Wait::For::RealTime, .deadline = Time::RealSinceStart() + seconds};
}

Wait Until(std::function<bool()> condition) {
    return {.kind = Wait::For::Condition, .condition = std::move(condition)};
}

bool RoutineHandle::IsRunning() const {
    const auto running = routine.lock();
    return running && !running->isStopped;
}

void RoutineHandle::Stop() const {
    if (const auto running = routine.lock()) running->Stop();
}

void Routine::Waiting::await_suspend(Frame frame) {
    RunningRoutine& running = *frame.promise().running;
    running.waiting = frame;
    running.wait = std::move(wait);
    running.waitingSinceFrame = Time::FrameCount();
}

std::coroutine_handle<> Routine::Entering::await_suspend(Frame outer) const {
    inner.promise().outer = outer;
    // Must be set before the inner body starts, as its first wait reads it.
    inner.promise().running = outer.promise().running;
    return inner;
}

void Routine::Entering::await_resume() const {
    if (inner.promise().error) std::rethrow_exception(inner.promise().error);
}

std::coroutine_handle<> Routine::Leaving::await_suspend(Frame frame) const noexcept {
    const promise_type& promise = frame.promise();
    // The outermost routine has no outer frame, and a stopped one must not go on in it; both
    // return control to whoever resumed them.
    if (promise.outer && !promise.running->isStopped) return promise.outer;
    return std::noop_coroutine();
}

Routine::Waiting Routine::promise_type::await_transform(RoutineHandle other) const {
    return {Until([other] { return !other.IsRunning(); })};
}

} // namespace velmora
