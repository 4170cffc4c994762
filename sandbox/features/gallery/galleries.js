// Whose gallery a request names: the player's own, kept in `player.gallery`, or a lady's of the town, which is
// drawn from her looks and never changes.

import { boyfriendLookOf, ladyById, lookOf, petLookOf } from '#features/town/cast.js';
import { BACKGROUNDS } from './backgrounds.js';

const TOWN_ALBUM_NAMES = ['Favourites', 'Summer nights', 'With my love'];

/** What the sandbox's other ladies keep: from none at all to a dozen photos in up to three albums. */
function townGallery(lady) {
    const count = (lady.id * 7) % 13;
    const photos = Array.from({ length: count }, (_, index) => {
        const background = BACKGROUNDS[(lady.id + index) % BACKGROUNDS.length];
        const pet = lady.pets[index % Math.max(1, lady.pets.length)];
        const companion = index % 3;
        return {
            id: lady.id * 100 + index + 1,
            albumId: 0,
            name: background.name,
            type: 1,
            shot: {
                lady: lookOf(lady),
                boy: companion === 1 ? boyfriendLookOf(lady) || null : null,
                pet: companion === 2 && pet ? petLookOf(pet) : null,
                bg: background.id,
                mirrored: index % 2 === 1,
                offset: (index * 37) % 100,
            },
        };
    });
    const albums = TOWN_ALBUM_NAMES.slice(0, Math.floor(count / 4)).map((name, index) => ({
        id: lady.id * 10 + index + 1,
        name,
        type: 1,
        coverId: 0,
    }));
    photos.forEach((photo, index) => {
        if (albums.length && index % 2 === 0) photo.albumId = albums[(index / 2) % albums.length].id;
    });
    const photoSlots = Math.max(6, count + 3);
    return { ladyId: lady.id, photos, albums, photoSlots, albumSlots: Math.max(2, albums.length + 1), isOwn: false };
}

/** The gallery of that lady id; the player's own for her id or none. */
export function galleryOf(player, ladyId) {
    const lady = ladyId && Number(ladyId) !== player.ladyId && ladyById(ladyId);
    if (lady) return townGallery(lady);
    return { ...player.gallery, ladyId: player.ladyId, isOwn: true };
}
