import { KINDS, newGame } from './machine.js';
import { noComponents } from './components.js';
import { DECKS, noCollections } from './cards.js';

export const fresh = () => ({
    machine: { game: null, jokers: 0, superJokers: 0, components: noComponents(), boosters: [] },
    luckyCards: { collections: noCollections(), picks: 0, freePeriods: {} },
});

/** The veteran has played: a game half way, jokers, and components in every shop. */
export function veteran() {
    const components = noComponents();
    for (const kind of Object.values(KINDS)) {
        components[kind] = { component_1: 6, component_2: 4, component_3: 9, component_4: 2, component_5: 12 };
    }
    return { machine: { game: null, jokers: 2, superJokers: 1, components, boosters: [] } };
}

/** A game one cell short of its first row, whose next spin shows that cell's number. */
function nearLine(player) {
    const game = newGame();
    const last = game.grid[4];
    for (const index of [0, 1, 2, 3]) game.grid[index] = 0;
    game.nextSpin = [0, 0, 0, 0, last].map((value, column) => value || game.grid[column + 5]);
    player.machine.game = game;
}

/** The first deck's collection lacks one item, which the next pick brings. */
function oneMissing(player) {
    const [deck] = DECKS;
    player.luckyCards.collections[deck.id].owned = deck.items.map(({ total }, i) => (i === 0 ? total - 1 : total));
    player.luckyCards.picks = 0;
}

export const presets = { 'machine-line': nearLine, 'lucky-one-missing': oneMissing };
