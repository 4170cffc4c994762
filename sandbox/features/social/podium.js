import { clock } from '#sandbox';
import { connectionOf, IGNORE } from '#features/town/cast.js';

export const VOTE_COOL_DOWN = 10 * 60;

/** The podium of a lady of the town, as the player may vote for her now. */
export function podiumVote(player, lady) {
    const base = {
        hasWonAllPrizes: lady.level >= 90 ? 'True' : 'False',
        availableVoteRatings: ['1', '2', '3', '4', '5'],
    };
    if (connectionOf(player, lady) === IGNORE) {
        return { ...base, isAvailableVoting: { status: '0', message: 'You cannot vote for a lady whom you ignore.' } };
    }
    const left = clock.until(player.social.voteCoolDownUntil);
    if (left > 0) {
        const isAvailableVoting = { status: '0', message: 'You have voted enough.', time_left: String(left) };
        return { ...base, isAvailableVoting };
    }
    return base;
}

