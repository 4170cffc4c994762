#pragma once

#include "base/Json.h"
#include "base/Ref.h"

namespace velmora {

/// Learns from the attribution service which campaign led to the installation.
class AttributionScript {
public:
    /// Has a "source_id" when a campaign is known.
    static inline Json ConversionData;

    /// Starts the service, and listens to it for as long as `owner` lives.
    static void Start(Owner owner);

    /// Tells the game server the signed-in player's campaign, when one is known.
    static void ReportInstallSource();
};

} // namespace velmora
