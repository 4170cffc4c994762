#pragma once

#include <concepts>
#include <cstddef>
#include <typeinfo>

#include "base/Tracked.h"

namespace velmora {

[[noreturn]] void ThrowEmptyRef(const std::type_info& pointerType);

/// A weak reference that reads as empty once its target is destroyed. Using an empty one throws.
/// `T` may be incomplete wherever the reference is only stored or tested.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target(target), handle(target ? target->TrackingHandle() : Tracked::Handle{}) {}

    template <class U>
        requires(!std::same_as<U, T> && std::convertible_to<U*, T*>)
    Ref(const Ref<U>& other) : Ref(other.Get()) {}

    /// The target, or null. The pointer is good for the current call only.
    T* Get() const { return handle.IsAlive() ? target : nullptr; }

    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!handle.IsAlive()) ThrowEmptyRef(typeid(T*));
        return *target;
    }

    /// Lets a reference be tested, compared and passed wherever a pointer is taken.
    operator T*() const { return Get(); }

private:
    T* target = nullptr;
    Tracked::Handle handle;
};

/// Whoever a connection, routine or request belongs to: `this`, a `Ref`, a `Lifetime` or `Forever()`.
class Owner {
public:
    Owner() = default;
    Owner(const Tracked* owner) : handle(owner ? owner->TrackingHandle() : Tracked::Handle{}) {}
    Owner(const Lifetime& lifetime) : Owner(&lifetime) {}
    template <class T>
    Owner(const Ref<T>& owner) : Owner(owner.Get()) {}

    bool IsAlive() const { return handle.IsAlive(); }
    bool operator==(const Owner&) const = default;

private:
    Tracked::Handle handle;
};

} // namespace velmora
