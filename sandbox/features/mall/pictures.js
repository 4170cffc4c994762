import { fill, glow, linear, placed } from '#art/figures/drawing/svg.js';
import { drawLook, randomLook, svgDocument } from '#art/figures/index.js';
import { roomDrawing } from '#art/furniture/index.js';
import { SALON } from '#features/apartment/interiors.js';
import { COLLECTIONS } from './collections.js';
import { BOY, FURNISHINGS } from './stock.js';

const [WIDTH, HEIGHT] = [720, 200];
const GROUNDS = [['#3D1252', '#E0559F'], ['#1C2A5E', '#56A7D8'], ['#4A1140', '#F29A6B'], ['#123F46', '#58C4A6']];

/** Three models on the right of a card, whose left side takes its name. */
function banner(store, seed) {
    if (store === FURNISHINGS) return roomDrawing({ placements: SALON }, 0.75);
    const [dark, bright] = GROUNDS[seed % GROUNDS.length];
    const look = (index) => randomLook(store === BOY ? 'boy' : 'lady', seed * 3 + index);
    const model = (x, scale, index) => placed([x - 256 * scale, 70 - 135 * scale], { scale }, drawLook(look(index)));
    return svgDocument(
        [0, 0, WIDTH, HEIGHT],
        1.5,
        fill(`M0 0H${WIDTH}V${HEIGHT}H0Z`, linear([[0, dark], [1, bright]], [0, 0, 1, 0])),
        glow([550, 90], 240, 170, '#FFE9C2', 0.7),
        model(455, 0.42, 0),
        model(645, 0.42, 1),
        model(550, 0.54, 2),
    );
}

export default {
    'img/mobile/thumbs/mall/{store}': ({ store }) => banner(Number(store), 4),
    'img/mobile/stores/mall/{id}-thumb'({ id }) {
        const collection = COLLECTIONS.find((each) => each.id === Number(id));
        return collection && banner(collection.store, collection.id);
    },
};
