#include "party/planning/views/InvitationView.h"

#include "core/text/Translation.h"

namespace velmora {

REGISTER_COMPONENT(InvitationView);

std::string InvitationView::NameWithLevel(const InvitationData& data, bool isRightToLeft) {
    return isRightToLeft ? "(" + data.level + ") " + data.name : data.name + " (" + data.level + ")";
}

const Node* InvitationView::RowOf(const Node& list, const std::string& ladyId) {
    for (const InvitationView* view : list.GetAllInChildren<InvitationView>())
        if (view->currentData.ladyId == ladyId) return view->node;
    return &list;
}

void InvitationView::Set(const InvitationData& data) {
    currentData = data;
    text->SetText(NameWithLevel(data, Translation::isRTL));
    if (status) status->SetActive(data.isOnline);
}

} // namespace velmora
