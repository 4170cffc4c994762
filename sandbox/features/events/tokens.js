// The dice event's tokens, which the whole town draws on: the one count that the events list, the dice's own answer
// and the socket all tell.

/** How many tokens are left for her to win. */
export const tokensLeft = (player) => player.dice.tokens;

/** Others have taken some: at most `remaining` are left. */
export function tokensTaken(player, remaining) {
    player.dice.tokens = Math.min(player.dice.tokens, remaining);
    return player.dice.tokens;
}
