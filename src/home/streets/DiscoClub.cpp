#include "home/streets/DiscoClub.h"

#include "core/state/PlayerData.h"
#include "core/text/Translation.h"

namespace velmora {

REGISTER_COMPONENT(DiscoClub);

void DiscoClub::RequireLevel(int level) {
    minLevelRequred = level;
    grayObject->SetActive(!IsOpen());
    clubUnlockObject->SetActive(!IsOpen());
    Translation::SetText(unlockText, Translate("MallStreet_LevelRequired", level));
}

bool DiscoClub::IsOpen() const {
    return PlayerData.level >= minLevelRequred;
}

} // namespace velmora
