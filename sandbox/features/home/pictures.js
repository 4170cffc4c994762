import { drawLook, randomLook, svgDocument } from '#art/figures/index.js';

const HEART = 'M0 9C-4 6-10 2-10-3.4A5.4 5.4 0 0 1 0-6A5.4 5.4 0 0 1 10-3.4C10 2 4 6 0 9Z';

/** The shadow of someone whom she has yet to meet, with a heart that asks to be tapped. */
const stranger = (look) =>
    svgDocument(
        [0, 0, 512, 1024],
        1,
        `<filter id="shadow"><feFlood flood-color="#4A1A63" flood-opacity=".8"/><feComposite in2="SourceAlpha" operator="in"/></filter>
        <g filter="url(#shadow)">${drawLook(look)}</g>
        <g transform="translate(256 330) scale(5)" stroke="#fff" stroke-linecap="round">
            <path d="${HEART}" fill="#FF2E93" stroke-width=".7"/>
            <path d="M-3 .5H3M0-2.5V3.5" stroke-width="1.5"/>
        </g>`,
    );

export default {
    'img/model/boyfriend/no-boyfriend-mobile': () => stranger(randomLook('boy', 1)),
    'img/model/boyfriend/ar/girlfriend-missing': () => stranger(randomLook('lady', 3)),
};
