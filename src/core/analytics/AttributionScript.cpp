/*
 * Keeps the latest conversion data from the attribution service and reports its source to the game
 * server on request.
 */
#include "core/analytics/AttributionScript.h"

#include "base/Log.h"
#include "core/net/WebCom.h"
#include "core/state/PlayerData.h"
#include "platform/Platform.h"
#include "platform/services/Attribution.h"

namespace velmora {

void AttributionScript::Start(Owner owner) {
    Platform& platform = Platform::Current();
    platform.attribution.onConversionData.Connect(owner, [](const std::string& json) {
        Log::Info("didReceiveConversionData {}", json);
        ConversionData = Json::Parse(json);
    });
    // Both handlers are connected before the service starts, so that an early answer isn't missed.
    platform.attribution.onConversionDataFailed.Connect(
        owner, [](const std::string& error) { Log::Info("didReceiveConversionDataWithError {}", error); });
    platform.attribution.Start(platform.settings.attributionKey);
}

void AttributionScript::ReportInstallSource() {
    // Data that arrives after this call isn't reported until the next one.
    if (!ConversionData.Has("source_id")) return;
    WebCom::instance->Request("player/log/source/id",
                              {{"source_id", ConversionData["source_id"].Text()}, {"player_id", PlayerData.playerId}});
}

} // namespace velmora
