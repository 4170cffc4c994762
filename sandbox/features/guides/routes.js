import { clubById, FIRST_GUIDE, ladyById, pictureOf } from '#features/town/cast.js';
import { clubKeys } from '#features/town/profiles.js';
import { address, keyed } from '#sandbox';

const GUIDES = 12;

function describeGuide(lady, place) {
    const club = clubById(lady.club);
    return {
        lady_id: String(lady.id),
        lady_name: lady.name,
        avatar: address.picture(pictureOf(lady, 'head')),
        lady_level: String(lady.level),
        guild_name: club?.name ?? '',
        guild_logo: club ? clubKeys(club).guild_logo : false,
        online: place < 4 ? '1' : '0',
    };
}

export default {
    'friends/guides/info'() {
        const guides = Array.from({ length: GUIDES }, (_, place) => ladyById(FIRST_GUIDE + place));
        return keyed(guides, describeGuide);
    },
};
