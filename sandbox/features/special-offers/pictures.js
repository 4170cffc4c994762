import { drawLook, plainLook, svgDocument, wearing } from '#art/figures/index.js';
import { findOffer } from './offers.js';

const STARS = Array.from({ length: 34 }, (_, index) => [(index * 173) % 592, (index * 97) % 330, 0.3 + (index % 4) * 0.25]);

const star = ([x, y, size]) =>
    `<path transform="translate(${x} ${y}) scale(${size})" fill="#FFF3C4" d="M0 -9Q1 -1 9 0Q1 1 0 9Q-1 1 -9 0Q-1 -1 0 -9Z"/>`;

/** The whole look on a lit stage, and beside it her portrait in a gold frame. */
function promotion({ sky, hair, pieces }) {
    const lady = drawLook(wearing(plainLook('lady'), { category: 'hair', num: hair, color: 14 }, ...pieces));
    const stops = sky.map((color, index) => `<stop offset="${index / 2}" stop-color="${color}"/>`).join('');
    return svgDocument(
        [0, 0, 592, 480],
        1.5,
        `<linearGradient id="sky" x2="0" y2="1">${stops}</linearGradient>
        <radialGradient id="halo"><stop stop-color="#FFF4E0" stop-opacity="0.85"/><stop offset="1" stop-color="#FFF4E0" stop-opacity="0"/></radialGradient>
        <linearGradient id="gilt" x2="1" y2="1"><stop stop-color="#FFF1B0"/><stop offset="1" stop-color="#D98E1C"/></linearGradient>
        <clipPath id="cameo"><ellipse cx="432" cy="216" rx="122" ry="152"/></clipPath>
        <rect width="592" height="480" fill="url(#sky)"/>${STARS.map(star).join('')}
        <path d="M120 0h70l120 480h-310Z" fill="#FFF" opacity="0.1"/>
        <ellipse cx="156" cy="260" rx="190" ry="250" fill="url(#halo)"/>
        <ellipse cx="156" cy="460" rx="128" ry="17" fill="url(#gilt)"/><ellipse cx="156" cy="454" rx="128" ry="15" fill="#FFF4F8"/>
        <g transform="translate(43 12) scale(0.44)">${lady}</g>
        <g clip-path="url(#cameo)"><rect width="592" height="480" fill="${sky[2]}"/>
        <circle cx="432" cy="190" r="190" fill="url(#halo)"/><g transform="translate(176 56)">${lady}</g></g>
        <ellipse cx="432" cy="216" rx="122" ry="152" fill="none" stroke="url(#gilt)" stroke-width="7"/>`,
    );
}

/** Her face and shoulders in the look, for the offer's row in the events list. */
function thumb({ sky, hair, pieces }) {
    const lady = drawLook(wearing(plainLook('lady'), { category: 'hair', num: hair, color: 14 }, ...pieces));
    const stops = sky.map((color, index) => `<stop offset="${index / 2}" stop-color="${color}"/>`).join('');
    return svgDocument(
        [0, 0, 256, 256],
        1,
        `<linearGradient id="sky" x2="0" y2="1">${stops}</linearGradient>
        <radialGradient id="halo"><stop stop-color="#FFF4E0" stop-opacity="0.85"/><stop offset="1" stop-color="#FFF4E0" stop-opacity="0"/></radialGradient>
        <rect width="256" height="256" fill="url(#sky)"/>${STARS.slice(0, 12).map(star).join('')}
        <circle cx="128" cy="110" r="130" fill="url(#halo)"/><g transform="translate(-128 -10)">${lady}</g>`,
    );
}

export default {
    'img/mobile/special-offers/{id}/promotion': ({ id }) => findOffer(id) && promotion(findOffer(id)),
    'img/mobile/special-offers/{id}/thumb': ({ id }) => findOffer(id) && thumb(findOffer(id)),
};
