// The club's room on the game socket. The client joins it by the name that "guilds/get/data" gives as "socket_room",
// and every push of a club goes through `pushToClub`, so that another file of a club feature adds its own events
// ("updateGuildStats", "guildDuel", "completedDuel", "updateShowProgress" ...) without touching this one.

import { gameSocket } from '#sandbox';

/** The room of a club, by its id. */
export const roomOf = (clubId) => `guild-${clubId}`;

/** Pushes one of the room's events to whoever is in the club's room now. */
export const pushToClub = (clubId, event, data) => gameSocket.pushTo(roomOf(clubId), event, data);
