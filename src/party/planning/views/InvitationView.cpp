/*
 * Fills a row with a lady's name, level and online mark, and finds the row that currently shows a
 * given lady.
 */
#include "party/planning/views/InvitationView.h"

#include "base/Unicode.h"

#include "core/text/Translation.h"

namespace velmora {

REGISTER_COMPONENT(InvitationView);

std::string InvitationView::NameWithLevel(const InvitationData& data) {
    // The name is isolated so that its own writing direction cannot reorder the brackets and the
    // level.
    return Isolated(data.name) + " (" + data.level + ")";
}

const Node* InvitationView::RowOf(const Node& list, const std::string& ladyId) {
    for (const InvitationView* view : list.GetAllInChildren<InvitationView>())
        if (view->currentData.ladyId == ladyId) return view->node;
    return &list;
}

void InvitationView::Set(const InvitationData& data) {
    // RowOf finds rows by this copy.
    currentData = data;
    text->SetDirection(Label::Direction::Language);
    text->SetText(NameWithLevel(data));
    if (status) status->SetActive(data.isOnline);
}

} // namespace velmora
