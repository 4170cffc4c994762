import { withStartingCurrencies } from './boutique.player.js';

export default {};

/**
 * The boutique's guide hands the starting currencies out itself, when she confirms its tooltip; the purse gets them
 * with her first dress in the cart, so that no answer shows them in the header before the guide has given them.
 */
export function after(route, player) {
    if (route !== 'mallcart/item/add' || player.tutorial.current !== 200084) return;
    withStartingCurrencies(player);
}
