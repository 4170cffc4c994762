#pragma once

#include <functional>
#include <set>
#include <string>

#include "base/Tracked.h"
#include "core/net/PostFields.h"
#include "engine/ui/controls/Button.h"
#include "ui_kit/search/LadyNameSearchPanel.h"

namespace velmora {

/// The ladies that she ticks in a name search to invite, for a step that invites by name: those invited already
/// cannot be ticked, and the search's send button works while any lady is ticked. A member of the step.
class InviteePicker : public Tracked {
public:
    struct Binding {
        Ref<LadyNameSearchPanel> search;
        Ref<Button> send;
        /// Whether the lady of this id is invited already.
        std::function<bool(const std::string& ladyId)> isInvited;
        /// While the step waits for an answer, no lady is ticked or unticked.
        std::function<bool()> isBusy;
    };

    void Bind(Binding binding);
    bool IsEmpty() const { return ladyIds.empty(); }
    /// The step and the ticked ladies as "ladiesIds[N]=", for the step's request that sends the invitations.
    PostFields Fields(const std::string& stepKey) const;
    /// Once her invitations have gone: nothing is ticked, and the search is closed and emptied.
    void Clear();

    std::set<std::string> ladyIds;

private:
    void OnSetResult(const Ref<LadyNameSearchView>& cell);
    void OnPressResult(const Ref<LadyNameSearchView>& cell);
    void ShowSendButton();

    Binding binding;
};

} // namespace velmora
