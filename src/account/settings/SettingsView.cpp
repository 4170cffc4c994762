#include "account/settings/SettingsView.h"

#include "engine/ui/graphics/Group.h"

namespace velmora {

REGISTER_COMPONENT(SettingsView);

void SettingsView::Open() {
    betweenAlpha->DeactivateOn = BetweenBase::Deactivate::None;
    SetActive(true);
    node->GetOrAdd<Group>()->SetCatchesTaps(true);
    betweenAlpha->Replay(true);
}

void SettingsView::Close() {
    betweenAlpha->DeactivateOn = BetweenBase::Deactivate::Start;
    node->GetOrAdd<Group>()->SetCatchesTaps(false);
    betweenAlpha->Replay(false);
}

} // namespace velmora
