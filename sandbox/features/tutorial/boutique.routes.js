import { withStartingCurrencies } from './boutique.player.js';

export default {};

/** The welcome's end gives the starting currencies to a purse that holds neither, as the guide tells her. */
export function after(route, player, fields) {
    if (route !== 'tutorial/action' || fields.text('action_id', '') !== '56') return;
    if (player.tutorial.current === 200051) withStartingCurrencies(player);
}
