#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class ApartmentController;

/// The apartment's introduction on her first visit: she collects the rent and looks at what the apartment earns. And a
/// walkthrough from home that has her place a first chair and save the room, with its lead-in from any scene.
class ApartmentTutorial : public Component {
public:
    Routine CollectApartmentIncome();
    Routine UpdateApartmentLook();
    /// Takes her home and into her apartment, and leaves the overlay as it is.
    Routine SendToApartmentIfNeeded();
    /// The way in from wherever she is, and the walkthrough.
    Routine LeadToFirstChair();
    /// Waits until the apartment screen is there, and keeps it in `apartment`.
    Routine FindReferences();

    Ref<ApartmentController> apartment;
    bool isShowingCategories = false;
    bool isCategorySelected = false;
    bool isChairChosen = false;
    /// Runs when the walkthrough ends, in place of the next step of the list.
    Action onFinished;

    void OnShowCategories() { isShowingCategories = true; }
    void OnItemsCategorySelected() { isCategorySelected = true; }
    void OnInventoryItemSelected();
    void OnInventoryItemColorSelected() { isChairChosen = true; }

private:
    Routine AddPulseToItemColorsDelayed();
    Routine PointAtApartmentButton();
    Routine PlaceChair();
    Routine CollectRent();
    Routine ShowIncomePopup();
    void OnRecapConfirmed();
    void KeepTabsInSight() const;

    RoutineHandle colorPulse;
};

} // namespace velmora
