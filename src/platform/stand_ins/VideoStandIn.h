#pragma once

#include "platform/services/RewardedVideo.h"
#include "platform/stand_ins/StandInContext.h"

namespace velmora {

/// Shows a short placeholder in place of an advertisement.
class VideoStandIn : public RewardedVideo {
public:
    explicit VideoStandIn(StandInContext& context) : context(context) {}

    // The placeholder is the same for everyone, and the presenter's time stops with the game's.
    void SetConsent(bool) override {}
    void SetMetaData(const std::string&, const std::string&) override {}
    void OnApplicationPause(bool) override {}

    void Start(const std::string& appKey) override;
    void Load() override;
    bool IsAvailable() const override { return state == State::Ready; }
    void Show() override;

private:
    enum class State { Stopped, Empty, Loading, Ready, Showing };

    void Play();
    void Finish(bool wasWatched);

    StandInContext& context;
    State state = State::Stopped;
};

} // namespace velmora
