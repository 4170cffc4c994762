// A photo is kept as what the camera showed: her look, her companion's, the background, where it was slid to and
// whether it was mirrored. Its picture is drawn from that with the measures of the camera's picture, so that she keeps
// what she saw.

import { address } from '#sandbox';
import { drawLook } from '#art/figures/index.js';
import { fill, linear, placed, svgDocument, transformed } from '#art/figures/drawing/svg.js';
import { BACKGROUND_SIZE, backgroundById } from './backgrounds.js';

/** The camera's picture, in canvas units: as wide as the screen, 800 high. */
export const PHOTO_SIZE = [768, 800];
/** The lady steps aside by this much while a companion stands beside her. */
const LADY_SHIFT = 144;
const PERSON = { width: 400, height: 800, canvas: 512 };
const BOY_X = -160;
const PET = { side: 300, x: -176, canvas: 512 };
const NIGHT = linear([
    [0, '#4A1A63'],
    [1, '#230023'],
]);

export const photoFile = (photo) => `photo-${photo.id}.jpg`;
/** Where a lady's photos are kept: her photo's address is this, "/photos/" and its file. */
export const storagePath = (ladyId) => address.picture(`img/gallery/${ladyId}`).replace(/\/$/, '');

function backgroundMarkup({ bg, offset }) {
    const background = backgroundById(bg);
    if (!background) return fill(`M0 0H${PHOTO_SIZE[0]}V${PHOTO_SIZE[1]}H0Z`, NIGHT);
    const scale = PHOTO_SIZE[1] / BACKGROUND_SIZE[1];
    const slack = BACKGROUND_SIZE[0] * scale - PHOTO_SIZE[0];
    return placed([(-offset / 100) * slack, 0], { scale }, background.draw());
}

/** A figure of 512 units' canvas, stood in a box of `width` whose bottom middle is at (x, bottom). */
function standing({ look, height }, x, width, canvas) {
    const corner = [PHOTO_SIZE[0] / 2 + x - width / 2, PHOTO_SIZE[1] - (width * height) / canvas];
    return placed(corner, { scale: width / canvas }, drawLook(look));
}

function figuresMarkup(shot) {
    const withCompanion = Boolean(shot.boy || shot.pet);
    return [
        shot.boy && standing({ look: shot.boy, height: 1024 }, BOY_X, PERSON.width, PERSON.canvas),
        standing({ look: shot.lady, height: 1024 }, withCompanion ? LADY_SHIFT : 0, PERSON.width, PERSON.canvas),
        shot.pet && standing({ look: shot.pet, height: 512 }, PET.x, PET.side, PET.canvas),
    ];
}

/** The photo, as the camera showed it. */
export function photoSvg(shot, scale = 1) {
    const content = [backgroundMarkup(shot), figuresMarkup(shot)];
    const shown = shot.mirrored ? transformed(`translate(${PHOTO_SIZE[0]} 0) scale(-1 1)`, content) : content;
    return svgDocument([0, 0, ...PHOTO_SIZE], scale, shown);
}

/** Copies a look, so that the photo keeps it when she changes. */
export const snapshot = (look) => look && { figure: look.figure, pieces: look.pieces.map((piece) => ({ ...piece })) };

/** A record of "photos". */
export function describePhoto(photo) {
    const record = {
        id: String(photo.id),
        album_id: photo.albumId ? String(photo.albumId) : '',
        name: photo.name,
        photo: photoFile(photo),
        type: String(photo.type ?? 1),
        sort_id: String(photo.id),
    };
    // A photo that another feature drew is where that feature serves it.
    return photo.url ? { ...record, url: photo.url } : record;
}

export const pageOf = (records, pageNum, size = 5) => {
    const page = Math.max(1, pageNum);
    return { records: records.slice((page - 1) * size, page * size), hasMore: records.length > page * size };
};

/** Keeps a photo that another feature drew, at its own address, as the player's: in the server's own album when
 * she has one. */
export function keepPhoto(player, { name, url }) {
    const { gallery } = player;
    const albumId = gallery.albums.find(({ type }) => type >= 2)?.id ?? 0;
    const photo = { id: gallery.nextId++, albumId, name, type: 3, url };
    gallery.photos.push(photo);
    return photo;
}
