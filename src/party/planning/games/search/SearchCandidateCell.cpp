/*
 * Fills a candidate's cell for either grid, testing the hire word and the button first because a
 * cell may lack them.
 */
#include "party/planning/games/search/SearchCandidateCell.h"

namespace velmora {

REGISTER_COMPONENT(SearchCandidateCell);

void SearchCandidateCell::Show(const std::string& key, bool isDone, const std::string& path) {
    node->name = key;
    goDone->SetActive(isDone);
    if (txtHire) txtHire->SetActive(!isDone);
    if (button) button->SetInteractable(!isDone);
    picture->Load(path);
}

} // namespace velmora
