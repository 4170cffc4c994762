// Ladies beyond the town's cast, for a ranking as long as a real server's: `given crowded-rankings` fills the
// rankings with a few thousand of them. They are made from the cast's looks and names, and have ids of their own.

import { cast } from '#features/town/cast.js';

const SIZE = 2400;
const FIRST_ID = 50001;

let made = null;

function makeCrowd() {
    const ladies = cast();
    return Array.from({ length: SIZE }, (_, index) => {
        const model = ladies[index % ladies.length];
        return {
            ...model,
            id: FIRST_ID + index,
            playerId: FIRST_ID + index - 1000,
            name: `${model.name} ${Math.floor(index / ladies.length) + 2}`,
            level: 1 + ((index * 7) % 60),
            club: null,
        };
    });
}

/** The crowd, when the player asked for it. */
export const crowd = (player) => (player.rankings.crowded ? (made ??= makeCrowd()) : []);
