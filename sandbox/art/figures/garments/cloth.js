// A garment is a list of pieces, and a piece is a function (body, fabric) => markup.
// A fabric is { color, print, sheen }, where sheen runs from 0 for wool to 1 for satin.

import { forearmOutlines } from '../body/silhouette.js';
import { darker, lightness, lit } from '../drawing/color.js';
import { brush, curve } from '../drawing/geometry.js';
import { blurred, clipped, fill, join, modelled, stroke, without } from '../drawing/svg.js';

/** Pale cloth takes less shade than deep cloth before it looks soiled. */
export const shadeOf = (color) => darker(color, 0.8 - lightness(color) * 0.46);

/**
 * Cloth cut to one or more outlines. `shadows` and `lights` are soft shapes that model it,
 * `creases` are lines where it folds sharply, and `details` is markup that stays within it.
 */
export function cloth(
    outlines,
    { color, print, sheen = 0.2 },
    { shadows = [], lights = [], creases = [], details } = {},
) {
    const all = [outlines].flat();
    const shade = shadeOf(color);
    return join(
        all.map((d) => stroke(d, darker(shade, 0.35), 1.2, 0.9)),
        modelled(
            { shade, depth: 5, strength: 0.8 },
            all.map((d) => [fill(d, color), print && fill(d, print(color))]),
        ),
        clipped(
            all,
            blurred(
                4.6 - sheen * 1.4,
                shadows.map((d) => fill(d, shade, 0.45 + sheen * 0.25)),
                lights.map((d) => fill(d, lit(color), 0.12 + sheen * 0.38)),
            ),
            creases.map((line) => fill(brush(line, 1.4), shade, 0.42)),
            details,
        ),
    );
}

export const seam = (line, { color }) => stroke(curve(line), shadeOf(color), 0.7, 0.65);
export const stitches = (line, color) => stroke(curve(line), color, 0.6, 0.8, '1.8 1.6');

/** Sews pieces into a drawing that takes the body and the colour. */
export const garment =
    (fabric, ...pieces) =>
    (body, color) =>
        join(pieces.map((piece) => piece(body, { color, ...fabric })));

/** Cuts a piece from another fabric, which `choose` makes from the garment's colour. */
const cutFrom = (choose, piece) => (body, fabric) => piece(body, choose(fabric.color));

export const inColor = (color, piece) => cutFrom(() => ({ color, sheen: 0.4 }), piece);
export const inDeeperTone = (piece) => cutFrom((color) => ({ color: darker(color, 0.35), sheen: 0.8 }), piece);

/** Leaves the arms uncovered. They belong to the body's layer, so the cloth in front of it is cut away. */
export const behindArms = (body, ...content) => (body.absent ? join(content) : without(forearmOutlines(body), content));
