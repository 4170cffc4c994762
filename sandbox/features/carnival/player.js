import { KINDS } from './machine.js';
import { noComponents } from './components.js';
import { noCollections } from './cards.js';

export const fresh = () => ({
    machine: { game: null, jokers: 0, superJokers: 0, components: noComponents(), boosters: [] },
    luckyCards: { collections: noCollections(), picks: 0 },
});

/** The veteran has played: a game half way, jokers, and components in every shop. */
export function veteran() {
    const components = noComponents();
    for (const kind of Object.values(KINDS)) {
        components[kind] = { component_1: 6, component_2: 4, component_3: 9, component_4: 2, component_5: 12 };
    }
    return { machine: { game: null, jokers: 2, superJokers: 1, components, boosters: [] } };
}
