import { address, clock, DAY, HOUR, ok, refuse } from '#sandbox';
import { ladyById, membersOfClub, pictureOf, ROLE_NAMES } from '#features/town/cast.js';
import { ownClubId, pushToClub, sinceOf, worksOf } from './works.js';

const MAX_PHOTOS = 50;
const LADY_COOLDOWN = 4 * HOUR;
const NEXT_ALBUM = 2 * DAY;
export const ALBUM_REWARDS = { dollars: 25000, emeralds: 40 };

const photoCount = (album) => Object.values(album.photos).reduce((sum, count) => sum + count, 0);

function memberEntry(player, { lady, role }, count) {
    const avatar = lady.isPlayer ? address.picture(player.avatar) : address.picture(pictureOf(ladyById(lady.id), 'head'));
    return {
        lady_id: String(lady.id),
        lady_name: lady.name,
        lady_level: String(lady.level),
        online: lady.id % 3 === 0 || lady.isPlayer ? '1' : '0',
        role: ROLE_NAMES[role],
        avatar,
        positions: Array.from({ length: count }, (_, i) => ({ position: String(i + 1) })),
    };
}

/** The album as "fashionshow/get/info" and the room's "updateShowProgress" give it. */
export function albumRecord(player) {
    const works = player.clubWorks;
    const { album } = works;
    const members = membersOfClub(player, ownClubId(player));
    const counts = { ...album.photos, ...(album.ownPhotos ? { [player.ladyId]: album.ownPhotos } : {}) };
    const memberList = Object.fromEntries(
        members.map((member) => [String(member.lady.id), memberEntry(player, member, counts[member.lady.id] ?? 0)]),
    );
    const finishedAt = album.finishedAt === null ? null : sinceOf(works) + album.finishedAt;
    const nextIn = finishedAt === null ? 0 : clock.until(finishedAt + NEXT_ALBUM);
    if (finishedAt !== null && nextIn === 0) {
        album.photos = {};
        album.ownPhotos = 0;
        album.finishedAt = null;
        return albumRecord(player);
    }
    return {
        finished: finishedAt !== null,
        time_until_active: nextIn,
        member_list: memberList,
        ...(finishedAt !== null ? { rewards: ALBUM_REWARDS } : {}),
        lady_cooldown_time_left: album.cooldownUntil === null ? 0 : clock.until(album.cooldownUntil),
    };
}

export default {
    'fashionshow/get/info': (player) => {
        worksOf(player);
        return albumRecord(player);
    },

    'fashionshow/join/show'(player) {
        const works = worksOf(player);
        const { album } = works;
        if (album.finishedAt !== null) refuse('The album is full.');
        if (album.cooldownUntil !== null && clock.until(album.cooldownUntil) > 0)
            refuse('Your lady is still resting from her last photo.');
        album.ownPhotos += 1;
        album.cooldownUntil = clock.now() + LADY_COOLDOWN;
        if (photoCount(album) + album.ownPhotos >= MAX_PHOTOS) album.finishedAt = clock.now() - sinceOf(works);
        pushToClub(player, 'updateShowProgress', { ...albumRecord(player), lady_id: String(player.ladyId) });
        return ok();
    },
};
