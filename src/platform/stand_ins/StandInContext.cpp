#include "platform/stand_ins/StandInContext.h"

#include <algorithm>

#include "base/Errors.h"

namespace velmora {

StandInContext::StandInContext(Clock& clock, StandInSetup setup) : setup(std::move(setup)), clock(clock) {}

void StandInContext::Later(std::function<void()> action, double delay) {
    actions.emplace(clock.Now() + delay, std::move(action));
}

void StandInContext::Poll() {
    std::vector<std::function<void()>> due;
    while (!actions.empty() && actions.begin()->first <= clock.Now()) {
        due.push_back(std::move(actions.extract(actions.begin()).mapped()));
    }
    for (const auto& action : due) Guarded("outside service", action);
}

void StandInContext::AddOutcome(const std::string& service, const std::string& outcome) {
    Json::List outcomes = Recall("script." + service).Items();
    outcomes.emplace_back(outcome);
    Remember("script." + service, outcomes);
    onOutcomeAdded();
}

std::optional<std::string> StandInContext::TakeOutcome(const std::string& service,
                                                       const std::vector<std::string>& wanted) {
    Json::List outcomes = Recall("script." + service).Items();
    const auto found = std::ranges::find_if(outcomes, [&](const Json& outcome) {
        return wanted.empty() || std::ranges::count(wanted, outcome.Text()) > 0;
    });
    if (found == outcomes.end()) return std::nullopt;
    std::string outcome = found->Text();
    outcomes.erase(found);
    Remember("script." + service, outcomes);
    return outcome;
}

Json StandInContext::Recall(const std::string& key) const {
    return Json::Parse(setup.memory->GetString(key));
}

void StandInContext::Remember(const std::string& key, const Json& value) {
    setup.memory->SetString(key, value.Serialize());
}

void StandInContext::Ask(const ServicePresenter::Sheet& sheet, std::function<void(Choice)> onChosen) {
    const auto answer = Deferred(std::move(onChosen));
    if (presenter) {
        presenter->ShowSheet(sheet, answer);
    } else {
        answer(0);
    }
}

} // namespace velmora
