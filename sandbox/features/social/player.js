import { clock, MINUTE } from '#sandbox';
import { backgroundKey } from './backgrounds.js';

/**
 * Her share of the social layer: the comments that she wrote and deleted, those that she reported, the backgrounds
 * that she owns and the one that she chose, and until when her podium votes cool down.
 */
export const fresh = () => ({
    social: { comments: [], deleted: [], reported: [], background: null, voteCoolDownUntil: 0 },
});

export const veteran = () => ({ social: { background: { id: 2, position: 0.35 } } });

export const presets = {
    /** Her podium votes cool down for ten minutes. */
    'vote-cool-down': (player) => (player.social.voteCoolDownUntil = clock.now() + 10 * MINUTE),
    'no-background': (player) => (player.social.background = null),
};

/** What her own profile tells of her that the home screen does not need. */
export const profile = (player) => ({
    ...(player.boyfriend && { boyfriend_name: player.boyfriend.name }),
    register_date: clock.date(clock.now() - 400 * 86400),
    arena_duels_total: '212',
    arena_duels_won: '131',
    arena_rank: '48',
    arena_division_id: '5',
    arena_division_name: 'Platinum League',
    beauty_pageant_duels: '96',
    beauty_pageant_duels_won: '58',
    beauty_pageant_rank: '77',
    beauty_pageant_division_id: '14',
    beauty_pageant_division_name: 'Gold League',
    podiums: {
        weekly: { positions: { 1: false, 2: true, 3: false } },
        monthly: { positions: { 1: false, 2: false, 3: true } },
        apartment: { positions: { 1: false, 2: false, 3: false } },
        can_vote: null,
    },
    podium: {
        rating: '512',
        hasWonAllPrizes: 'False',
        availableVoteRatings: ['1', '2', '3', '4', '5'],
        positions: { 1: true, 2: false, 3: true },
    },
    profile_info_as_text: 'Queen of the Velvet Rose, lover of silk and late parties.',
    ...backgroundKey(player.social.background),
});

/** Her vote on the podium of a lady of the town. */
export { podiumVote as podium } from './podium.js';

/** The background that a lady of the town has chosen: those above level 20 have one. */
export const ladyProfile = (player, lady) =>
    lady.level >= 20 ? backgroundKey({ id: 1 + (lady.id % 6), position: (lady.id % 10) / 10 }) : {};
