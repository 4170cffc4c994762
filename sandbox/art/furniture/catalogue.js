import * as backgrounds from './backgrounds.js';
import * as cabinets from './cabinets.js';
import * as fittings from './fittings.js';
import * as ornaments from './ornaments.js';
import * as seating from './seating.js';

/** The server's numbers for the categories of furniture. */
export const TYPE = {
    accessories: 1,
    electronics: 2,
    bathroom: 3,
    beds: 4,
    rugs: 5,
    chairs: 6,
    paintings: 7,
    decorations: 8,
    floors: 9,
    garden: 10,
    lamps: 11,
    mirrors: 12,
    pets: 13,
    dishes: 14,
    sofas: 15,
    tables: 16,
    wallpapers: 17,
    cabinets: 18,
    windows: 19,
    doors: 20,
    hobby: 21,
    views: 22,
    cars: 23,
    curtains: 24,
    party: 25,
};

// Numbers of the clothes palette.
const VELVETS = [69, 5, 42, 79, 65, 46];
const PAINTS = [65, 64, 77, 5, 51];
const STONES = [1, 64, 41];
const SHADES = [65, 33, 79];
const BLOOMS = [69, 49, 65, 79];
const SKIES = [79, 20, 69];
const WALLS = [64, 77, 79, 5, 65];
const WOODS = [75, 28, 65];
const { width, height, floorTop } = backgrounds.ROOM;
const [FLOOR, WALL, VIEW] = [
    [width, height - floorTop],
    [width, floorTop],
    [width, height],
];

// Name, drawing, size in room units and colours. Add at the end of a category: players own items by number.
const DESIGNS = {
    sofas: [
        ['Shell Sofa', seating.shellSofa, [440, 206], VELVETS],
        ['Chesterfield', seating.chesterfield, [460, 190], [5, ...VELVETS.filter((color) => color !== 5)]],
        ['Chaise Longue', seating.chaiseLongue, [390, 196], [79, 69, 5, 46]],
    ],
    chairs: [
        ['Petal Chair', seating.shellChair, [190, 198], VELVETS],
        ['Medallion Chair', seating.medallionChair, [130, 232], VELVETS],
        ['Wing Chair', seating.wingChair, [200, 234], [42, 69, 5, 65]],
        ['Pleated Pouf', seating.pouf, [120, 98], VELVETS],
    ],
    tables: [
        ['Marble Coffee Table', cabinets.coffeeTable, [220, 110], STONES],
        ['Pedestal Table', cabinets.sideTable, [100, 134], STONES],
        ['Console Table', cabinets.consoleTable, [250, 178], PAINTS],
        ['Dressing Table', cabinets.vanity, [250, 302], PAINTS],
        ['Nightstand', ornaments.nightstand, [100, 120], PAINTS],
    ],
    beds: [['Buttoned Bed', seating.bed, [410, 310], VELVETS]],
    cabinets: [
        ['Sunray Sideboard', cabinets.sideboard, [300, 176], [5, 42, 64, 65]],
        ['Mirrored Armoire', cabinets.armoire, [240, 384], PAINTS],
        ['Arched Shelves', cabinets.etagere, [170, 350], [64, 5, 79]],
    ],
    lamps: [
        ['Pleated Floor Lamp', ornaments.floorLamp, [160, 340], SHADES],
        ['Porcelain Lamp', ornaments.tableLamp, [110, 146], [69, 5, 42]],
        ['Crystal Chandelier', ornaments.chandelier, [220, 166], [37, 33, 79]],
        ['Twin Sconce', ornaments.sconce, [110, 98], SHADES],
    ],
    mirrors: [
        ['Sunburst Mirror', ornaments.sunburstMirror, [140, 150], [1, 69, 5]],
        ['Standing Mirror', ornaments.standingMirror, [150, 342], PAINTS],
    ],
    paintings: [
        ['Evening Hills', ornaments.sunsetPainting, [186, 130], [69, 54, 79]],
        ['Couture Sketch', ornaments.gownSketch, [100, 134], [49, 2, 54]],
        ['Botanical Rose', ornaments.botanicalPrint, [100, 134], BLOOMS],
    ],
    decorations: [
        ['Parlour Palm', ornaments.palm, [230, 336], [65, 64, 42]],
        ['Vase of Roses', ornaments.roses, [100, 124], BLOOMS],
        ['Marble Fireplace', cabinets.fireplace, [310, 270], STONES],
    ],
    rugs: [
        ['Rosette Rug', fittings.roundRug, [490, 126], [78, 77, 5, 65]],
        ['Lattice Rug', fittings.borderedRug, [570, 120], [69, 42, 83]],
    ],
    curtains: [['Velvet Drapes', fittings.drapes, [330, 364], VELVETS]],
    windows: [
        ['Arched Window', fittings.archedWindow, [200, 300], [65, 41]],
        ['Picture Window', fittings.pictureWindow, [340, 254], [65, 41]],
    ],
    doors: [['Salon Doors', cabinets.doubleDoor, [226, 374], PAINTS]],
    hobby: [
        ['Upright Piano', cabinets.piano, [310, 236], [65, 2, 64]],
        ['Dress Form', ornaments.dressForm, [150, 308], [76, 77, 46, 65]],
    ],
    bathroom: [['Slipper Bath', cabinets.bathtub, [330, 188], [64, 77, 5]]],
    dishes: [['Tea for One', ornaments.teaSet, [106, 62], [33, 77, 1]]],
    accessories: [
        ['Hat Boxes', ornaments.hatBoxes, [116, 138], [69, 77, 2]],
        ['Bedside Reading', ornaments.bookStack, [60, 70], [5, 42, 46]],
    ],
    electronics: [['Gramophone', ornaments.gramophone, [94, 126], [69, 47, 54]]],
    garden: [
        ['Rose Tree', ornaments.roseTree, [112, 268], BLOOMS],
        ['Garden Bench', seating.gardenBench, [310, 188], [1, 83, 41]],
        ['Tiered Fountain', ornaments.fountain, [276, 226], [65, 37]],
    ],
    party: [['Balloon Bouquet', ornaments.balloons, [126, 314], [33, 79, 77]]],
    floors: [
        ['Oak Boards', backgrounds.planks, FLOOR, WOODS],
        ['Chevron Parquet', backgrounds.chevron, FLOOR, WOODS],
        ['Marble Diamonds', backgrounds.marbleTiles, FLOOR, [37, 41, 64]],
        ['Striped Lawn', backgrounds.lawn, FLOOR, [27, 34]],
    ],
    wallpapers: [
        ['Smooth Plaster', backgrounds.plaster, WALL, [65, 64, 77]],
        ['Gilded Panelling', backgrounds.boiserie, WALL, WALLS],
        ['Candy Stripes', backgrounds.stripes, WALL, [64, 77, 79]],
        ['Golden Fans', backgrounds.fans, WALL, [5, 42, 64]],
        ['Rose Trellis', backgrounds.roseTrellis, WALL, [65, 77, 64]],
    ],
    views: [
        ['City at Dusk', backgrounds.skyline, VIEW, SKIES],
        ['Riviera', backgrounds.seaside, VIEW, [20, 69]],
        ['Blossom Park', backgrounds.park, VIEW, [20, 79]],
    ],
};

const BACKGROUNDS = ['floors', 'wallpapers', 'views'];

/** Every design. `scale` shows its picture at its natural size in a room. */
export const FURNITURE = Object.entries(DESIGNS).flatMap(([category, designs]) =>
    designs.map(([name, draw, size, colors], index) => ({
        id: 9000 + TYPE[category] * 20 + index + 1,
        category,
        type: TYPE[category],
        num: index + 1,
        name,
        colors,
        size,
        draw,
        isBackground: BACKGROUNDS.includes(category),
        scale: BACKGROUNDS.includes(category) ? 1 : 0.5,
    })),
);

export const findFurniture = (id) => FURNITURE.find((item) => item.id === id);
export const furnitureNamed = (name) => FURNITURE.find((item) => item.name === name);
