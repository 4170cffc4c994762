import { flatPath } from '#art/figures/index.js';
import { address, clock, DAY, gather } from '#sandbox';
import { boyfriendLookOf, clubById, connectionOf, lookOf, petLookOf } from './cast.js';
import { htmlEncoded } from './encoding.js';
import { basePopularity, contestResults, podiumOf, podiumsOf, popularityOf } from './standing.js';

/** The keys of a profile answer that tell of a club, or `guild_id` false without one. */
export function clubKeys(club) {
    if (!club) return { guild_id: false };
    const { big, small } = club.logo;
    return {
        guild_id: String(club.id),
        // The server keeps what players wrote entity-encoded, and the client decodes it where it is told to.
        guild_name: htmlEncoded(club.name),
        guild_level: String(club.level),
        guild_prestige: String(club.prestige),
        guild_logo: {
            1: { name: big.name, num: String(big.num), color: String(big.color) },
            2: {
                ...small,
                num: String(small.num),
                color: String(small.color),
                left: String(small.left),
                top: String(small.top),
            },
        },
    };
}

function companionsOf(lady) {
    const boy = boyfriendLookOf(lady);
    return {
        boyfriend: Boolean(boy),
        boyfriend_image_url: boy ? flatPath(boy) : '',
        boyfriend_status: String(lady.boyfriend?.status ?? 0),
        ...(boy && { boyfriend_name: lady.boyfriend.name }),
        pet: lady.pets.length > 0,
        pet_images: lady.pets.length > 0 && lady.pets.map((pet) => flatPath(petLookOf(pet))),
        cars_count: String(lady.cars.length),
    };
}

/** "0" for a friend, "2" for an ignored lady, "1" for a rival met in the arena; false for a stranger. */
const connectionKey = (player, lady) => {
    const type = connectionOf(player, lady);
    return type === undefined ? false : String(type);
};

/** A lady of the cast, as the profile routes describe her to the player. */
export function describeLady(player, lady) {
    const look = lookOf(lady);
    return {
        player_id: String(lady.playerId),
        lady_id: String(lady.id),
        lady_name: lady.name,
        lady_level: String(lady.level),
        lady_experience: String(lady.level * 37),
        lady_image_url: flatPath(look),
        profile_avatar: address.picture(flatPath(look, 'head')),
        register_date: clock.date(clock.now() - lady.registeredDaysAgo * DAY),
        ...companionsOf(lady),
        ...clubKeys(clubById(lady.club)),
        ...contestResults(lady),
        podiums: podiumsOf(lady),
        podium: { ...podiumOf(lady), ...gather('podium', player, lady) },
        popularity: popularityOf(lady),
        base_average_popularity: basePopularity(),
        ...(lady.about !== null && { profile_info_as_text: htmlEncoded(lady.about) }),
        player_connection: connectionKey(player, lady),
        can_be_invited_to_party: connectionOf(player, lady) === 0,
        server_time: String(clock.now()),
        ...gather('ladyProfile', player, lady),
    };
}
