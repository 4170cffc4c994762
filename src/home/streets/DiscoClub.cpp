#include "home/streets/DiscoClub.h"

#include "core/state/PlayerData.h"
#include "core/text/Translation.h"

namespace velmora {

REGISTER_COMPONENT(DiscoClub);

void DiscoClub::RequireLevel(int level) {
    minLevelRequred = level;
    grayObject->SetActive(!IsOpen());
    clubUnlockObject->SetActive(!IsOpen());
    // The club's own text, which its template gives, with the level in it.
    Translation::SetText(unlockText, Format(Translate(unlockText->TextTag()), level));
}

bool DiscoClub::IsOpen() const {
    return PlayerData.level >= minLevelRequred;
}

} // namespace velmora
