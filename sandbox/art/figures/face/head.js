// Faces are drawn in head units: the origin lies between the eyes, the crown at y = -60 and the chin near y = 58.

import { brush, points, shape, symmetric } from '../drawing/geometry.js';
import { clipped, fill, glow, join, mirrored, modelled, placed, stroke } from '../drawing/svg.js';

const LADY_FACE = shape(symmetric(points('0,-60 28,-51 41,-26 41.5,0 38.5,20 30,37.5 17,50.5 7,56.3 0,57.3')));
const BOY_FACE = shape(symmetric(points('0,-60 28,-52 41,-28 41.5,0 38.5,21 33,39 20,52.5 9,59.5 0,60.3')));
const EAR = shape(points('39,0 43.5,-4.5 47,-1 46.5,9 43,18 39.5,21 37,17'));

export const faceOutline = (body) => (body.feminine ? LADY_FACE : BOY_FACE);

export function drawHead(body, skin) {
    const face = faceOutline(body);
    return join(
        mirrored(
            stroke(EAR, skin.line, 1.2, 0.8),
            fill(EAR, skin.base),
            glow([42, 8], 5, 12, skin.shade, 0.8),
            fill(brush(points('42,1 44.5,-1 44.8,6 42,14'), 1.2), skin.line, 0.5),
        ),
        stroke(face, skin.line, 1.2, 0.8),
        modelled({ shade: skin.shade, depth: 4.5, strength: 0.8 }, fill(face, skin.base)),
        clipped(
            face,
            glow([-3, -27], 26, 17, skin.light, 0.7),
            glow([-1, 50], 8, 5, skin.light, 0.7),
            mirrored(
                glow([17, -4], 16, 9, skin.shade, 0.42),
                glow([25, 19], 15, 11, skin.blush, body.feminine ? 0.45 : 0.18),
                glow([22, 11], 12, 5.5, skin.light, 0.6),
                placed([32, 28], { angle: -52 }, glow([0, 0], 17, 6, skin.shade, 0.3)),
            ),
        ),
    );
}
