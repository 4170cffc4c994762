#pragma once

#include "avatar/companions/PetCellView.h"
#include "ui_kit/lists/RecycledListController.h"

namespace velmora {

/// A list of pets, of which one is chosen.
class PetsRecycledList : public RecycledListController<LadyPetPtr> {
public:
    void Initiate(ListView* list);
    /// Moves the selection border to that pet; null takes it away.
    void Select(const LadyPetPtr& pet);

    LadyPetPtr selectedLadyPetData;
};

} // namespace velmora
