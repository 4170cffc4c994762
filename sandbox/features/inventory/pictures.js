import { findBooster } from '#features/boosters/catalogue.js';
import { ENERGY_PACKS, GIFTS } from './items.js';

const STAT_PAINTS = {
    style: ['#FF9CC6', '#E0287F'],
    creativity: ['#C9A2FF', '#7A35D0'],
    devotion: ['#FF9A92', '#D42440'],
    beauty: ['#FFC9A8', '#F0763C'],
    generosity: ['#A5F0BE', '#1A9E5C'],
    loyalty: ['#A9E2FF', '#2878D4'],
};
const DRINK_PAINTS = [
    ['#D9A273', '#6B3518'],
    ['#FF8FB8', '#B3126B'],
    ['#FFE98A', '#F29A12'],
];
/** A perfume's bottle by its grade. */
const BOTTLES = [
    'M92 104h72q16 0 16 16v90q0 16 -16 16h-72q-16 0 -16 -16v-90q0 -16 16 -16Z',
    'M128 100c48 0 72 30 72 64s-26 62 -46 62h-52c-20 0 -46 -28 -46 -62s24 -64 72 -64Z',
    'M88 102h80l42 44 -56 80h-52l-56 -80Z',
];

const sparkle = (x, y, size) =>
    `<path transform="translate(${x} ${y}) scale(${size})" fill="#FFD45E" d="M0 -10Q1 -1 10 0Q1 1 0 10Q-1 1 -10 0Q-1 -1 0 -10Z"/>`;
const gleam = (d) => `<path d="${d}" fill="none" stroke="#FFF" stroke-opacity="0.65" stroke-width="7" stroke-linecap="round"/>`;

const picture = ([light, dark], shapes) =>
    `<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">
    <linearGradient id="paint" x2="0.6" y2="1"><stop stop-color="${light}"/><stop offset="1" stop-color="${dark}"/></linearGradient>
    <linearGradient id="gold" x2="1" y2="1"><stop stop-color="#FFF1B0"/><stop offset="1" stop-color="#E39A22"/></linearGradient>
    <ellipse cx="128" cy="229" rx="76" ry="10" fill="#45197F" opacity="0.16"/>
    <g stroke="${dark}" stroke-width="3" stroke-linejoin="round">${shapes}</g>
    ${sparkle(216, 62, 1.7)}${sparkle(38, 84, 1.1)}</svg>`;

const giftBox = `<rect x="54" y="118" width="148" height="108" rx="10" fill="url(#paint)"/>
    <path d="M55 124h146v18h-146Z" fill="#230023" opacity="0.2" stroke="none"/>
    <rect x="42" y="92" width="172" height="40" rx="10" fill="url(#paint)"/>${gleam('M56 104h36')}
    <g fill="url(#gold)" stroke="#B8741A"><path d="M114 92h28v134h-28Z"/>
    <path d="M128 88C104 30 58 40 68 72c6 18 36 20 60 16ZM128 88c24 -58 70 -48 60 -16 -6 18 -36 20 -60 16Z"/>
    <rect x="113" y="74" width="30" height="26" rx="10"/></g>`;

const perfume = (grade) => `<path d="${BOTTLES[grade]}" fill="#FFF"/>
    <path d="${BOTTLES[grade]}" fill="url(#paint)" stroke="none" transform="translate(15.4 20) scale(0.88)"/>
    ${gleam('M96 126q-8 12 -7 30')}
    <path d="M128 186c-38 -24 -22 -52 0 -34 22 -18 38 10 0 34Z" fill="#FFF" stroke="none" opacity="0.92"/>
    <rect x="108" y="78" width="40" height="25" rx="5" fill="url(#gold)" stroke="#B8741A"/>
    <path d="M110 30h36l14 18 -22 30h-20l-22 -30Z" fill="url(#paint)"/>
    <path d="M96 48h64M118 30l-4 18 14 30 14 -30 -4 -18" fill="none" stroke="#FFF" stroke-opacity="0.6" stroke-width="2"/>`;

const drink = `<path d="M140 96l12 -62 34 -8" fill="none" stroke="#FF4FA3" stroke-width="9" stroke-linecap="round"/>
    <path d="M72 70h112l-14 144q-1 12 -14 12h-56q-13 0 -14 -12Z" fill="#FFF"/>
    <path d="M82 98q24 -10 46 0t46 0l-12 112q-1 8 -9 8h-50q-8 0 -9 -8Z" fill="url(#paint)" stroke="none"/>${gleam('M93 114l5 54')}
    <path d="M138 116l-30 48h19l-7 38 32 -52h-20Z" fill="#FFF" stroke="none"/>
    <rect x="66" y="62" width="124" height="14" rx="7" fill="url(#gold)" stroke="#B8741A"/>`;

export default {
    'img/thumbs/items/item-{id}'({ id }) {
        const gift = GIFTS.find((each) => each.id === Number(id));
        if (gift) return picture(gift.paint, giftBox);
        const booster = findBooster(Number(id));
        if (booster) return picture(STAT_PAINTS[booster.stat], perfume(booster.group));
        const pack = ENERGY_PACKS.findIndex((each) => each.id === Number(id));
        return pack < 0 ? undefined : picture(DRINK_PAINTS[pack], drink);
    },
};
