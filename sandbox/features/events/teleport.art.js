// The teleport event's pictures: the machine on its stage, its two rings and flash, the zone's stage and the five
// looks of a zone's squares.

import { ellipse, glow, stroke, translucent } from '#art/figures/drawing/svg.js';
import * as kit from '#art/scenes/index.js';

const BACKDROP = [1024, 1792];
const MOOD = kit.moodOf('night');

/** Half of a glowing ring seen from the side: `part` 'back' is its far half, 'front' the near one. */
function ring([width, height], part) {
    const [cx, cy, rx, ry] = [width / 2, height / 2, width / 2 - 24, height / 2 - 28];
    const sweep = part === 'back' ? 1 : 0;
    const arc = `M${cx - rx} ${cy}A${rx} ${ry} 0 0 ${sweep} ${cx + rx} ${cy}`;
    return kit.scenePicture([width, height], 1,
        glow([cx, cy], rx, ry, MOOD.light, part === 'back' ? 0.35 : 0.2),
        stroke(arc, kit.rim('gold'), 22),
        stroke(arc, '#FFD36B', 14),
        stroke(arc, '#FFFFFF', 4, 0.8),
        part === 'front' && kit.glints([24, cy, width - 48, ry], 5, '#FFFFFF', 3, 14));
}

const cell = (...content) => kit.iconPicture(160, ...content);

export const teleportPictures = {
    'machine': () => kit.scenePicture(BACKDROP, 0.5,
        kit.stage({ mood: 'night', beams: 4, curtains: false, lights: true, platform: true })),
    'zone': () => kit.scenePicture(BACKDROP, 0.5, kit.stage({ mood: 'gala', runway: true, platform: false })),
    'ring-back': () => ring([600, 200], 'back'),
    'ring-front': () => ring([600, 200], 'front'),
    'flash': () => kit.scenePicture([520, 760], 1,
        glow([260, 380], 230, 360, '#FFFFFF', 0.85),
        ellipse([260, 380], 120, 300, '#FFFFFF', 0.5),
        kit.glints([40, 60, 440, 640], 14, MOOD.sparkle, 5, 22)),
    'cell-0': () => cell(kit.tile({ mood: 'gala', state: 'open', mark: 'star' })),
    'cell-1': () => cell(kit.tile({ mood: 'gala', state: 'open', mark: 'glint' }), kit.glints([-110, -110, 220, 220], 6, '#FFE9A8', 2, 16)),
    'cell-2': () => cell(kit.tile({ mood: 'gala', state: 'won', mark: 'heart' })),
    'cell-3': () => cell(kit.tile({ mood: 'gala', state: 'locked', mark: 'glint' })),
    'cell-4': () => cell(translucent(0.55, kit.tile({ mood: 'gala', state: 'locked', mark: 'star' }))),
};
