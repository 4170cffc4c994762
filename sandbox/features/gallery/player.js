import { veteran as avatarVeteran } from '#features/avatar/player.js';
import { FREE_BACKGROUNDS } from './backgrounds.js';
import { snapshot } from './photos.js';

export const fresh = () => ({
    gallery: { photos: [], albums: [], photoSlots: 6, albumSlots: 2, nextId: 1, backgrounds: [...FREE_BACKGROUNDS] },
});

/** Her photos: with Julian, with her pets and alone, some in albums, one of them the server's own. */
export function veteran() {
    const { lady, boyfriend, pets } = avatarVeteran();
    const shot = (bg, members) => ({
        ...{ lady: snapshot(lady), boy: null, pet: null, bg, mirrored: false, offset: 0 },
        ...members,
    });
    const photos = [
        ['Rose Stage', shot(1, { boy: snapshot(boyfriend) }), 1],
        ['Garden Walk', shot(2, { pet: snapshot(pets[0]), offset: 40 }), 1],
        ["Biscuit's sunny afternoon walk", shot(2, { pet: snapshot(pets[1]), mirrored: true, offset: 100 }), 2],
        ['Rose Stage', shot(1, { offset: 70 }), 0],
        ['Julian and me', shot(1, { boy: snapshot(boyfriend), mirrored: true, offset: 30 }), 2],
        ['Garden Walk', shot(2, {}), 0],
        ['Duchess', shot(null, { pet: snapshot(pets[0]) }), 0],
    ].map(([name, photoShot, albumId], index) => ({ id: index + 1, albumId, name, type: 1, shot: photoShot }));
    return {
        gallery: {
            photos,
            albums: [
                { id: 1, name: 'Summer nights', type: 1, coverId: 1 },
                { id: 2, name: 'Our engagement party at the Velvet Rose', type: 1, coverId: 5 },
                { id: 3, name: 'My apartment', type: 2, coverId: 0 },
            ],
            photoSlots: 12,
            albumSlots: 5,
            nextId: photos.length + 1,
            backgrounds: [...FREE_BACKGROUNDS],
        },
    };
}

export const presets = {
    galleryFull: ({ gallery }) => (gallery.photoSlots = gallery.photos.length),
    albumsFull: ({ gallery }) => (gallery.albumSlots = gallery.albums.length),
    galleryEmpty: ({ gallery }) => Object.assign(gallery, { photos: [], albums: [] }),
};
