/*
 * Loads the player's stats into PlayerData and shows her dust, the target and the one emerald it
 * makes. Without a token it sends nothing and leaves the labels alone.
 */
#include "store/currencies/ExchangeDustView.h"

#include "core/net/WebCom.h"
#include "core/state/PlayerData.h"

namespace velmora {

REGISTER_COMPONENT(ExchangeDustView);

void ExchangeDustView::Populate() {
    if (PlayerData.token.empty()) return;
    const auto onStats = [this](const Json& answer) {
        // Any answer but an object leaves PlayerData as it was, and the labels then show the dust
        // known before.
        if (answer.IsObject()) PlayerData.Parse(answer);
        SetExchangeRate(PlayerData.emeraldDust, PlayerData.emeraldDustTarget, 1);
    };
    goLoading->SetActive(true);
    WebCom::instance->Request(this, "player/get/stats", {}, onStats,
                              {.onEnd = {this, [this] { goLoading->SetActive(false); }}});
}

void ExchangeDustView::SetExchangeRate(int dustCurrent, int dustTarget, int emerald) {
    txtDustCurrentAmount->SetText(std::to_string(dustCurrent));
    txtDustTargetAmount->SetText(std::to_string(dustTarget));
    txtEmeraldAmount->SetText(std::to_string(emerald));
}

} // namespace velmora
