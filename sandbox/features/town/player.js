import { MINUTE } from '#sandbox';
import { clubById, FRIEND, MEMBER, PRESIDENT, ROLE_NAMES, VICE } from './cast.js';
import { VETERAN_CONNECTIONS } from './ladies.js';
import { clubKeys } from './profiles.js';

/**
 * The player's place in the town: her club and role, her connections by player id (FRIEND, OPPONENT, IGNORE), and
 * how far the town's timeline has played since her game socket first connected.
 */
export const fresh = () => ({ town: { club: null, connections: {}, timeline: { since: null, played: [] } } });

export const veteran = () => ({ town: { club: { id: 1, role: VICE }, connections: VETERAN_CONNECTIONS } });

const keepOnly = (player, keep) =>
    (player.town.connections = Object.fromEntries(
        Object.entries(player.town.connections).filter(([, type]) => keep(type)),
    ));

export const presets = {
    clubless: (player) => (player.town.club = null),
    'club-president': (player) => (player.town.club = { id: 1, role: PRESIDENT }),
    'club-member': (player) => (player.town.club = { id: 1, role: MEMBER }),
    'no-friends': (player) => keepOnly(player, (type) => type !== FRIEND),
    'no-connections': (player) => (player.town.connections = {}),
};

export const profile = (player) => clubKeys(player.town.club && clubById(player.town.club.id));

/** Her club in the player data, by the name of her role; an empty object when she has none. */
export function stats({ town: { club } }) {
    if (!club) return { guild: {} };
    // A club that she founded is not the town's, and keeps its name with her.
    return { guild: { id: String(club.id), name: clubById(club.id)?.name ?? club.name, role: ROLE_NAMES[club.role] } };
}

/** Two minutes in, the ladies who voted for her style leave her a training to do. */
export const beats = () => ({
    'town.votes': {
        at: 2 * MINUTE,
        event: 'update_popularity_notifications',
        data: {
            notifications: {
                has_main_notification: true,
                has_stat_notification: { style: { fashion_points: true, dollars: false } },
            },
        },
    },
});
