/*
 * Binds pets to recycled cells and keeps one of them chosen, both in selectedLadyPetData and in
 * the records' isSelected flags.
 */
#include "avatar/companions/PetsRecycledList.h"

namespace velmora {

void PetsRecycledList::Initiate(ListView* list) {
    RecycledListController::Initiate<PetCellView>(list, [this](PetCellView& cell, LadyPetPtr& pet) {
        // The pet is a reference into data itself, so the pointer difference is its index.
        pet->dataIndex = static_cast<int>(&pet - data.data());
        cell.Populate(pet);
        if (pet->isSelected) selectedLadyPetData = pet;
    });
}

void PetsRecycledList::Select(const LadyPetPtr& pet) {
    selectedLadyPetData = pet;
    // Pointers are compared, so a clone selects nothing; the flags must be set before SelectItem
    // reads them.
    for (const LadyPetPtr& each : data) each->isSelected = each == selectedLadyPetData;
    for (PetCellView* cell : scroller->node->GetAllInChildren<PetCellView>()) {
        if (cell->ladyPet) cell->SelectItem();
    }
}

} // namespace velmora
