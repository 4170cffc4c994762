import { address, ok } from '#sandbox';
import { cast, clubById, connectionOf, pictureOf } from '#features/town/cast.js';
import { clubKeys } from '#features/town/profiles.js';

/** A lady on one of her lists, as the connections panel reads her. */
function describeConnection(lady) {
    const { guild_id: guildId, guild_name: guildName, guild_logo: guildLogo } = clubKeys(clubById(lady.club));
    return {
        player_id: String(lady.playerId),
        lady_id: String(lady.id),
        lady_name: lady.name,
        lady_level: String(lady.level),
        avatar: address.picture(pictureOf(lady, 'head')),
        guild_id: guildId || '',
        ...(guildId && { guild_name: guildName, guild_logo: guildLogo }),
    };
}

export default {
    /** One of her lists, keyed by player id as the server sends it. */
    'playerconnections/get/by/type'(player, fields) {
        const type = fields.number('type');
        const ladies = cast().filter((lady) => connectionOf(player, lady) === type);
        return ok({ connections: Object.fromEntries(ladies.map((lady) => [`p${lady.playerId}`, describeConnection(lady)])) });
    },
};
