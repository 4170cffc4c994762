import { charge, DIAMONDS, found, keyed, ok, refuse } from '#sandbox';
import { flatPath } from '#art/figures/index.js';
import { boyfriendOf, describePet, petById } from '#features/avatar/catalogue.js';
import { BACKGROUNDS, backgroundById, describeBackground, isUnlocked } from './backgrounds.js';
import { galleryOf } from './galleries.js';
import { describePhoto, pageOf, photoFile, snapshot, storagePath } from './photos.js';

const MAX_PHOTOS_IN_ALBUM = 50;
/** Names are counted in bytes, as they are stored. */
const MAX_ALBUM_NAME = 50;
const MAX_PHOTO_NAME = 20;
const FIXED_ALBUM_TYPE = 2;

const PHOTO_PLANS = [
    { id: 1, slots: 5, credits: 30 },
    { id: 2, slots: 15, credits: 75 },
    { id: 3, slots: 40, credits: 160 },
];
const ALBUM_PLANS = [
    { id: 11, slots: 1, credits: 20 },
    { id: 12, slots: 3, credits: 50 },
    { id: 13, slots: 10, credits: 140 },
];

const bytes = (text) => Buffer.byteLength(text, 'utf8');
const photosOfAlbum = (gallery, albumId) => gallery.photos.filter((photo) => photo.albumId === albumId);
const photoById = (gallery, id) => found(gallery.photos.find((photo) => photo.id === Number(id)), 'photo');
const albumById = (gallery, id) => found(gallery.albums.find((album) => album.id === Number(id)), 'album');

function coverOf(gallery, album) {
    const photos = photosOfAlbum(gallery, album.id);
    const cover = photos.find((photo) => photo.id === album.coverId) ?? photos[0];
    if (!cover) return '';
    return cover.url ?? `${storagePath(gallery.ladyId)}/covers/${photoFile(cover)}`;
}

const describeAlbum = (gallery, album) => ({
    id: String(album.id),
    name: album.name,
    coverThumb: coverOf(gallery, album),
    photos_count: String(photosOfAlbum(gallery, album.id).length),
    type: String(album.type),
});

function checkName(name, longest) {
    if (!name.trim()) refuse('Please give it a name.');
    // A name that is too long is refused without a word of its own.
    if (bytes(name) > longest) refuse(undefined);
}

/** What the camera needs of a pet: its id, its thumbnail and the layers of its picture. */
const cameraPet = ({ pet_id, thumb, appearance }) => ({ pet_id, thumb, appearance });

function ownGallery(player, fields, key) {
    if (fields.has(key) && Number(fields.text(key)) !== player.ladyId) refuse('This is not your gallery.');
    return player.gallery;
}

export default {
    'gallery/get/settings'(player, fields) {
        const gallery = galleryOf(player, fields.text('ladyId', ''));
        return {
            available_photos: String(Math.max(0, gallery.photoSlots - gallery.photos.length)),
            available_albums: String(Math.max(0, gallery.albumSlots - gallery.albums.length)),
            total_photos: String(gallery.photoSlots),
            total_albums: String(gallery.albumSlots),
            photos_count: String(gallery.photos.length),
            albums_count: String(gallery.albums.length),
            slotPlanPictures: keyed(PHOTO_PLANS),
            slotPlanAlbums: keyed(ALBUM_PLANS),
        };
    },

    'gallery/get/next/albums'(player, fields) {
        const gallery = galleryOf(player, fields.text('ladyId', ''));
        const { records, hasMore } = pageOf(gallery.albums, fields.number('pageNum', 1));
        return {
            storage_path: storagePath(gallery.ladyId),
            hasMore,
            albums: records.map((album) => describeAlbum(gallery, album)),
        };
    },

    'gallery/get/next/photos'(player, fields) {
        const gallery = galleryOf(player, fields.text('ladyId', ''));
        const albumId = fields.number('albumId', 0);
        // The newest first.
        const photos = (albumId ? photosOfAlbum(gallery, albumId) : gallery.photos).toReversed();
        const { records, hasMore } = pageOf(photos, fields.number('pageNum', 1));
        // An empty page is written as a list, as the server writes it.
        return {
            storage_path: storagePath(gallery.ladyId),
            has_more: hasMore,
            photos: records.length ? keyed(records, describePhoto) : [],
        };
    },

    'gallery/create/album'(player, fields) {
        const { gallery } = player;
        const name = fields.text('name');
        if (gallery.albums.length >= gallery.albumSlots) refuse('You have no free album slot.');
        checkName(name, MAX_ALBUM_NAME);
        gallery.albums.push({ id: gallery.nextId++, name, type: 1, coverId: 0 });
    },

    'gallery/rename/album'(player, fields) {
        const album = albumById(player.gallery, fields.number('id'));
        const name = fields.text('name');
        checkName(name, MAX_ALBUM_NAME);
        album.name = name;
    },

    'gallery/rename/photo'(player, fields) {
        const photo = photoById(player.gallery, fields.number('id'));
        const name = fields.text('name');
        if (bytes(name) > MAX_PHOTO_NAME) refuse(`A photo's name can have up to ${MAX_PHOTO_NAME} letters.`);
        checkName(name, MAX_PHOTO_NAME);
        photo.name = name;
    },

    'gallery/delete/album'(player, fields) {
        const { gallery } = player;
        const album = albumById(gallery, fields.number('id'));
        if (album.type >= FIXED_ALBUM_TYPE) refuse('This album cannot be deleted.');
        const withPhotos = fields.flag('withPhotos');
        gallery.photos = gallery.photos.filter((photo) => !(withPhotos && photo.albumId === album.id));
        for (const photo of photosOfAlbum(gallery, album.id)) photo.albumId = 0;
        gallery.albums = gallery.albums.filter((each) => each !== album);
    },

    'gallery/move/to/album'(player, fields) {
        const { gallery } = player;
        const album = albumById(gallery, fields.number('albumId'));
        const photo = photoById(gallery, fields.number('photoId'));
        if (album.type >= FIXED_ALBUM_TYPE) refuse('Only its own photos go into this album.');
        if (photosOfAlbum(gallery, album.id).length >= MAX_PHOTOS_IN_ALBUM) refuse('This album is full.');
        photo.albumId = album.id;
    },

    'gallery/remove/from/album'(player, fields) {
        const gallery = ownGallery(player, fields, 'lady_id');
        const photo = photoById(gallery, fields.number('photo_id'));
        if (!photo.albumId) refuse('This photo is in no album.');
        const album = albumById(gallery, photo.albumId);
        if (album.coverId === photo.id) album.coverId = 0;
        photo.albumId = 0;
    },

    'gallery/make/cover'(player, fields) {
        const { gallery } = player;
        const photo = photoById(gallery, fields.number('photo_id'));
        const album = albumById(gallery, fields.number('album_id'));
        if (photo.albumId !== album.id) refuse('This photo is not in that album.');
        album.coverId = photo.id;
    },

    'gallery/delete/photo'(player, fields) {
        const { gallery } = player;
        const photo = photoById(gallery, fields.number('id'));
        gallery.photos = gallery.photos.filter((each) => each !== photo);
    },

    'gallery/purchase/photo'(player, fields) {
        const plan = found(
            PHOTO_PLANS.find(({ id }) => id === fields.number('plan_id')),
            'plan',
        );
        charge(player, plan.credits, DIAMONDS);
        player.gallery.photoSlots += plan.slots;
    },

    'gallery/purchase/album'(player, fields) {
        const plan = found(
            ALBUM_PLANS.find(({ id }) => id === fields.number('plan_id')),
            'plan',
        );
        charge(player, plan.credits, DIAMONDS);
        player.gallery.albumSlots += plan.slots;
    },

    'gallery/get/info'(player) {
        const pets = player.pets.map(describePet);
        return {
            backgrounds: BACKGROUNDS.map((background) => describeBackground(player, background)),
            boyfriend: player.boyfriend ? { appearance: [flatPath(player.boyfriend)] } : {},
            pets: pets.length ? { pets: keyed(pets, cameraPet, 'pet_id') } : {},
        };
    },

    'backgrounds/unlock'(player, fields) {
        const background = found(backgroundById(fields.number('id')), 'background');
        if (isUnlocked(player, background)) refuse('This background is yours already.');
        if (player.level < (background.minLevel ?? 1)) refuse(`This background opens at level ${background.minLevel}.`);
        charge(player, background.price.amount, background.price.currency);
        player.gallery.backgrounds.push(background.id);
    },

    'gallery/take/photo'(player, fields) {
        const { gallery } = player;
        if (gallery.photos.length >= gallery.photoSlots)
            refuse('Your gallery is full.', { show_buy_photo_slots: 'True' });
        const bg = fields.has('bg_id') ? found(backgroundById(fields.number('bg_id')), 'background') : null;
        if (bg && !isUnlocked(player, bg)) refuse('This background is not yours yet.');
        const companion = fields.number('with', 0);
        const photo = {
            id: gallery.nextId++,
            albumId: 0,
            name: bg ? bg.name : 'My photo',
            type: 1,
            shot: {
                lady: snapshot(player.lady),
                boy: companion === 1 ? snapshot(boyfriendOf(player)) : null,
                pet: companion === 2 ? snapshot(petById(player, fields.number('pet_id'))) : null,
                bg: bg?.id ?? null,
                mirrored: fields.flag('mirroredImage'),
                offset: Math.min(100, Math.max(0, fields.number('offset_left', 0))),
            },
        };
        gallery.photos.push(photo);
        return ok({
            filename: photoFile(photo),
            imageUrl: `${storagePath(player.ladyId)}/photos/${photoFile(photo)}`,
            show_buy_photo_slots: 'False',
        });
    },
};
