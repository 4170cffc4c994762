import { darker, lighter } from '#art/figures/drawing/color.js';
import { paletteColor } from '#art/figures/drawing/palettes.js';
import { fill, linear, stroke, svgDocument } from '#art/figures/drawing/svg.js';

const STRANDS = 'M10,8q8,14 4,30M26,2q9,16 4,34M44,6q8,14 4,30M18,36q6,12 2,24M38,34q7,12 3,26M54,30q6,12 2,24';

export default {
    'img/pets/fur-c{color}'({ color }) {
        const fur = paletteColor('clothes', Number(color));
        // A colour that the palette lacks, as a mangled answer's, has no picture.
        if (!fur) return null;
        const coat = linear([[0, lighter(fur, 0.2)], [1, darker(fur, 0.12)]]);
        return svgDocument([0, 0, 64, 64], 2, fill('M0,0H64V64H0Z', coat), stroke(STRANDS, darker(fur, 0.3), 1.5, 0.35));
    },
};
