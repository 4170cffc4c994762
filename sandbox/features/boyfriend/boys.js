import { findItem, randomLook } from '#art/figures/index.js';
import { describe, newWearer } from '#features/avatar/catalogue.js';
import { keyed } from '#sandbox';

export const [CANT_ENGAGE, CAN_ENGAGE, ENGAGED] = [0, 1, 2];

/** What each gift level adds to his stat, and the gift score that it takes. */
export const GIFT_BONUSES = [5, 10, 15];
export const SCORE_PER_GIFT = 10;
export const GIFT_GOAL = SCORE_PER_GIFT * GIFT_BONUSES.length;

/** The last columns are the design of the dress that he gives, and the seed of his look. */
export const BOYS = [
    ['Adrian', 'Architect', 'style', CAN_ENGAGE, 2, 22],
    ['Mateo', 'Chef', 'generosity', CAN_ENGAGE, 5, 27],
    ['Felix', 'Pianist', 'creativity', CANT_ENGAGE, 8, 10],
    ['Rafael', 'Pilot', 'devotion', CAN_ENGAGE, 3, 26],
    ['Theo', 'Photographer', 'beauty', CANT_ENGAGE, 6, 20],
    ['Lucas', 'Vet', 'loyalty', CANT_ENGAGE, 7, 29],
].map(([name, job, stat, status, dress, seed], index) => ({ id: index + 1, name, job, stat, status, dress, seed }));

export const lookOfBoy = (boy) => randomLook('boy', boy.seed);

/** How things stand between the lady and a boyfriend. One that came with her preset has been hers for a while. */
export function relationshipOf(boyfriend) {
    boyfriend.relationship ??= { boyId: 1, happiness: 70, giftScore: GIFT_GOAL, readyAt: {}, since: null };
    return boyfriend.relationship;
}

export const boyOf = (boyfriend) => BOYS[relationshipOf(boyfriend).boyId - 1];

export const newBoyfriend = (boy, relationship) =>
    newWearer(lookOfBoy(boy), {
        name: boy.name,
        status: boy.status,
        relationship: { boyId: boy.id, happiness: 40, giftScore: 0, readyAt: {}, since: null, ...relationship },
    });

export const giftLevelOf = (giftScore) => Math.floor(giftScore / SCORE_PER_GIFT);

/** The clothes of each gift level. */
export const giftsOf = ({ id, dress }) =>
    [[['earrings', 1 + (id % 2)]], [['shoes', 1 + (id % 3)], ['bag', 1 + (id % 3)]], [['dress', dress]]].map((level) =>
        level.map(([category, num]) => findItem('lady', category, num)),
    );

export const describeRewards = (boy) =>
    keyed(
        giftsOf(boy).map((items, level) => ({
            id: String(level + 1),
            popularity_stats: { amount: String(GIFT_BONUSES[level]), bonus_type: boy.stat },
            items: items.map((item) => describe(item)),
        })),
    );
