/*
 * Registers two components whose whole behaviour is in the header.
 */
#include "events/prize_games/solitaire/SolitaireButtonControl.h"

namespace velmora {

REGISTER_COMPONENT(SolitaireButtonControl);
REGISTER_COMPONENT(SolitaireRaycastBlocker);

} // namespace velmora
