// Furnished rooms, for the veteran and for the ladies that she visits.

import { FOOT, furnitureNamed, ROOM, TYPE } from '#art/furniture/index.js';

/** Places an item by the point that it stands on, at a multiple of its natural size. */
function stand([name, color, x = 0, y = 0, size = 1, flipped = 0]) {
    const item = furnitureNamed(name);
    if (item.isBackground) return { item, color, x: 0, y: item.type === TYPE.floors ? ROOM.floorTop : 0, scale: 1 };
    const [width, height] = item.size.map((side) => side * size);
    const corner = { x: Math.round(x - width / 2), y: Math.round(y + FOOT * size - height) };
    return { item, color, ...corner, scale: item.scale * size, flipped };
}

const interior = (...pieces) => pieces.map(stand);

export const SALON = interior(
    ['Gilded Panelling', 64],
    ['Chevron Parquet', 75],
    ['Arched Window', 65, 402, 356],
    ['Arched Window', 65, 938, 356],
    ['Velvet Drapes', 65, 402, 426, 1.06],
    ['Velvet Drapes', 65, 938, 426, 1.06],
    ['Evening Hills', 69, 670, 286, 0.95],
    ['Crystal Chandelier', 33, 670, 152],
    ['Sunburst Mirror', 1, 134, 214],
    ['Marble Fireplace', 1, 134, 442, 0.9],
    ['Arched Shelves', 5, 1222, 446],
    ['Rosette Rug', 78, 670, 622, 1.4],
    ['Pleated Floor Lamp', 65, 450, 486],
    ['Shell Sofa', 5, 670, 510],
    ['Parlour Palm', 65, 1104, 476],
    ['Pedestal Table', 1, 900, 512],
    ['Gramophone', 69, 900, 408],
    ['Petal Chair', 69, 310, 584],
    ['Marble Coffee Table', 1, 670, 592],
    ['Vase of Roses', 69, 636, 522, 0.8],
    ['Tea for One', 33, 708, 530, 0.75],
    ['Pleated Pouf', 69, 1010, 598],
    ['Hat Boxes', 69, 1264, 580],
);

export const BEDROOM = interior(
    ['Gilded Panelling', 79],
    ['Marble Diamonds', 37],
    ['Arched Window', 65, 1070, 356],
    ['Velvet Drapes', 69, 1070, 426, 1.06],
    ['Couture Sketch', 49, 402, 226],
    ['Crystal Chandelier', 37, 670, 152],
    ['Mirrored Armoire', 65, 140, 448],
    ['Lattice Rug', 69, 670, 612, 1.15],
    ['Nightstand', 65, 460, 480],
    ['Nightstand', 65, 880, 480],
    ['Porcelain Lamp', 69, 460, 384],
    ['Vase of Roses', 49, 880, 384],
    ['Buttoned Bed', 69, 670, 546, 1.1],
    ['Dress Form', 77, 300, 540],
    ['Dressing Table', 65, 1200, 530],
    ['Pleated Pouf', 79, 1170, 586],
);

export const TERRACE = interior(
    ['Striped Lawn', 27],
    ['Rose Tree', 69, 130, 476],
    ['Rose Tree', 65, 500, 462, 0.9],
    ['Rose Tree', 65, 840, 462, 0.9],
    ['Rose Tree', 69, 1230, 476],
    ['Garden Bench', 1, 310, 530],
    ['Tiered Fountain', 65, 670, 570, 1.2],
    ['Medallion Chair', 69, 980, 560],
    ['Pedestal Table', 1, 1080, 572],
    ['Tea for One', 77, 1080, 470, 0.75],
);

const view = (name, color) => ({ item: furnitureNamed(name), color });

/** By room number. */
export const SHOW_ROOMS = [
    { placements: TERRACE, view: view('Blossom Park', 20) },
    { placements: SALON },
    { placements: BEDROOM, view: view('Riviera', 20) },
];

/** Where the lady of the house stands. */
export const HOST = { x: 640, y: 196, scale: 0.33 };
