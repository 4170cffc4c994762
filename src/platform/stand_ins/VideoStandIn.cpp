/*
 * Acts out a rewarded video as a small state machine. Starting leads to `Empty`, loading through
 * `Loading` to `Ready`, and showing through `Showing` back to `Empty`, so each showing needs a
 * load of its own. Results are signalled on later frames.
 */
#include "platform/stand_ins/VideoStandIn.h"

namespace velmora {

namespace {

constexpr double kVideoSeconds = 5;

} // namespace

void VideoStandIn::Start(const std::string&) {
    context.Later([this] {
        // The state is tested first, so a repeated start doesn't use up a "silent" meant for a
        // later one.
        if (state != State::Stopped || context.TakeOutcome("video", {"silent"})) return;
        state = State::Empty;
        onStarted();
    });
}

void VideoStandIn::Load() {
    if (state == State::Stopped) return context.Later([this] { onLoadFailed("The service has not started"); });
    if (state != State::Empty) return;
    state = State::Loading;
    context.Later([this] {
        const auto failure = context.TakeOutcome("video", {"unavailable", "load-failed"});
        state = failure ? State::Empty : State::Ready;
        if (!failure) return onReady();
        if (failure == "unavailable") return onUnavailable();
        onLoadFailed("No video could be loaded");
    });
}

void VideoStandIn::Show() {
    if (state != State::Ready) return context.Later([this] { onShowFailed("No video is loaded"); });
    state = State::Showing;
    context.Later([this] { Play(); });
}

void VideoStandIn::Play() {
    const auto outcome = context.TakeOutcome("video", {"watched", "closed", "failed"});
    if (outcome == "failed") {
        state = State::Empty;
        return onShowFailed("The video could not be played");
    }
    onOpened();
    const auto finish = context.Deferred<bool>([this](bool wasWatched) { Finish(wasWatched); });
    // With no script and no presenter the video counts as watched; only a scripted "closed"
    // withholds the reward here.
    if (outcome || !context.presenter) return finish(outcome != "closed");
    context.presenter->ShowVideo(kVideoSeconds, finish);
}

void VideoStandIn::Finish(bool wasWatched) {
    // Set before the signals, so that a handler can call `Load` straight away.
    state = State::Empty;
    if (wasWatched) onRewarded();
    onClosed();
}

} // namespace velmora
