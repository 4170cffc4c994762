#pragma once

#include <string>

#include "base/Json.h"
#include "store/boosters/OfferCard.h"
#include "ui_kit/panels/PanelController.h"

namespace velmora {

/// The panel that sells talents and extends them.
class TalentViewController : public Component {
public:
    static constexpr char CharismaTalentId[] = "1";
    static constexpr char InteriorTalentId[] = "2";
    static constexpr char LuckyTalentId[] = "3";

    /// The one panel, made hidden when there is none.
    static Ref<TalentViewController> Instance();
    /// The interior talent has started or run out, which changes the income of the player's own apartment.
    static inline Signal<> onInteriorTalentChanged;

    /// Puts that talent above the others.
    void Open(const std::string& firstTalentId = {});

private:
    void OnCreate() override;
    void GetTalentsRequestDone(const Json& answer, const std::string& firstTalentId);

    static inline Ref<TalentViewController> instance;

    PIECE(PanelController, panelController);
    PIECE(Node, goTalentsContainer);
    PIECE(Node, talentPrefab);
    PIECE(Node, goMoreTalents);
    PIECE(Node, goLoadingCircle);
    PIECE(Node, goEmpty);
    PIECE(Button, btnBackground);
    OfferSelection selection;
};

} // namespace velmora
