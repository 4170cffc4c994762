// Contact sheets for judging the drawings by eye, and the pictures that ship in the client. Run by tools/draw-figures.

import { mkdirSync, writeFileSync } from 'node:fs';
import { dirname } from 'node:path';
import sharp from 'sharp';
import { PERSON_CANVAS } from './body/landmarks.js';
import { ITEMS, itemsOf } from './catalogue/items.js';
import { times } from './drawing/geometry.js';
import { placed, svgDocument } from './drawing/svg.js';
import { drawLook, lookSvg } from './flats.js';
import { UNDERWEAR } from './garments/underwear.js';
import { randomLook, wearing } from './looks.js';
import { thumbnailSvg } from './thumbnails.js';
import { MORE_SAMPLES, SAMPLES } from '../scenes/samples.js';

const USAGE = `usage: tools/draw-figures [SHEET] [SEED]

Draws a contact sheet into build/figures/SHEET.png:
  cast         twelve ladies, four boyfriends and the pets, dressed at random (the default)
  faces        portraits
  thumbnails   every item as the shops show it
  scenes       a sample of each kind of picture that art/scenes draws: stages, prizes, cards, rooms
  CATEGORY     a lady in each item of a category, such as dress or coat
With "underwear" it rewrites the client's pictures in assets/Censorship/ instead, and with "guide" the portrait of
the tutorial's guide.`;

const looks = (figure, count, seed) => times(count, (i) => randomLook(figure, seed * 100 + i));

/** The three kinds of pet, one above the other in a person's cell. */
function petsSvg(seed) {
    const pets = itemsOf('pet', 'body').map(({ num, colors }, i) => {
        const look = wearing(randomLook('pet', seed * 10 + i), {
            category: 'body',
            num,
            color: colors[seed % colors.length],
        });
        return placed([86, i * 338], { scale: 0.66 }, drawLook(look));
    });
    return svgDocument(PERSON_CANVAS, 1, pets);
}

const SHEETS = {
    cast: (seed) => ({
        cell: [360, 720],
        columns: 6,
        pictures: [
            ...[...looks('lady', 12, seed), ...looks('boy', 4, seed)].map((look) => lookSvg(look)),
            petsSvg(seed),
            petsSvg(seed + 1),
        ],
    }),
    faces: (seed) => ({
        cell: [320, 320],
        columns: 6,
        pictures: [...looks('lady', 18, seed), ...looks('boy', 6, seed)].map((look) => lookSvg(look, 'head')),
    }),
    scenes: () => ({
        cell: [240, 320],
        columns: 8,
        fit: 'contain',
        pictures: [...Object.values(SAMPLES), ...MORE_SAMPLES].map((draw) => draw()),
    }),
    thumbnails: () => ({
        cell: [128, 128],
        columns: 18,
        pictures: ITEMS.map((item) => thumbnailSvg(item.figure, item.category, item.num, item.colors[0])),
    }),
};

function categorySheet(category, seed) {
    const replaced = {
        dress: ['shirt', 'skirt', 'pants', 'coat'],
        skirt: ['dress', 'pants', 'coat'],
        pants: ['dress', 'skirt', 'coat'],
    };
    const clashes = replaced[category] ?? ['dress', 'coat'];
    const pictures = itemsOf('lady', category).map(({ num }) => {
        const { pieces } = randomLook('lady', seed * 100 + num);
        const separates =
            category === 'dress'
                ? []
                : [
                      { category: 'shirt', num: 1 },
                      { category: category === 'skirt' ? 'skirt' : 'pants', num: 1 },
                  ];
        const base = wearing(
            { figure: 'lady', pieces: separates },
            ...pieces.filter((piece) => !clashes.includes(piece.category)),
        );
        return lookSvg(wearing(base, { category, num }));
    });
    return { cell: [360, 720], columns: Math.min(6, pictures.length), pictures };
}

async function writeSheet(file, { cell: [width, height], columns, pictures, fit = 'cover' }) {
    const background = '#efe3ec';
    const cells = await Promise.all(
        pictures.map(async (svg, i) => ({
            input: await sharp(Buffer.from(await svg))
                .resize(width, height, { fit, background })
                .png()
                .toBuffer(),
            left: (i % columns) * width,
            top: Math.floor(i / columns) * height,
        })),
    );
    const create = {
        width: width * columns,
        height: height * Math.ceil(cells.length / columns),
        channels: 3,
        background,
    };
    mkdirSync(dirname(file), { recursive: true });
    await sharp({ create }).composite(cells).toFile(file);
    console.log(file);
}

function writeUnderwear() {
    mkdirSync('assets/Censorship/Censorship', { recursive: true });
    for (const [name, draw] of Object.entries(UNDERWEAR)) {
        writeFileSync(`assets/Censorship/Censorship/${name}.svg`, `${svgDocument(PERSON_CANVAS, 1, draw())}\n`);
    }
}

/** Kept as a bitmap: her markup, hair by hair, is a megabyte. */
async function writeGuide() {
    const portrait = Buffer.from(lookSvg(randomLook('lady', 3), 'head'));
    await sharp(portrait, { density: 144 }).resize(384).toFile('assets/Art/Tutorial/Guide.png');
}

const [name = 'cast', seed = 1] = process.argv.slice(2);
if (name === 'underwear') {
    writeUnderwear();
} else if (name === 'guide') {
    await writeGuide();
} else if (Object.hasOwn(SHEETS, name) || itemsOf('lady', name).length > 0) {
    await writeSheet(`build/figures/${name}.png`, SHEETS[name]?.(Number(seed)) ?? categorySheet(name, Number(seed)));
} else {
    console.error(USAGE);
    process.exitCode = 2;
}
