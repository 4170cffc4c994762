#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/scroll/CellView.h"
#include "party/planning/records/InvitationData.h"

namespace velmora {

/// One lady in a list of ladies to invite: "Ann (12)", and her online mark.
class InvitationView : public CellView {
public:
    void Set(const InvitationData& data);
    void Populate(const InvitationData& data) { Set(data); }

    /// "{0} ({1})"; from the right, "({1}) {0}".
    static std::string NameWithLevel(const InvitationData& data);
    /// The row of `list` that shows this lady, or the list itself while her row is out of sight: where her menu opens.
    static const Node* RowOf(const Node& list, const std::string& ladyId);

    PIECE(Label, text);
    OPTIONAL_PIECE(Node, status);
    /// Shown by the step that lists her, when it marks her.
    OPTIONAL_PIECE(Node, checkmark);
    InvitationData currentData;
};

} // namespace velmora
