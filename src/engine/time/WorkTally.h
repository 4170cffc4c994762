#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace velmora {

/// What a thread's processor time goes to, for a bench that asks which work makes its slow frames slow.
enum class Work : uint8_t {
    Other,
    Expanding,
    Compiling,
    Building,
    Pictures,
    Controllers,
    Layout,
    Shaping,
    Glyphs,
    DrawList,
    /// Destroying what has gone.
    Disposal,
    Count,
};

/// Splits the calling thread's time between the kinds of work, once it is switched on for that thread. Time inside a
/// nested kind of work counts for that kind alone. It is the wall clock's, so a wait, such as that for the threads that
/// make glyphs, counts for the work waited for, and so does a stretch that the system gave another program. Off, a
/// tally costs a test of a flag.
class WorkTally {
public:
    using Milliseconds = std::array<double, static_cast<size_t>(Work::Count)>;

    /// Marks a stretch of work of one kind, for as long as it lives.
    class Stretch {
    public:
        explicit Stretch(Work work) {
            if (IsOn() && work != Current()) Switch(work);
        }
        ~Stretch() {
            if (isCounted) Switch(former);
        }
        Stretch(const Stretch&) = delete;
        Stretch& operator=(const Stretch&) = delete;

    private:
        void Switch(Work work);

        Work former = Work::Other;
        bool isCounted = false;
    };

    static void SwitchOn();
    /// The time spent since the last call, by kind.
    static Milliseconds Take();
    static std::string_view Name(Work work);

private:
    static bool IsOn() { return isOn; }
    static Work Current();

    static thread_local bool isOn;
};

} // namespace velmora
