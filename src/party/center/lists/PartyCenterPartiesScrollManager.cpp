/*
 * Feeds a recycling scroller from partiesList: Show swaps in a new list and reloads, and the
 * scroller then calls back for the count, the heights and the cells. Heights are read from each
 * record's dataCellHeight, so they have to be set before the list is shown.
 */
#include "party/center/lists/PartyCenterPartiesScrollManager.h"

#include "party/center/lists/PartiesScrollItem.h"
#include "party/center/lists/PartyBridesmaidHelpItem.h"
#include "party/center/lists/PartyInProgressScrollItem.h"

namespace velmora {

REGISTER_COMPONENT(PartyCenterPartiesScrollManager);

void PartyCenterPartiesScrollManager::OnCreate() {
    scroller->SetDelegate(this, this);
}

const char* PartyCenterPartiesScrollManager::TemplateOf(const PartyData& party) {
    // The running state is tested before the category, so a BridesmaidHelp party that is already
    // running gets the running cell and not the help cell.
    if (party.partyStatus == PartyData::PartyStatus::Running) return kRunningPartyCell;
    if (party.partyCategory == PartyData::PartyCategory::BridesmaidHelp) return kBridesmaidHelpCell;
    return kPartyCell;
}

void PartyCenterPartiesScrollManager::Show(std::vector<PartyRef> parties) {
    partiesList = std::move(parties);
    Reload();
}

void PartyCenterPartiesScrollManager::ClearScroller() {
    partiesList.clear();
    // The reload has to follow the clearing: an index still asked for from the old list would make
    // partiesList.at throw.
    scroller->ReloadData(0);
}

CellView* PartyCenterPartiesScrollManager::GetCellView(RecyclingScroller& list, int index, int) {
    const PartyRef& party = partiesList.at(index);
    CellView* cell = list.GetCellView(TemplateOf(*party));
    if (auto* running = cell->node->Get<PartyInProgressScrollItem>())
        running->Populate(party, panel.Get());
    else if (auto* bridesmaid = cell->node->Get<PartyBridesmaidHelpItem>())
        bridesmaid->Populate(party, panel.Get());
    else if (auto* item = cell->node->Get<PartiesScrollItem>())
        item->Populate(party, panel.Get());
    return cell;
}

} // namespace velmora
