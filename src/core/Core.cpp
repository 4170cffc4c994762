/*
 * Sets up the services and global state that the rest of the program reaches through static
 * members. The state outlives a Core object, so the constructor blanks it first, and only then
 * publishes its own WebCom and GameSocketManager and starts attribution.
 */
#include "core/Core.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/analytics/AttributionScript.h"
#include "core/state/DailyWheelData.h"
#include "core/state/EventsData.h"
#include "core/state/PlayerData.h"
#include "core/state/ServerData.h"
#include "core/state/ServerTime.h"
#include "core/state/StaticData.h"
#include "core/state/TutorialData.h"
#include "core/text/Translation.h"
#include "engine/scene/Scenes.h"
#include "engine/templates/Templates.h"

namespace velmora {
namespace {

void ResetState() {
    ServerTime::SetTime(0);
    ServerData = {};
    PlayerData = {};
    StaticData = {};
    TutorialData = {};
    DailyWheelData = {};
    EventsData = {};
    AnalyticsManager::ShouldLogAnalytics = true;
    AnalyticsManager::AnalyticsServiceInitialized = false;
    AttributionScript::ConversionData = {};
    Translation::Reset();
    WebCom::RestoreBuiltInUrls();
}

} // namespace

Core::Core() {
    ResetState();
    WebCom::instance = &webCom;
    GameSocketManager::Instance = &gameSocket;
    // Has to come after the reset, which would wipe any conversion data already received, and
    // after WebCom is published, since reporting the install source goes through that pointer.
    AttributionScript::Start(this);

    // The player stays where she is, so the button that was to take her away must work again.
    Scenes::onMissing.Connect(this, TapGuard::ReleaseAll);
    Templates::Missing().Connect(this, TapGuard::ReleaseAll);
}

Core::~Core() {
    Translation::Reset();
}

} // namespace velmora
