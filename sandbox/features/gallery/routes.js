import { charge, DIAMONDS, found, keyed } from '#sandbox';

const PHOTO_PLANS = [
    { id: 1, slots: 5, credits: 30 },
    { id: 2, slots: 15, credits: 75 },
    { id: 3, slots: 40, credits: 160 },
];

export default {
    'gallery/get/settings': ({ gallery }) => ({
        available_photos: String(gallery.photoSlots - gallery.photos.length),
        total_photos: String(gallery.photoSlots),
        photos_count: String(gallery.photos.length),
        slotPlanPictures: keyed(PHOTO_PLANS),
    }),

    'gallery/purchase/photo'(player, fields) {
        const plan = found(
            PHOTO_PLANS.find(({ id }) => id === fields.number('plan_id')),
            'plan',
        );
        charge(player, plan.credits, DIAMONDS);
        player.gallery.photoSlots += plan.slots;
    },
};
