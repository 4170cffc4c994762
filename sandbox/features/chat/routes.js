// Whom she may invite to her party from the chat. Parties are not built: she may invite while her party is planned,
// and the invitation itself is the social feature's route.

import { ok } from '#sandbox';

export default {
    'partycenter/get/invited/ladies': (player) =>
        ok({ can_invite_ladies: true, invited_ladies: player.chat.invited.map(String) }),
};
