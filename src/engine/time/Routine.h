#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

namespace velmora {

struct RunningRoutine;

/// What a routine waits for. Made by the functions below.
struct Wait {
    enum class For { Frame, EndOfFrame, SpareTime, FixedStep, Time, RealTime, Condition };

    For kind = For::Frame;
    double deadline = 0;
    std::function<bool()> condition;
};

Wait NextFrame();
/// After this frame's layout.
Wait EndOfFrame();
/// At the very end of this frame, after the engine's own work that fills what a frame leaves: for work that can wait,
/// which should then look at `Engine::FrameHasTimeLeft`.
Wait SpareTime();
Wait FixedStep();
Wait Seconds(double seconds);
/// Also counts the time that the game spends paused.
Wait RealSeconds(double seconds);
/// Does not wait when the condition holds already; else tests it once a frame.
Wait Until(std::function<bool()> condition);

/// A started routine. An empty handle, or that of a routine that has ended, is harmless.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RunningRoutine> routine) : routine(std::move(routine)) {}

    bool IsRunning() const;
    /// A routine that stops itself runs on to its next wait.
    void Stop() const;

private:
    std::weak_ptr<RunningRoutine> routine;
};

/// A timed sequence: a coroutine that is run by `Component::StartRoutine` or awaited by another.
///
/// It can `co_await` a `Wait`, a `RoutineHandle` or a `Routine`. Take its parameters by value, and make it a method
/// and not a lambda: references and captures are gone after its first wait.
class [[nodiscard]] Routine {
public:
    struct promise_type;
    using Frame = std::coroutine_handle<promise_type>;

    struct Waiting {
        Wait wait;

        bool await_ready() const { return wait.condition && wait.condition(); }
        void await_suspend(Frame frame);
        void await_resume() const {}
    };

    /// Runs an inner routine as a part of the one that awaits it.
    struct Entering {
        Frame inner;

        bool await_ready() const { return false; }
        std::coroutine_handle<> await_suspend(Frame outer) const;
        void await_resume() const;
    };

    struct Leaving {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Frame frame) const noexcept;
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RunningRoutine* running = nullptr;
        Frame outer;
        std::exception_ptr error;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() const { return {}; }
        Leaving final_suspend() const noexcept { return {}; }
        void return_void() const {}
        void unhandled_exception() { error = std::current_exception(); }

        Waiting await_transform(Wait wait) const { return {std::move(wait)}; }
        Waiting await_transform(RoutineHandle other) const;
        Entering await_transform(Routine&& inner) const { return {inner.frame}; }
    };

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    ~Routine() {
        if (frame) frame.destroy();
    }

private:
    friend struct RunningRoutine;
    explicit Routine(Frame frame) : frame(frame) {}

    Frame frame;
};

} // namespace velmora
