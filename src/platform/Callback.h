#pragma once

#include <concepts>
#include <functional>
#include <optional>
#include <utility>

#include "base/Ref.h"

namespace velmora {

/// A completion handler that is dropped with its owner: `{this, &Screen::OnDone}` or `{this, [this](...) {}}`.
template <class... Args>
class Callback {
public:
    Callback() = default;

    /// Without an owner, for handlers that capture nothing that can die before them.
    template <std::invocable<Args...> Function>
        requires(!std::same_as<Function, Callback>)
    Callback(Function handler) : function(std::move(handler)) {}

    template <std::invocable<Args...> Function>
    Callback(Tracked* handlerOwner, Function handler)
        : owner(Ref<Tracked>(handlerOwner)), function(std::move(handler)) {}

    template <class Owner, class Base, class... Parameters>
    Callback(Owner* handlerOwner, void (Base::*method)(Parameters...))
        : Callback(handlerOwner, std::bind_front(method, handlerOwner)) {}

    void operator()(Args... args) const {
        if (function && (!owner || *owner)) function(std::forward<Args>(args)...);
    }

private:
    std::optional<Ref<Tracked>> owner;
    std::function<void(Args...)> function;
};

} // namespace velmora
