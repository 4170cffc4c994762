import { ok } from '#sandbox';
import { addWish, catalogue, describeWishList, removeWish } from './wishes.js';

export default {
    'party/planning/gifts/get/gifts': (player) => ok({ gifts: { gifts: catalogue(player) } }),
    'party/planning/gifts/get/wishlist': (player) => ok(describeWishList(player)),
    'party/planning/gifts/add/gift': (player, fields) =>
        ok({ status: addWish(player, fields.text('gift_id'), fields.number('color')) }),
    'party/planning/gifts/remove/gift': (player, fields) => removeWish(player, fields.text('gift_id'), fields.number('color')),
};
