// Writes the small rooms of the client's floor picker: node sandbox/art/furniture/vignettes.js

import { mkdirSync, writeFileSync } from 'node:fs';
import { paletteColor } from '../figures/drawing/palettes.js';
import { fill, glow, svgDocument } from '../figures/drawing/svg.js';
import { furnitureNamed } from './catalogue.js';
import { at, blend, CREAM, slab } from './materials.js';

const FOLDER = new URL('../../../assets/Art/Apartment/', import.meta.url);
const SCALE = 0.46;
const HEIGHT = 400;
const WOOD = ['#c3a084', '#e2c6a8'];

const piece = (name, color, x, y = 356) => at(x, y, furnitureNamed(name).draw(paletteColor('clothes', color)));

function write(name, width, wall, floor, ...pieces) {
    const band = (top, height, paint) => fill(slab(0, top, width, height), paint);
    const room = [band(0, 300, blend(wall)), glow([0, 170], 300, 170, CREAM, 0.4), band(286, 14, CREAM)];
    const svg = svgDocument([-width / 2, 0, width, HEIGHT], SCALE, room, band(300, 100, blend(floor)), pieces);
    writeFileSync(new URL(`${name}.svg`, FOLDER), `${svg}\n`);
}

mkdirSync(FOLDER, { recursive: true });
write(
    'Garden',
    1190,
    ['#8fbfe6', '#fde4d4'],
    ['#9cc583', '#6c9c5a'],
    piece('Garden Bench', 1, -330),
    piece('Tiered Fountain', 65, 0),
    piece('Balloon Bouquet', 33, 400),
);
write(
    'Salon',
    574,
    ['#efb9c2', '#fcd9d6'],
    WOOD,
    piece('Evening Hills', 69, 130, 150),
    piece('Pleated Floor Lamp', 65, -210, 390),
    piece('Shell Sofa', 5, 50),
);
write(
    'Bedroom',
    574,
    ['#9a8cbd', '#c3b8dc'],
    ['#d9d3e2', '#f7f1ee'],
    piece('Mirrored Armoire', 65, 150, 380),
    piece('Nightstand', 65, -30),
    piece('Petal Chair', 69, -170, 380),
);
write('Studio', 574, ['#86abc4', '#bcd3e0'], WOOD, piece('Upright Piano', 65, -90), piece('Dress Form', 76, 170, 370));
write(
    'Bath',
    574,
    ['#0b4f4b', '#2a7d74'],
    ['#d9d3e2', '#f7f1ee'],
    piece('Standing Mirror', 65, 180, 346),
    piece('Slipper Bath', 64, -70, 370),
);
