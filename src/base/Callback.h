#pragma once

#include <functional>
#include <type_traits>
#include <utility>

#include "base/Ref.h"

namespace velmora {

/// A function with an owner, for storing past the call: it does nothing when it is empty or its owner is gone.
/// Written `{this, &Screen::OnDone}` or `{this, [this] { ... }}`; the function may leave out all the arguments.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Function>
        requires(std::is_invocable_v<Function&, const Args&...> || std::is_invocable_v<Function&>)
    Callback(Owner owner, Function function) : owner(owner) {
        if constexpr (std::is_invocable_v<Function&, const Args&...>) {
            this->function = std::move(function);
        } else {
            this->function = [function = std::move(function)](const Args&...) mutable { function(); };
        }
    }

    template <class Target, class Method>
        requires std::is_member_function_pointer_v<Method>
    Callback(const Target& target, Method method) : owner(target) {
        if (!owner.IsAlive()) return;
        function = [object = &*target, method]([[maybe_unused]] const Args&... args) {
            if constexpr (std::is_invocable_v<Method, decltype(object), const Args&...>) {
                (object->*method)(args...);
            } else {
                (object->*method)();
            }
        };
    }

    explicit operator bool() const { return function && owner.IsAlive(); }
    bool IsOwnedBy(Owner other) const { return owner == other; }

    void operator()(const Args&... args) const {
        if (!*this) return;
        // The copy is needed because the function may replace the callback that holds it.
        const auto held = function;
        held(args...);
    }

private:
    Owner owner;
    std::function<void(const Args&...)> function;
};

using Action = Callback<>;

} // namespace velmora
