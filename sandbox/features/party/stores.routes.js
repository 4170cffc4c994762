import { charge, ok } from '#sandbox';
import {
    addToCart, BRIDESMAIDS_PAGE, cartOf, checkout, describeCart, discountOf, offered, PAGE, pageOf,
    removeFromCart, stepOfCart,
} from './stores.js';

const clothesPage = (key) => (player, fields) => {
    const records = offered(player, key);
    return ok({ clothes: { count: String(records.length), items: pageOf(records, fields.number('page', 1), PAGE) } });
};

export default {
    'party/planning/ladyoutfit/get/clothes': clothesPage('ladyoutfit'),
    'party/planning/fianceoutfit/get/clothes': clothesPage('fianceoutfit'),
    'party/planning/hiredecoration/get/items'(player, fields) {
        const records = offered(player, 'hiredecorations');
        return ok({ count: String(records.length), items: pageOf(records, fields.number('page', 1), PAGE) });
    },

    'party/planning/step/get/cart': (player, fields) => ok(describeCart(player, fields.text('step'))),
    'party/planning/ladyoutfit/add/item': (player, fields) => addToCart(player, 'ladyoutfit', fields),
    'party/planning/fianceoutfit/add/item': (player, fields) => addToCart(player, 'fianceoutfit', fields),
    'party/planning/hiredecoration/add/item': (player, fields) => addToCart(player, 'hiredecorations', fields),
    'party/planning/bridesmaids/add/item': (player, fields) => addToCart(player, 'bridesmaids', fields),
    'party/planning/remove/item': removeFromCart,
    'party/planning/empty/cart'(player, fields) {
        const [key] = stepOfCart(fields.text('cart'));
        cartOf(player, key).length = 0;
    },

    'party/planning/ladyoutfit/checkout': (player) => ok(checkout(player, 'ladyoutfit', discountOf(player, 'ladyoutfit'), charge)),
    'party/planning/fianceoutfit/checkout': (player) =>
        ok(checkout(player, 'fianceoutfit', discountOf(player, 'fianceoutfit'), charge)),
    'party/planning/hiredecoration/checkout': (player) =>
        ok(checkout(player, 'hiredecorations', discountOf(player, 'hiredecorations'), charge)),
    'party/planning/bridesmaids/checkout': (player) => ok(checkout(player, 'bridesmaids', 20, charge)),
};

/** The bridesmaid store's task ("task_id" "4"), with its clothes page by page. The wedding tasks' route answers it. */
export function describeBridesmaidStore(player, fields) {
    const records = offered(player, 'bridesmaids');
    return ok({
        cartType: '4',
        discount: '20',
        clothes: { count: String(records.length), items: pageOf(records, fields.number('page', 1), BRIDESMAIDS_PAGE) },
    });
}
