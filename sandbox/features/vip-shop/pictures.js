import { fill, glow, linear, placed } from '#art/figures/drawing/svg.js';
import { drawLook, plainLook, svgDocument, wearing } from '#art/figures/index.js';
import { GALA_GOWN, GALA_KITTEN } from './deals.js';

const LADY = wearing(
    plainLook('lady'),
    GALA_GOWN,
    { category: 'hair', num: 1, color: 2 },
    { category: 'coronet', num: 1, color: 31 },
    { category: 'necklace', num: 3, color: 31 },
);
const KITTEN = { figure: 'pet', pieces: [GALA_KITTEN] };

const STAR = 'M0-10Q1.3-1.3 10 0Q1.3 1.3 0 10Q-1.3 1.3-10 0Q-1.3-1.3 0-10Z';
const star = (index) =>
    placed([((index * index * 131 + index * 97) % 1200) - 280, (index * 251) % 860], { scale: 0.7 + (index % 4) * 0.6 }, fill(STAR, '#FFF0BE', 0.8));

/** The lady and her kitten in a spotlight, on the lady's canvas. */
const gala = () => [
    fill('M-400-100H1000V1200H-400Z', linear([[0, '#2A0A4A'], [0.55, '#8A1F86'], [1, '#F06AA8']])),
    glow([256, 420], 460, 560, '#FFD9A0', 0.6),
    Array.from({ length: 36 }, (_, index) => star(index)),
    glow([330, 1000], 560, 80, '#230023', 0.6),
    drawLook(LADY),
    placed([380, 640], { scale: 0.78 }, drawLook(KITTEN)),
];

export default {
    'img/deals/gala-thumb': () => svgDocument([-190, -30, 1040, 1170], 0.5, gala()),
    'img/deals/gala-preview': () => svgDocument([-300, -30, 1260, 1170], 0.7, gala()),
    'img/deals/gala-icon': () => svgDocument([126, 10, 260, 260], 0.75, gala()),
};
