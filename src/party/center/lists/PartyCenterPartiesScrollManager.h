#pragma once

#include <vector>

#include "core/state/records/PartyData.h"
#include "engine/ui/scroll/RecyclingScroller.h"

namespace velmora {

class PartyCenterPartiesPanel;

/// The list of parties of the parties panel, whose cells differ by the party: running, a bride's that she helps,
/// or any other. Each record carries the height that the panel measured for it.
class PartyCenterPartiesScrollManager : public Component, public ScrollerDelegate {
public:
    static constexpr const char* kPartyCell = "Prefabs/PartyCenter/PartyCell";
    static constexpr const char* kRunningPartyCell = "Prefabs/PartyCenter/RunningPartyCell";
    static constexpr const char* kBridesmaidHelpCell = "Prefabs/PartyCenter/BridesmaidHelpCell";

    /// The template of a party's cell.
    static const char* TemplateOf(const PartyData& party);

    void Show(std::vector<PartyRef> parties);
    void ClearScroller();
    void Reload() { scroller->ReloadData(0); }
    void ReloadFromCurrentPosition() { scroller->ReloadInPlace(); }
    void RefreshActiveCells() { scroller->RefreshActiveCellViews(); }

    int GetNumberOfCells(RecyclingScroller&) override { return static_cast<int>(partiesList.size()); }
    float GetCellViewSize(RecyclingScroller&, int index) override { return partiesList.at(index)->dataCellHeight; }
    CellView* GetCellView(RecyclingScroller& list, int index, int) override;

    std::vector<PartyRef> partiesList;
    Ref<PartyCenterPartiesPanel> panel;

    PIECE(RecyclingScroller, scroller);

private:
    void OnCreate() override;
};

} // namespace velmora
