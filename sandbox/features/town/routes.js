import { random } from '#sandbox';
import { cast, connectionOf, findByName, IGNORE } from './cast.js';

export default {
    'lady/search/by/name': (player, fields) =>
        findByName(player, fields.text('name')).map(({ id, playerId, name, level }) => ({
            id: String(id),
            player_id: String(playerId),
            name,
            level: String(level),
        })),

    /** Any lady of the cast but those whom she ignores. */
    'lady/find/random'(player) {
        const lady = random.pick(cast().filter((each) => connectionOf(player, each) !== IGNORE));
        return { data: { id: String(lady.id), player_id: String(lady.playerId) } };
    },
};
