import { scenePicture, stage } from '#art/scenes/index.js';
import { backgroundById, backgroundSvg } from './backgrounds.js';
import { galleryOf } from './galleries.js';
import { photoSvg } from './photos.js';

export default {
    /** The cover of an album that holds no photo yet: an empty stage. */
    'img/layout/gallery-album-cover': () =>
        scenePicture([480, 360], 1, stage({ mood: 'rose', size: [480, 360], beams: 2, platform: false })),
    'img/gallery/backgrounds/thumb-{id}': ({ id }) => {
        const background = backgroundById(id);
        return background && backgroundSvg(background, 384);
    },
    'img/gallery/backgrounds/{id}': ({ id }) => {
        const background = backgroundById(id);
        return background && backgroundSvg(background, 1200);
    },
    'img/gallery/{ladyId}/photos/photo-{id}': ({ ladyId, id }, player) => {
        const photo = galleryOf(player, ladyId).photos.find((each) => each.id === Number(id));
        return photo?.shot && photoSvg(photo.shot);
    },
};
