#pragma once

#include <string>
#include <vector>

#include "base/Callback.h"
#include "base/Json.h"
#include "core/state/records/AdRewardsType.h"
#include "core/state/records/Places.h"

namespace velmora {

/// How a higher layer's view gets what the shell opens it with: a component on its template's root derives from this.
///
/// A panel receives before its `Open`; any other view shows itself here. One that the shell finds still open receives
/// again.
template <class Request>
class Receiver {
public:
    virtual ~Receiver() = default;
    virtual void Receive(const Request& request) = 0;
};

struct VipShopRequest {
    int type = 0; ///< The tab.
    DealCategoryType scrollToCategory = DealCategoryType::Default;
};

struct ConnectionsRequest {
    int tabIndex = 0;
    Json data;
};

using PhotoCallback = Callback<std::string, std::string>;

struct GalleryRequest {
    std::string lady_id;
    std::string player_id;
    bool isSlotsPopupOpened = false;
    PhotoCallback photoSelectedCallback;
};

struct CameraRequest {
    PhotoCallback photoSelectedCallback;
};

struct FashionSeasonsRequest {
    bool atDailyTasks = false;
};

struct ProfileRequest {
    std::string ladyId;
    bool isAnimated = true;
};

struct CreateAccountRequest {
    bool logout = false; ///< A guest is on her way out.
};

struct SpecialOfferRequest {
    std::string specialOfferId;
};

/// For the panels of missing dollars and of missing diamonds.
struct NotEnoughRequest {
    int missing = 0;
};

struct NotEnoughEmeraldsRequest {
    int priceDiamonds = 0;
    Action onPayCallback;
    Action onCancelCallback;
    bool isDontShowAgainEnabled = false;
};

struct NotEnoughEnergyRequest {
    AdRewardsType energy = AdRewardsType::ArenaEnergy;
    bool isFreeRefill = false;
};

/// What the notice's type calls for: the answer's "data" or the whole answer; for gifts, their list.
struct ServerNotice {
    Json data;
};

/// One completed stage of an achievement.
struct AchievementNotificationData {
    std::string stageID;
    std::string thumbUrl;
    std::string descriptionShortTag;
    std::string progressPercentage;
};

/// The stages that have not been announced yet, oldest first.
using AchievementsNotice = std::vector<AchievementNotificationData>;

} // namespace velmora
