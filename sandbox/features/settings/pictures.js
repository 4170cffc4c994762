import { drawLook, randomLook } from '#art/figures/index.js';

const square = (content) =>
    `<svg xmlns="http://www.w3.org/2000/svg" width="512" height="512" viewBox="0 0 512 512">${content}</svg>`;

const photo = (base64) => `<image href="data:image/jpeg;base64,${base64}" width="512" height="512"/>`;

const SUNSET = `<linearGradient id="sky" x2="0" y2="1"><stop stop-color="#B9A2F0"/><stop offset="1" stop-color="#FFC9B8"/></linearGradient>
    <rect width="512" height="512" fill="url(#sky)"/><circle cx="400" cy="330" r="90" fill="#FFF3D6" opacity="0.7"/>`;

export default {
    'img/avatars/uploaded-{size}': (params, { uploadedAvatar }) =>
        square(uploadedAvatar ? photo(uploadedAvatar) : SUNSET),

    // What the stand-in for Facebook gives as the player's picture.
    'img/social/profile': () =>
        square(`${SUNSET}<g transform="translate(-154 -24) scale(1.6)">${drawLook(randomLook('lady', 77))}</g>`),
};
