#pragma once

#include <memory>
#include <string>

#include "platform/Clock.h"
#include "platform/services/Analytics.h"
#include "platform/services/Attribution.h"
#include "platform/services/Billing.h"
#include "platform/services/CrashReports.h"
#include "platform/services/LocalNotifications.h"
#include "platform/services/PhotoPicker.h"
#include "platform/services/PushMessages.h"
#include "platform/services/RemoteConfig.h"
#include "platform/services/ReviewPrompt.h"
#include "platform/services/RewardedVideo.h"
#include "platform/services/ServiceCheck.h"
#include "platform/services/ShareSheet.h"
#include "platform/services/SocialSignIn.h"
#include "platform/stand_ins/ServicePresenter.h"
#include "platform/stand_ins/StandInSetup.h"

namespace velmora {

class StandInContext;

/// Local stand-ins for the outside services: they have the real ones' states and failures, answer on a later frame,
/// and let nothing leave the machine.
class StandIns {
    std::unique_ptr<StandInContext> context;

public:
    StandIns(Clock& clock, StandInSetup setup);
    ~StandIns();

    /// Without a presenter, every service goes on as if the player had agreed.
    void SetPresenter(std::shared_ptr<ServicePresenter> presenter);

    /// Decides the next outcome of a service in the player's place, such as "billing" and "deferred".
    /// Throws `std::invalid_argument`, naming the words that exist, for any others.
    void Script(const std::string& service, const std::string& outcome);

    void Poll();

    const std::unique_ptr<ServiceCheck> serviceCheck;
    const std::unique_ptr<SocialSignIn> social;
    const std::unique_ptr<Analytics> analytics;
    const std::unique_ptr<CrashReports> crashReports;
    const std::unique_ptr<RemoteConfig> remoteConfig;
    const std::unique_ptr<PushMessages> push;
    const std::unique_ptr<Attribution> attribution;
    const std::unique_ptr<RewardedVideo> video;
    const std::unique_ptr<Billing> billing;
    const std::unique_ptr<LocalNotifications> notifications;
    const std::unique_ptr<ReviewPrompt> review;
    const std::unique_ptr<PhotoPicker> photoPicker;
    const std::unique_ptr<ShareSheet> shareSheet;
};

} // namespace velmora
