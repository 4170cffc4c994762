import { findItem, itemsOf } from './catalogue/items.js';
import { seeded } from './drawing/geometry.js';

const piece = (category, num, color) => ({ category, num, color });

const PLAIN_PIECES = {
    lady: [
        piece('body', 2),
        piece('nose', 1),
        piece('eyes', 1, 2),
        piece('lips', 2, 2),
        piece('eyebrows', 1, 14),
        piece('eyelashes', 1, 1),
        piece('hair', 4, 14),
    ],
    boy: [
        piece('body', 3),
        piece('nose', 1),
        piece('eyes', 1, 1),
        piece('lips', 2, 9),
        piece('eyebrows', 1, 14),
        piece('hair', 1, 14),
    ],
    pet: [piece('body', 1, 47)],
};

/** A figure with every feature that it cannot do without, and no clothes. */
export const plainLook = (figure) => ({ figure, pieces: PLAIN_PIECES[figure] });

/** The look with these pieces in place of any of the same category. */
export function wearing(look, ...pieces) {
    const kept = look.pieces.filter((old) => !pieces.some(({ category }) => category === old.category));
    return { ...look, pieces: [...kept, ...pieces] };
}

/** Picks pieces for one figure. Where an item comes in a colour that is already worn, it takes that one. */
function stylist(figure, seed) {
    const random = seeded(seed);
    const pick = (list) => list[Math.floor(random() * list.length)];
    const worn = [];
    const choose = (category, { colors = Infinity, nums } = {}) => {
        const item = nums ? findItem(figure, category, pick(nums)) : pick(itemsOf(figure, category));
        const matching =
            item.kind === 'wear' && category !== 'shirt' && item.colors.find((color) => worn.includes(color));
        const color = matching || pick(item.colors.slice(0, colors));
        if (item.kind === 'wear') worn.push(color);
        return piece(category, item.num, color);
    };
    return {
        pick,
        choose,
        chance: (odds) => random() < odds,
        maybe: (odds, ...choice) => random() < odds && choose(...choice),
    };
}

function face({ choose }, hairColors) {
    const body = choose('body');
    const hair = choose('hair', { colors: body.num > 4 ? 2 : hairColors });
    const eyes = choose('eyes', { colors: body.num > 4 ? 2 : 6 });
    return [
        body,
        hair,
        eyes,
        choose('nose'),
        choose('lips', { colors: body.num > 4 ? 5 : 9 }),
        { ...choose('eyebrows'), color: hair.color },
    ];
}

// What fits under a coat, and what goes with a dress.
const SLIM_BOTTOMS = [['pants'], ['skirt', { nums: [2, 5] }]];
const SLIM_TOPS = [1, 2, 3, 5, 6, 7, 12];
const EVENING_SHOES = [1, 2, 3, 7];

const RECIPES = {
    lady(style) {
        const { choose, maybe, chance, pick } = style;
        const inDress = chance(0.55);
        const withCoat = () => [choose(...pick(SLIM_BOTTOMS)), choose('shirt', { nums: SLIM_TOPS }), choose('coat')];
        const separates = () => (chance(0.35) ? withCoat() : [choose(pick(['skirt', 'pants'])), choose('shirt')]);
        return [
            ...face(style, 9),
            choose('eyelashes', { colors: 1 }),
            choose('eyeshadow', { colors: 5 }),
            maybe(0.15, 'freckles'),
            ...(inDress ? [choose('dress')] : separates()),
            choose('shoes', inDress ? { nums: EVENING_SHOES } : {}),
            maybe(0.55, 'bag'),
            maybe(0.6, 'earrings'),
            maybe(0.5, 'necklace'),
            maybe(0.3, 'bracelet'),
            maybe(0.08, 'sunglasses'),
            maybe(0.25, inDress ? 'coronet' : 'hat'),
        ];
    },
    boy(style) {
        const { choose, maybe, chance } = style;
        const features = face(style, 7);
        const beard = maybe(0.45, 'beard', { nums: [1, 1, 2, 3] });
        const suit = choose('pants', { nums: [1] });
        const outfit = chance(0.4)
            ? [
                  suit,
                  { ...suit, category: 'coat' },
                  choose('shirt', { nums: [1], colors: 2 }),
                  choose('tie'),
                  choose('shoes', { nums: [1] }),
              ]
            : [
                  choose('pants', { nums: [2, 3] }),
                  choose('shirt', { nums: [2, 3, 4, 5, 6] }),
                  maybe(0.4, 'coat', { nums: [2, 3] }),
                  choose('shoes'),
              ];
        return [
            ...features,
            beard && { ...beard, color: features[1].color },
            ...outfit,
            maybe(0.15, 'glasses'),
            maybe(0.4, 'bracelet'),
        ];
    },
    pet: ({ choose, maybe, pick }) => [
        choose('body'),
        choose(pick(['leash', 'accessory'])),
        maybe(0.7, pick(['hat', 'ribbon', 'glasses'])),
        maybe(0.5, pick(['shirt', 'skirt'])),
    ],
};

/** A well-dressed figure that is always the same for the same whole number. */
export const randomLook = (figure, seed) => ({
    figure,
    pieces: RECIPES[figure](stylist(figure, seed)).filter(Boolean),
});
