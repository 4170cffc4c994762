/** The bits of an item's `covers`: which of the client's underwear pictures it replaces. */
export const COVERS = { top: 1, bottom: 2, both: 3 };

/** The numbers from 1 to `count`: a whole palette. */
export const firstColors = (count) => Array.from({ length: count }, (_, index) => index + 1);

/**
 * Numbers the designs of one category from 1 and completes them into items. A design's own members
 * override the category's, and its `draw` is one drawing or a list of them, one for each of `indexes`.
 * New designs go at the end of their list, since players own items by number.
 */
export function category(common, designs) {
    return designs.map((design, index) => {
        const {
            draw,
            variant = '-c$color',
            ...item
        } = { colors: [], sizes: 1, covers: 0, hides: 0, ...common, ...design };
        const layer = item.indexes.length > 1 ? '-l$layer' : '';
        const template = `${item.figure}/${item.category}/${item.category}-$num${variant}${layer}.png`;
        return { ...item, num: index + 1, template, layers: [draw].flat() };
    });
}

/** Makes the clothes categories of one figure, whose designs are rows of [name, colours, drawing, exceptions]. */
export const wardrobeOf = (figure, body) => (name, type, indexes, common, rows) =>
    category(
        { figure, kind: 'wear', category: name, type, indexes, palette: 'clothes', ...common },
        rows.map(([title, colors, drawings, exceptions]) => ({
            name: title,
            colors,
            draw: [drawings].flat().map(
                (draw) =>
                    ({ color, absent }) =>
                        draw(Object.assign(Object.create(body), { absent }), color),
            ),
            ...exceptions,
        })),
    );
