/*
 * Steps coroutines at set moments of a frame and drops those that have ended. Add stores a
 * routine, Begin takes its first step, and each later Resume walks the list and steps those whose
 * wait is over. Steps can nest, since a routine may start another: `executing` and the `outer`
 * links form that stack, which Begin searches for a routine that starts itself again.
 */
#include "engine/time/RoutineRunner.h"

#include <string_view>

#include "base/Errors.h"
#include "engine/time/Time.h"
#include "engine/time/WorkTally.h"

namespace velmora {
namespace {

using Moment = RoutineRunner::Moment;

/// The routine whose step runs now, innermost first through `outer`.
RunningRoutine* executing = nullptr;

bool IsSameSite(const std::source_location& one, const std::source_location& other) {
    return one.line() == other.line() && one.column() == other.column() &&
           std::string_view(one.file_name()) == other.file_name();
}

// A wait for a time, a condition or a frame that began in frame 7 is due in frame 8 at the
// earliest, and only at Moment::Frame. The other kinds can be due in the very frame they began in.
bool IsDue(const RunningRoutine& routine, Moment moment) {
    const Wait& wait = routine.wait;
    const bool isLaterFrame = moment == Moment::Frame && Time::FrameCount() > routine.waitingSinceFrame;
    switch (wait.kind) {
        case Wait::For::EndOfFrame: return moment == Moment::EndOfFrame;
        case Wait::For::SpareTime: return moment == Moment::SpareTime;
        case Wait::For::FixedStep: return moment == Moment::FixedStep;
        case Wait::For::Time: return isLaterFrame && Time::SinceStart() >= wait.deadline;
        case Wait::For::RealTime: return isLaterFrame && Time::RealSinceStart() >= wait.deadline;
        case Wait::For::Condition: return isLaterFrame && wait.condition();
        case Wait::For::Frame: break;
    }
    return isLaterFrame;
}

} // namespace

// Reads the frame from `routine`, since `started` has been moved from; this needs `routine` to
// stay declared before `waiting`.
RunningRoutine::RunningRoutine(Routine started, std::source_location start)
    : routine(std::move(started)), waiting(routine->frame), start(start) {
    // The promise keeps a plain pointer to this object, so it must stay at one address.
    waiting.promise().running = this;
}

void RunningRoutine::Resume() {
    if (isStopped) return;
    outer = std::exchange(executing, this);
    Guarded("a routine", [this] {
        isExecuting = true;
        waiting.resume();
        isExecuting = false;
        if (const std::exception_ptr error = routine->frame.promise().error) std::rethrow_exception(error);
    });
    executing = std::exchange(outer, nullptr);
    hasStepped = true;
    // A Stop during the step has only set the flag, because a coroutine must not be destroyed
    // while it runs; its frame goes here, once it has suspended.
    if (isStopped || routine->frame.done()) Stop();
}

bool RunningRoutine::IsStartingFrom(const std::source_location& site) const {
    return !hasStepped && IsSameSite(start, site);
}

void RunningRoutine::Stop() {
    isStopped = true;
    if (isExecuting || !routine) return;
    // Moved out first: a local's destructor may stop this routine again.
    const Routine ended = std::move(*routine);
    routine.reset();
}

std::shared_ptr<RunningRoutine> RoutineRunner::Add(Routine routine, std::source_location start) {
    return routines.emplace_back(std::make_shared<RunningRoutine>(std::move(routine), start));
}

void RoutineRunner::Begin(RunningRoutine& routine) {
    for (const RunningRoutine* step = executing; step; step = step->outer) {
        if (!step->IsStartingFrom(routine.start)) continue;
        // Put off in frame 12, it takes its first step in frame 13, outside this stack.
        routine.wait = NextFrame();
        routine.waitingSinceFrame = Time::FrameCount();
        return;
    }
    routine.Resume();
}

void RoutineRunner::Resume(Moment moment) {
    const WorkTally::Stretch controlling(Work::Controllers);
    // By index, and only those that there are now: routines start routines.
    for (size_t index = 0, count = routines.size(); index < count; ++index) {
        RunningRoutine& routine = *routines[index];
        if (routine.isStopped) continue;
        bool isDue = false;
        if (!Guarded("a routine's condition", [&] { isDue = IsDue(routine, moment); })) routine.Stop();
        if (isDue) routine.Resume();
    }
    // Erased after the walk, since removing one earlier would shift the indices still to come.
    std::erase_if(routines, [](const auto& routine) { return routine->isStopped; });
}

} // namespace velmora
