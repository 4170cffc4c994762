#pragma once

#include "engine/scene/Component.h"
#include "engine/time/Routine.h"

namespace velmora {

class BeautySalon;
class Tutorial;

/// The salon's step of the first play: from wherever she is to the city, the map's glide to the salon, and a new look
/// tried on and saved there. It moves the tutorial on by itself.
class BeautySalonTutorial : public Component {
public:
    Routine VisitSalonAndChangeLook();
    /// A tap that the blocker caught: on the save button, once something is on her, it saves.
    void OnCertainCoordinatesClicked(Vec2 coordinates);
    Routine FindReferences();
    /// Asks her to pick a category, with the strip open to her taps and the shelf's title left in sight.
    static void AskForCategory(Tutorial& overlay, BeautySalon& salon);
    static void KeepSidesInSight(Tutorial& overlay, BeautySalon& salon);

    Ref<BeautySalon> beautySalon;

private:
    /// From wherever she is, through the city to the salon.
    Routine LeadToSalon();
};

} // namespace velmora
