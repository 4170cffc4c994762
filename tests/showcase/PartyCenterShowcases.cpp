#include "party/center/gallery/PartyPhotoContestPanel.h"

namespace velmora {

/// Opens the photo contest's voting as the running party does, for the wedding of the town that runs.
class PartyContestShowcase : public Component {
    void OnStarted() override { contest->OpenPhotoContest("502", secondsLeft); }

    PIECE(PartyPhotoContestPanel, contest);
    PROPERTY(int, secondsLeft, 0);
};

REGISTER_COMPONENT(PartyContestShowcase);

} // namespace velmora
