/*
 * Keeps a signal's listeners and calls the live ones. Disconnecting only clears a flag on the
 * shared entry, which Fire checks just before each call; dead entries leave the list when Add next
 * runs. Connections hold weak pointers, so they do not keep an entry in being.
 */
#include "base/Signal.h"

#include <algorithm>

#include "base/Errors.h"

namespace velmora {

void Connection::Disconnect() const {
    if (const auto held = listener.lock()) held->isConnected = false;
}

bool Connection::IsConnected() const {
    const auto held = listener.lock();
    return held && held->IsLive();
}

SignalBase::~SignalBase() {
    // A Fire under way holds its own copy of the list, so clearing the flags is what keeps the
    // remaining listeners from running after the signal is gone.
    for (const auto& listener : listeners) listener->isConnected = false;
}

void SignalBase::Disconnect(Owner owner) {
    for (const auto& listener : listeners) {
        if (!listener->isBuiltIn && listener->owner == owner) listener->isConnected = false;
    }
}

void SignalBase::Clear() {
    for (const auto& listener : listeners) {
        if (!listener->isBuiltIn) listener->isConnected = false;
    }
}

bool SignalBase::HasListeners() const {
    return std::ranges::any_of(listeners, [](const auto& listener) { return listener->IsLive(); });
}

Connection SignalBase::Add(Owner owner, std::shared_ptr<void> callback, Kind kind) {
    std::erase_if(listeners, [](const auto& listener) { return !listener->IsLive(); });

    const auto added = std::make_shared<Connection::Listener>(Connection::Listener{.owner = owner,
                                                                                   .isBuiltIn = kind == Kind::BuiltIn,
                                                                                   .isOnce = kind == Kind::Once,
                                                                                   .callback = std::move(callback)});
    const auto isPlain = [](const auto& listener) { return !listener->isBuiltIn; };
    // A built-in listener goes before the first plain one, behind earlier built-ins: adding B2 to
    // B1, P1 gives B1, B2, P1.
    listeners.insert(added->isBuiltIn ? std::ranges::find_if(listeners, isPlain) : listeners.end(), added);

    Connection connection;
    connection.listener = added;
    return connection;
}

void SignalBase::Fire(void (*call)(const void*, const void*), const void* arguments) const {
    // A listener may change this signal or destroy it, so nothing below touches a member.
    const auto firing = listeners;
    for (const auto& listener : firing) {
        if (!listener->IsLive()) continue;
        // Cleared before the call, so a listener that fires the same signal again is not run
        // twice.
        if (listener->isOnce) listener->isConnected = false;
        Guarded("a signal's listener", [&] { call(listener->callback.get(), arguments); });
    }
}

} // namespace velmora
