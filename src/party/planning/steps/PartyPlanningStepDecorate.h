#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "party/planning/PartyPlanningStepPanel.h"

namespace velmora {

/// The decorate step: how many decorations stand in the party room against the goal, and the way into the room in
/// its decoration mode. It asks again whenever it is shown, so a goal reached while decorating is announced on return.
class PartyPlanningStepDecorate : public PartyPlanningStepPanel {
public:
    void OnPressDecorate();

    bool isFirstLoad = true;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnStarted() override;
    void OnGetStepDataDone(const Json& answer) override;

    PIECE(Label, txtItems);
    PIECE(Label, txtDescription);
    PIECE(Label, txtInfo);
    PIECE(Label, txtGoDecoratingButton);
    PIECE(Button, btnDecorate);
};

/// The wish-list step: how many gifts her wish list holds, and the way to it.
class PartyPlanningStepAddToWishlist : public PartyPlanningStepPanel {
public:
    void OnViewGiftsClick();

private:
    void OnCreate() override;
    void OnStarted() override;
    void OnGetStepDataDone(const Json& answer) override;

    PIECE(Label, txtItems);
    PIECE(Button, btnViewGifts);
};

/// Her look for the party: how many beauty items she has bought against the goal, and the way to the party salon.
class PartyPlanningStepBuyAppearance : public PartyPlanningStepPanel {
public:
    void OnPressGoToStore();

protected:
    struct Tags {
        const char* title;
        const char* titleWedding;
        const char* description;
        const char* descriptionWedding;
    };
    virtual Tags TextTags() const;

private:
    void OnCreate() override;
    void OnStarted() override;
    void OnGetStepDataDone(const Json& answer) override;

    PIECE(Label, txtItems);
    PIECE(Label, txtDescription);
    PIECE(Label, txtInfo);
    PIECE(Label, txtGoToStoreButton);
    PIECE(Button, btnGoToStore);
};

/// His look for the party, in the same salon.
class PartyPlanningStepBuyFianceAppearance : public PartyPlanningStepBuyAppearance {
protected:
    Tags TextTags() const override;
};

} // namespace velmora
