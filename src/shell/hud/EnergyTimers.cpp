/*
 * Writes the time left for two energies each frame and asks for fresh resources when one runs out.
 * The deadlines are in seconds since the start and live in PlayerData; CountDown gets them by
 * reference and clears them itself.
 */
#include "shell/hud/EnergyTimers.h"

#include "core/state/PlayerData.h"
#include "core/state/ServerTime.h"
#include "core/text/Utilities.h"
#include "shell/GUIManager.h"

namespace velmora {
namespace {

constexpr float kEarliestDeadline = 0.5f;

} // namespace

REGISTER_COMPONENT(EnergyTimers);

void EnergyTimers::OnFrame() {
    CountDown(*txtArenaEnergyTimer, PlayerData.arenaEnergyTimeLeft, PlayerData.arenaEnergy < PlayerData.maxArenaEnergy);
    CountDown(*txtBeautyPageantEnergyTimer, PlayerData.beauty_pageant_energy_time,
              PlayerData.beauty_pageant_energy < PlayerData.beauty_pageant_max_energy);
}

void EnergyTimers::CountDown(Label& label, float& deadline, bool isRefilling) {
    if (deadline <= kEarliestDeadline) return label.SetText("");
    if (const double left = deadline - SecondsSinceStart(); left > 0)
        return label.SetText(Utilities::MinutesAndSeconds(left));

    label.SetText(isRefilling ? "Loading..." : "");
    // Clearing it makes the expiry run once per deadline.
    deadline = 0;
    // Both energies share one refresh, so two that expire within its delay cause one request.
    if (refresh.IsRunning()) return;
    refresh = After(updateResourcesDelay, [] {
        if (!PlayerData.token.empty()) GUIManager::instance->UpdatePlayerResources();
    });
}

} // namespace velmora
