#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "base/Callback.h"

namespace velmora {

/// One listener's place in a signal. Dropping it does not disconnect: the listener's owner decides how long it lasts.
class Connection {
public:
    Connection() = default;

    void Disconnect() const;
    bool IsConnected() const;

private:
    friend class SignalBase;
    struct Listener {
        Owner owner;
        bool isBuiltIn = false;
        bool isOnce = false;
        bool isConnected = true;
        std::shared_ptr<void> callback;

        bool IsLive() const { return isConnected && owner.IsAlive(); }
    };

    std::weak_ptr<Listener> listener;
};

/// What signals do whatever their arguments.
class SignalBase {
public:
    SignalBase() = default;
    SignalBase(const SignalBase&) = delete;
    SignalBase& operator=(const SignalBase&) = delete;
    ~SignalBase();

    /// Removes the listeners of one owner, but for built-in ones.
    void Disconnect(Owner owner);
    /// Removes every listener but the built-in ones.
    void Clear();
    bool HasListeners() const;

protected:
    enum class Kind { Plain, Once, BuiltIn };

    Connection Add(Owner owner, std::shared_ptr<void> callback, Kind kind);
    void Fire(void (*call)(const void* callback, const void* arguments), const void* arguments) const;

private:
    std::vector<std::shared_ptr<Connection::Listener>> listeners;
};

/// An event whose listeners each last as long as their owner.
///
/// Listeners run in the order of connecting, built-in ones first, each inside the error boundary. One that is added
/// while the signal fires waits for the next time; one that is removed no longer runs.
template <class... Args>
class Signal : public SignalBase {
public:
    /// `Connect(this, &Screen::OnClick)` or `Connect(this, [this] { ... })`.
    template <class Target, class Function>
    Connection Connect(const Target& owner, Function function) {
        return Listen(owner, {owner, std::move(function)}, Kind::Plain);
    }

    /// For the next firing only.
    template <class Target, class Function>
    Connection ConnectOnce(const Target& owner, Function function) {
        return Listen(owner, {owner, std::move(function)}, Kind::Once);
    }

    /// For a component's own wiring, which `Clear` leaves alone.
    template <class Target, class Function>
    Connection ConnectBuiltIn(const Target& owner, Function function) {
        return Listen(owner, {owner, std::move(function)}, Kind::BuiltIn);
    }

    void operator()(const Args&... args) const {
        const auto apply = [&](const void* callback) { (*static_cast<const Callback<Args...>*>(callback))(args...); };
        Fire([](const void* callback, const void* with) { (*static_cast<decltype(&apply)>(with))(callback); }, &apply);
    }

private:
    Connection Listen(Owner owner, Callback<Args...> callback, Kind kind) {
        return Add(owner, std::make_shared<Callback<Args...>>(std::move(callback)), kind);
    }
};

} // namespace velmora
