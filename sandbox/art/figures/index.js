// What features need of the figures. docs/figures.md tells how they are drawn.

export { ITEMS, findItem, itemsOf } from './catalogue/items.js';
export { drawLook, flatPath, lookSvg } from './flats.js';
export { plainLook, randomLook, wearing } from './looks.js';
export { thumbnailPath } from './thumbnails.js';
export { svgDocument } from './drawing/svg.js';
