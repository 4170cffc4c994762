#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class ApartmentController;

/// The apartment's introduction on her first visit: she collects the rent and looks at what the apartment earns.
class ApartmentTutorial : public Component {
public:
    Routine CollectApartmentIncome();
    /// Waits until the apartment screen is there, and keeps it in `apartment`.
    Routine FindReferences();

    Ref<ApartmentController> apartment;

private:
    Routine CollectRent();
    Routine ShowIncomePopup();
    void OnRecapConfirmed();
};

} // namespace velmora
