/*
 * Answers the start-up services on later frames, following scripted outcomes where there are some.
 * Remote config works in two steps: `Fetch` obtains a number, and `GetLong` sees it only after
 * `Activate`. Push messages wait in the context until the service has started and someone listens.
 */
#include "platform/stand_ins/StartupStandIns.h"

#include "base/Strings.h"

namespace velmora {

void ServiceCheckStandIn::CheckDependencies(Callback<bool> onDone) {
    // Without a scripted failure nothing is taken and the answer is true. Asking for this one word
    // leaves a "core-failed" in the queue for `InitializeCore`.
    context.Later([=, this] { onDone(!context.TakeOutcome("services", {"unavailable"})); });
}

void ServiceCheckStandIn::InitializeCore(const std::string&, Callback<bool> onDone) {
    context.Later([=, this] { onDone(!context.TakeOutcome("services", {"core-failed"})); });
}

void RemoteConfigStandIn::SetDefaults(std::map<std::string, int64_t> newDefaults, Action onDone) {
    defaults = std::move(newDefaults);
    context.Later(std::move(onDone));
}

void RemoteConfigStandIn::Fetch(std::chrono::seconds cacheExpiry, Callback<bool> onDone) {
    context.Later([=, this] {
        // A fetch at second 1000 with an expiry of 3600 is reused up to second 4599, without using
        // up an outcome. Failed and silent fetches don't set the time, so the next call tries
        // again.
        if (fetchTime && context.UnixSeconds() < *fetchTime + cacheExpiry.count()) return onDone(true);
        const std::string outcome = context.TakeOutcome("config").value_or("");
        if (outcome == "silent") return;
        if (outcome == "failed") return onDone(false);
        fetched = ParseLong(outcome);
        fetchTime = context.UnixSeconds();
        onDone(true);
    });
}

void RemoteConfigStandIn::Activate(Action onDone) {
    context.Later([=, this] {
        active = fetched;
        onDone();
    });
}

int64_t RemoteConfigStandIn::GetLong(const std::string& key) const {
    const auto found = defaults.find(key);
    // An active number replaces the default of each known key, but a key without a default still
    // gives 0.
    return found == defaults.end() ? 0 : active.value_or(found->second);
}

PushStandIn::PushStandIn(StandInContext& context) : context(context) {
    // `this->context` is needed inside the lambda, where the plain name would mean the
    // constructor's parameter.
    context.onOutcomeAdded.Connect(this, [this] { this->context.Later([this] { DeliverScripted(); }); });
}

void PushStandIn::Start() {
    context.Later([this] {
        isStarted = true;
        onTokenReceived("test-push-" + context.setup.deviceId);
        DeliverScripted();
    });
}

void PushStandIn::DeliverScripted() {
    // With nobody listening, a message waits as if it were to open the game.
    while (isStarted && onMessageReceived.HasListeners()) {
        // Taken only after the listener check, which is repeated for each message, so no word is
        // used up while nobody can receive it.
        const auto target = context.TakeOutcome("push");
        if (!target) return;
        onMessageReceived({"test", {{"open", *target}}});
    }
}

void AttributionStandIn::Start(const std::string&) {
    // The data comes from the service's server, a round trip after the start, and not before the first frame.
    constexpr double kRoundTripSeconds = 0.2;
    const auto answer = [this] {
        const auto source = context.TakeOutcome("attribution");
        if (source == "failed") return onConversionDataFailed("No conversion data could be fetched");
        // The scripted word "friend" gives the status "Non-organic" and the "source_id" "friend";
        // with no word, the status is "Organic" and there is no source.
        Json::Object data = {{"status", source ? "Non-organic" : "Organic"}};
        if (source) data["source_id"] = *source;
        onConversionData(Json(data).Serialize());
    };
    context.Later(answer, kRoundTripSeconds);
}

} // namespace velmora
