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

/// The daily wheel is a popup over the panels' place, and opens itself.
struct DailyWheelRequest {};

struct FashionSeasonsRequest {
    bool atDailyTasks = false;
};

/// One lady's profile: by her lady id, else by her player id, else, when `isRandom`, a lady that the server picks.
/// A request that names nobody opens her own lady.
struct ProfileRequest {
    std::string ladyId;
    std::string playerId;
    /// Kept hidden when false: the opener shows it when it is ready to.
    bool enable = true;
    /// Shown at once, without its fade, when false.
    bool isAnimated = true;
    bool isRandom = false;
    /// Runs when she picks an option of the header, and then the profile closes.
    Action onSubheaderOptionClick;
};

/// The mailbox, writing to that lady once it is ready.
struct MessagesRequest {
    std::string ladyId;
    std::string playerId;
    std::string ladyName;
};

/// What is reported, as the abuse report sends it.
struct AbuseReportRequest {
    enum class ReportType { Profile, ProfileComment, Message };

    ReportType reportType = ReportType::Profile;
    std::string playerId; ///< Of the lady reported.
    std::string itemId;   ///< The comment's or the message's id.
    std::string text;     ///< The comment or the message, shown as written.
    std::string ladyName; ///< Who wrote it.
    /// After the server has taken the report.
    Action onReportSubmitted;
};

/// The settings, at the page of her profile when `atProfile`.
struct SettingsRequest {
    bool atProfile = false;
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
