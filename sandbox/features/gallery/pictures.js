import { scenePicture, stage } from '#art/scenes/index.js';
import { backgroundById, backgroundSvg } from './backgrounds.js';
import { galleryOf } from './galleries.js';
import { photoSvg } from './photos.js';

const PHOTO_SCALE = 0.625;
const COVER_SCALE = 0.4;

function shotOf(player, ladyId, id, scale) {
    const photo = galleryOf(player, ladyId).photos.find((each) => each.id === Number(id));
    return photo?.shot && photoSvg(photo.shot, scale);
}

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
        return background && backgroundSvg(background, 900);
    },
    // At the pixels that a large phone shows them with: a photo fills the screen's width, a cover half of it.
    'img/gallery/{ladyId}/photos/photo-{id}': ({ ladyId, id }, player) => shotOf(player, ladyId, id, PHOTO_SCALE),
    'img/gallery/{ladyId}/covers/photo-{id}': ({ ladyId, id }, player) => shotOf(player, ladyId, id, COVER_SCALE),
};
