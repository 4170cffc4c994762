#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/Json.h"
#include "base/Signal.h"
#include "platform/Clock.h"
#include "platform/stand_ins/ServicePresenter.h"
#include "platform/stand_ins/StandInSetup.h"

namespace velmora {

/// What the stand-ins share: later frames, scripted outcomes, their memory and the presenter.
class StandInContext : public Tracked {
public:
    using Choice = std::optional<size_t>;

    StandInContext(Clock& clock, StandInSetup setup);

    /// Runs in a later `Poll`, no sooner than `delay` seconds from now.
    void Later(std::function<void()> action, double delay = 0);
    void Poll();

    /// Outcomes wait through a restart, so that what happens at start-up can be scripted.
    void AddOutcome(const std::string& service, const std::string& outcome);
    /// Uses up the service's oldest scripted outcome that is one of `wanted`, or any when that is empty.
    std::optional<std::string> TakeOutcome(const std::string& service, const std::vector<std::string>& wanted = {});

    Json Recall(const std::string& key) const;
    void Remember(const std::string& key, const Json& value);

    /// Asks the player; with no presenter, she picks the first button.
    void Ask(const ServicePresenter::Sheet& sheet, std::function<void(Choice)> onChosen);

    /// Makes a presenter's answer count once, on a later frame, and only while the services exist.
    template <class Answer>
    std::function<void(Answer)> Deferred(std::function<void(Answer)> handler) {
        auto unanswered = std::make_shared<decltype(handler)>(std::move(handler));
        return [self = Ref(this), unanswered](Answer answer) {
            if (self && *unanswered) self->Later(std::bind_front(std::exchange(*unanswered, nullptr), answer));
        };
    }

    int64_t UnixSeconds() const { return static_cast<int64_t>(clock.UnixTime()); }

    const StandInSetup setup;
    std::shared_ptr<ServicePresenter> presenter;
    Signal<> onOutcomeAdded;

private:
    Clock& clock;
    std::multimap<double, std::function<void()>> actions;
};

} // namespace velmora
