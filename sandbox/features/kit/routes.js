import { flatPath, ITEMS, randomLook, thumbnailPath } from '#art/figures/index.js';
import { ok } from '#sandbox';

const PAGE_SIZE = 40;

const clothes = ITEMS.filter(({ figure, kind }) => figure === 'lady' && kind === 'wear');
const filters = [clothes, clothes.filter(({ category }) => category === 'dress'), []];

const describe = (item, index) => ({
    id: index + 1,
    type: 'clothes',
    html_image: item.template,
    html_indexes: item.indexes.map(String),
    thumb: thumbnailPath(item, item.colors[0]),
    color: item.colors[0],
    fashion_points: (index % 5) * 45,
    numAll: index % 7 === 2 ? 3 : 1,
});

// The game never asks for this: it feeds the driver's showcase of the kit.
export const beforeSignIn = {
    'showcase/get/items'(player, fields) {
        const items = filters[fields.number('filter')].map(describe);
        const end = fields.number('page') * PAGE_SIZE;
        const look = randomLook('lady', 7);
        return ok({
            items: items.slice(end - PAGE_SIZE, end),
            hasMore: end < items.length,
            portrait: flatPath(look, 'head'),
            photo: flatPath(look, 'full'),
        });
    },
};
