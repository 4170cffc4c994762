#pragma once

#include <vector>

#include "base/Errors.h"
#include "engine/input/Handlers.h"
#include "engine/scene/Component.h"

namespace velmora {

/// Whether a component may be given input at all.
inline bool TakesInput(const Component& component) {
    const auto* area = dynamic_cast<const TapArea*>(&component);
    return component.IsLive() && (!area || area->CatchesTaps());
}

/// The handlers of one kind that are on one node, held so that they may be destroyed between two events.
template <class Handler>
class Receivers {
public:
    Receivers() = default;

    /// Those of the first node, from `start` upward, that has any which `accepts`.
    template <class Predicate>
    Receivers(Node* start, Predicate accepts) {
        for (Node* at = start; at && handlers.empty(); at = at->Parent()) {
            for (const auto& component : at->Components()) {
                auto* handler = dynamic_cast<Handler*>(component.get());
                if (handler && TakesInput(*component) && accepts(*handler)) handlers.emplace_back(component.get());
            }
            if (!handlers.empty()) node = at;
        }
    }

    explicit Receivers(Node* start) : Receivers(start, [](const Handler&) { return true; }) {}

    /// Null when nothing took the event.
    Node* Target() const { return node; }

    /// Calls `function` with each handler that still exists, inside the error boundary.
    template <class Function>
    void Call(Function function) const {
        for (Component* component : std::vector(handlers)) {
            if (component) Guarded(component->Type().Name(), [&] { function(dynamic_cast<Handler&>(*component)); });
        }
    }

    void Send(void (Handler::*method)(const Pointer&), const Pointer& pointer) const {
        Call([&](Handler& handler) { (handler.*method)(pointer); });
    }

private:
    Ref<Node> node;
    std::vector<Ref<Component>> handlers;
};

/// Who would take a drag that begins at `start`.
inline Receivers<DragHandler> FindDragReceivers(Node* start, const Pointer& pointer) {
    return {start, [&](DragHandler& handler) { return handler.WantsDrag(pointer); }};
}

} // namespace velmora
