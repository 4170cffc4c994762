#pragma once

#include <cstdint>

namespace velmora {

/// Base of everything that a `Ref` can point to, and so of everything that can own a connection, routine or request.
/// Main thread only.
class Tracked {
public:
    /// Names one object for all time: a slot is reused, but never with the same generation.
    struct Handle {
        uint32_t slot = 0;
        uint32_t generation = 0;

        bool IsAlive() const { return slot != 0 && generations[slot] == generation; }
        bool operator==(const Handle&) const = default;
    };

    Tracked() { Track(); }
    /// A copy is another object: references to the original do not follow.
    Tracked(const Tracked&) : Tracked() {}
    Tracked& operator=(const Tracked&) { return *this; }
    virtual ~Tracked() { Expire(); }

    Handle TrackingHandle() const { return handle; }
    bool IsExpired() const { return handle.slot == 0; }

protected:
    /// Empties every reference to this object ahead of its destructor.
    void Expire();
    void Track();

private:
    static inline uint32_t* generations = nullptr;
    Handle handle;
};

/// An owner that is nothing else. `Renew` drops all that it owns, such as the requests of a page that was left.
class Lifetime final : public Tracked {
public:
    void Renew() {
        Expire();
        Track();
    }
};

/// The owner of work that must finish whatever becomes of the screens.
Tracked* Forever();

} // namespace velmora
