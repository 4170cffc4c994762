import { found, ok, refuse } from '#sandbox';
import { connect, connectionOf, FRIEND, IGNORE, ladyByPlayerId, OPPONENT } from '#features/town/cast.js';

const TYPES = [FRIEND, OPPONENT, IGNORE];

export default {
    'playerconnections/connection/add'(player, fields) {
        const lady = found(ladyByPlayerId(fields.text('playerId')), 'lady');
        const type = fields.number('type');
        if (!TYPES.includes(type)) refuse('There is no such connection.');
        if (connectionOf(player, lady) === type) refuse('She is on that list already.');
        connect(player, lady, type);
        return ok(type === FRIEND ? { message: `${lady.name} is now your friend.` } : {});
    },

    'playerconnections/connection/delete'(player, fields) {
        const lady = found(ladyByPlayerId(fields.text('playerId')), 'lady');
        if (connectionOf(player, lady) === undefined) refuse('She is on none of your lists.');
        const type = fields.number('type', connectionOf(player, lady));
        if (connectionOf(player, lady) !== type) refuse('She is not on that list.');
        connect(player, lady);
        return ok({ message: `${lady.name} is no longer on your lists.` });
    },
};
