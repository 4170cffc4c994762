import { findItem } from '#art/figures/index.js';
import { concreteIdOf } from '#features/avatar/catalogue.js';

const SLOTS = 8;

/** Outfits from rows of a name and the designs by category, each in its first colour. */
const rackOf = (figure, ...rows) => ({
    slots: SLOTS,
    outfits: rows.map(([name, designs], index) => ({
        id: index + 1,
        name,
        clothes: Object.entries(designs).map(([category, num]) => ({
            id: concreteIdOf(findItem(figure, category, num)),
            offset: 0,
        })),
    })),
});

export const fresh = () => ({ outfits: { lady: rackOf('lady'), boyfriend: rackOf('boy') } });

export const veteran = () => ({
    outfits: {
        lady: rackOf(
            'lady',
            ['Garden party', { dress: 1, shoes: 1, hat: 1, bag: 1 }],
            ['City weekend', { shirt: 3, pants: 1, coat: 1, shoes: 4, sunglasses: 1 }],
            ['Opening night', { dress: 7, shoes: 3, necklace: 1, earrings: 1 }],
            ['Beach', { bathing: 1, sunglasses: 3, hat: 3 }],
        ),
        boyfriend: rackOf('boy', ['Sunday stroll', { shirt: 3, pants: 3, shoes: 3 }]),
    },
});
