import { clock, MINUTE } from '#sandbox';
import { fresh as freshSolitaire } from './solitaire.js';

export const fresh = () => ({ solitaire: freshSolitaire() });

/** A table on which one more gift ends the first zone: the seven of the second column fits the open eight. */
const FINALE = {
    columns: {
        column1: [['Clubs', 'K'], ['Hearts', '4']],
        column2: [['Spades', '7']],
        column3: [['Diamonds', 'Q'], ['Clubs', '2'], ['Hearts', 'J']],
    },
    open: [['Hearts', '8']],
    closed: [['Spades', '3'], ['Diamonds', '9'], ['Clubs', '5']],
    gifts: { column1: '3' },
};

export const presets = {
    /** In the first zone, two rewards of three won, and the table dealt so that the last is near. */
    solitaireFinale: (player) => {
        const state = player.solitaire;
        state.zones[0].rewards.forEach((reward, index) => (reward.owned = index < 2));
        state.nextDeal = FINALE;
    },
    /** The free closed card comes back in a minute. */
    solitaireFreeCardSoon: (player) => (player.solitaire.freeCardAt = clock.now() + MINUTE),
    /** The payable zone turns free in a minute. */
    solitaireFreeZoneSoon: (player) => (player.solitaire.zones[1].freeAt = clock.now() + MINUTE),
    /** No packs are left to buy. */
    solitaireNoPacks: (player) => (player.solitaire.packsLeft = 0),
    /** The first zone is completed and the next two are open. */
    solitaireSecondZone: (player) => {
        const [first] = player.solitaire.zones;
        first.completed = true;
        first.rewards.forEach((reward) => (reward.owned = true));
    },
};
