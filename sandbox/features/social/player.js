import { leagueRanking, leaguesOf, ownLeagueId } from '#features/rankings/standings.js';
import { clock, DAY, MINUTE } from '#sandbox';
import { backgroundKey } from './backgrounds.js';

const NO_TROPHIES = { 1: false, 2: false, 3: false };

/**
 * Her share of the social layer: the comments that she wrote and deleted, those that she reported, the backgrounds
 * that she owns and the one that she chose, until when her podium votes cool down, when she joined, what she wrote
 * about herself and the podiums' trophies that she has won.
 */
export const fresh = () => ({
    social: {
        comments: [],
        deleted: [],
        reported: [],
        background: null,
        voteCoolDownUntil: 0,
        joined: clock.now(),
        about: null,
        trophies: { weekly: NO_TROPHIES, monthly: NO_TROPHIES, apartment: NO_TROPHIES, podium: NO_TROPHIES },
    },
});

export const veteran = () => ({
    social: {
        background: { id: 2, position: 0.35 },
        joined: clock.now() - 400 * DAY,
        about: 'Queen of the Velvet Rose, lover of silk and late parties.',
        trophies: {
            weekly: { 1: false, 2: true, 3: false },
            monthly: { 1: false, 2: false, 3: true },
            apartment: NO_TROPHIES,
            podium: { 1: true, 2: false, 3: true },
        },
    },
});

export const presets = {
    /** Her podium votes cool down for ten minutes. */
    'vote-cool-down': (player) => (player.social.voteCoolDownUntil = clock.now() + 10 * MINUTE),
    'no-background': (player) => (player.social.background = null),
};

/** Her duels in a contest (the arena 1, the pageant 2), her place in its ranking and the league of her level. */
function contest(player, key, prefix, duels, won) {
    const ownId = String(player.ladyId);
    const rank = leagueRanking(player, key).findIndex((row) => row.lady_id === ownId) + 1;
    const league = leaguesOf(key).find(({ id }) => id === String(ownLeagueId(key, player.level)));
    return {
        [`${prefix}_rank`]: String(rank),
        [`${prefix}_division_id`]: league.id,
        [`${prefix}_division_name`]: league.nameTranslated,
        ...(key === '1'
            ? { arena_duels_total: String(duels), arena_duels_won: String(won) }
            : { beauty_pageant_duels: String(duels), beauty_pageant_duels_won: String(won) }),
    };
}

/** What her own profile tells of her that the home screen does not need: her own record, as she has played. */
export const profile = (player) => {
    // A player saved before these were kept has them as a new player would.
    const { joined = clock.now(), about = null, trophies = fresh().social.trophies } = player.social;
    const pageantDuels = player.pageant?.duels ?? [];
    return {
        ...(player.boyfriend && { boyfriend_name: player.boyfriend.name }),
        register_date: clock.date(joined),
        ...contest(player, '1', 'arena', player.arena?.duels ?? 0, player.arena?.won ?? 0),
        ...contest(player, '2', 'beauty_pageant', pageantDuels.length, pageantDuels.filter(({ won }) => won).length),
        podiums: {
            weekly: { positions: trophies.weekly },
            monthly: { positions: trophies.monthly },
            apartment: { positions: trophies.apartment },
            can_vote: null,
        },
        podium: {
            rating: String(player.rankings?.rating ?? 0),
            hasWonAllPrizes: 'False',
            availableVoteRatings: ['1', '2', '3', '4', '5'],
            positions: trophies.podium,
        },
        ...(about !== null && { profile_info_as_text: about }),
        ...backgroundKey(player.social.background),
    };
};

/** Her vote on the podium of a lady of the town. */
export { podiumVote as podium } from './podium.js';

/** The background that a lady of the town has chosen: those above level 20 have one. */
export const ladyProfile = (player, lady) =>
    lady.level >= 20 ? backgroundKey({ id: 1 + (lady.id % 6), position: (lady.id % 10) / 10 }) : {};
