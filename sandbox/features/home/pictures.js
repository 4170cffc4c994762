import { drawLook, randomLook, svgDocument } from '#art/figures/index.js';

const HEART = 'M0 9C-4 6-10 2-10-3.4A5.4 5.4 0 0 1 0-6A5.4 5.4 0 0 1 10-3.4C10 2 4 6 0 9Z';

/** The glass ghost of someone whom she has yet to meet, lit from above and fading to the floor, with a heart that asks to be tapped. */
const stranger = (look) =>
    svgDocument(
        [0, 0, 512, 1024],
        1,
        `<filter id="shape"><feFlood flood-color="#fff"/><feComposite in2="SourceAlpha" operator="in"/></filter>
        <linearGradient id="ghost" x2="0" y2="1">
            <stop stop-color="#F4C6F0" stop-opacity=".85"/><stop offset=".5" stop-color="#A463CF" stop-opacity=".7"/>
            <stop offset="1" stop-color="#6B2F93" stop-opacity=".25"/>
        </linearGradient>
        <mask id="figure"><g filter="url(#shape)">${drawLook(look)}</g></mask>
        <rect width="512" height="1024" fill="url(#ghost)" mask="url(#figure)"/>
        <g transform="translate(256 330) scale(5)" stroke="#fff" stroke-linecap="round">
            <path d="${HEART}" fill="#FF2E93" stroke-width=".7"/>
            <path d="M-3 .5H3M0-2.5V3.5" stroke-width="1.5"/>
        </g>`,
    );

export default {
    'img/model/boyfriend/no-boyfriend-mobile': () => stranger(randomLook('boy', 1)),
    'img/model/boyfriend/ar/girlfriend-missing': () => stranger(randomLook('lady', 3)),
};
