#pragma once

#include "shell/panels/Receiver.h"
#include "store/energy/EnergyOffers.h"
#include "store/top_ups/VideoTopUpPanel.h"
#include "ui_kit/dialogs/DiamondsConfirmationPopupController.h"

namespace velmora {

/// Offers a player who has run out of an energy a refill, or a video that pays a little of it.
class NotEnoughEnergyPanel : public VideoTopUpPanel, public Receiver<NotEnoughEnergyRequest> {
public:
    /// Whether the refill is free is taken from the server, not from the request.
    void Receive(const NotEnoughEnergyRequest& request) override;

private:
    void OnCreate() override;
    void OnEnergyData(const Json& answer);
    void OnRefillClick();
    void OnRefillConfirmed();
    void Refill();
    void OnRefillDone(const Json& answer);
    bool IsForPageant() const { return adRewardsType == AdRewardsType::BeautyPageantEnergy; }
    bool& ShouldConfirm() const;

    PIECES(Node, arenaLook);
    PIECES(Node, pageantLook);
    PIECE(Label, txtDescription);
    PIECE(Label, txtRefillPrice);
    PIECE(Button, btnRefill);
    PIECE(Label, txtRefill);
    PIECE(Node, goLoadingCircle);
    Energy energyInfo;
    Ref<DiamondsConfirmationPopupController> confirmation;
};

} // namespace velmora
