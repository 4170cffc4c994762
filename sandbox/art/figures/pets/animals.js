// All three animals sit in one pose, with the head and the eyes in the same place, so they share their clothes.

import { darker, INK, lighter, lightness, mix, WHITE } from '../drawing/color.js';
import {
    along,
    brush,
    curve,
    moved,
    outline,
    points,
    ribbon,
    seeded,
    shape,
    steps,
    symmetric,
} from '../drawing/geometry.js';
import {
    blurred,
    clipped,
    dot,
    ellipse,
    fill,
    glow,
    join,
    mirrored,
    modelled,
    placed,
    radial,
    stroke,
} from '../drawing/svg.js';

export const PET_CANVAS = [0, 0, 512, 512];

/** Places a drawing whose x = 0 is the animal's middle. */
export const onPet = (...content) => placed([256, 0], {}, content);

/** Places a drawing whose origin lies between the animal's eyes. */
export const onPetHead = (...content) => placed([256, 222], { angle: -6 }, content);

const PINK = '#f2a3b0';
const TRUNK = symmetric(points('0,270 52,282 70,340 82,410 66,470 0,478'));
const HAUNCH = points('50,372 90,384 112,428 104,468 56,476');
const HIND_PAW = points('62,462 92,452 122,464 122,484 70,486');
const FORELEG = points('12,384 34,362 56,378 52,430 52,464 56,484 32,493 8,486 10,450');

/** A furry shape: tufts break its lower edge, and `markings` lie softly within it. */
function furry(rim, color, { markings, shag = 5 } = {}) {
    const random = seeded(rim.length);
    const shade = mix(darker(color, 0.55), '#8a5a50', 0.2);
    const loop = [...rim, rim[0]];
    const middle = rim.reduce((sum, [, y]) => sum + y, 0) / rim.length;
    const roots = steps(0.1, rim.length - 0.2, rim.length * 5, (t) => t).filter(
        (t) => shag && along(loop, t)[1] > middle,
    );
    const tufts = roots.map((t) => {
        const [p, q] = [along(loop, t), along(loop, t + 0.1)];
        const [top, low] = p[1] < q[1] ? [p, q] : [q, p];
        const reach = (2.4 * shag * (0.6 + random())) / (Math.hypot(low[0] - top[0], low[1] - top[1]) || 1);
        const [dx, dy] = [(low[0] - top[0]) * reach, (low[1] - top[1]) * reach];
        return brush(
            [moved(top, -dx, -dy), top, moved(top, dx + Math.sign(top[0]) * shag * 0.5, dy + shag * 0.3)],
            shag,
            4,
        );
    });
    const outlines = [shape(rim), ...tufts];
    return [
        outlines.map((d) => stroke(d, shade, 2, 0.8)),
        modelled(
            { shade, depth: 10, strength: 0.7 },
            outlines.map((d) => fill(d, color)),
            markings && clipped(outlines, blurred(3, markings)),
        ),
    ];
}

function eyes(iris, radius) {
    const eye = (side) =>
        placed(
            [side * 41, 0],
            {},
            ellipse([0, -1], radius + 2.4, radius + 3.6, INK),
            ellipse(
                [0, 0],
                radius,
                radius + 1,
                radial(
                    [
                        [0, lighter(iris, 0.45)],
                        [0.55, iris],
                        [1, darker(iris, 0.8)],
                    ],
                    [0.5, 0.85, 0.8],
                ),
            ),
            ellipse([-side, -1.5], radius * 0.64, radius * 0.76, '#120a10'),
            fill(
                brush(
                    [
                        [side * radius * 0.3, -radius - 3],
                        [side * radius, -radius * 0.62],
                        [side * (radius + 8), -radius * 0.7],
                    ],
                    4,
                ),
                INK,
            ),
            dot([-radius * 0.34, -radius * 0.42], radius * 0.3, WHITE),
            dot([radius * 0.38, radius * 0.36], radius * 0.13, WHITE, 0.85),
        );
    return [mirrored(glow([62, 32], 22, 14, '#f2788f', 0.35)), eye(-1), eye(1)];
}

const smile = (y, width) => mirrored(stroke(`M0,${y}v6q${width * 0.45},10 ${width},-1`, '#5a3038', 2));
const whiskers = mirrored(stroke('M34,34q34,-8 66,-4M34,40q34,0 62,10M32,45q26,6 46,20', WHITE, 1.2, 0.85));
const pinkNose = [fill(outline('0,22 9,24 0,34! -9,24'), '#e67f92'), glow([-2, 25], 4, 2, WHITE, 0.7)];
const paleOf = (color) => lighter(color, lightness(color) < 0.25 ? 0.85 : 0.72);

function sitting(color, tail) {
    const pale = paleOf(color);
    const toes = (x, y) => stroke(`M${x - 7},${y}v9M${x + 7},${y}v9`, darker(pale, 0.45), 1.6, 0.7);
    const leg = furry(FORELEG, color, { shag: 0, markings: ellipse([32, 486], 36, 30, pale) });
    return onPet(
        tail,
        mirrored(furry(HAUNCH, color), furry(HIND_PAW, pale, { shag: 0 }), toes(102, 475)),
        furry(TRUNK, color, { markings: ellipse([0, 420], 30, 70, darker(pale, 0.25)) }),
        mirrored(leg, glow([38, 362], 36, 52, color, 1), glow([36, 356], 34, 40, color, 1), toes(32, 482)),
        furry(symmetric(points('0,290 40,300 44,345 24,388 0,408!')), pale, { shag: 7 }),
        glow([4, 305], 70, 26, darker(color, 0.7), 0.4),
    );
}

const tailOf = (line, width, color) =>
    [
        [2, darker(color, 0.5)],
        [0, darker(color, 0.16)],
        [-8, darker(color, 0.07)],
        [-15, color],
    ].map(([extra, tint]) => stroke(curve(points(line)), tint, width + extra));

export function drawKitten(color) {
    const stripe = (line) => fill(brush(points(line), 9), darker(color, 0.4), 0.75);
    const markings = [
        ellipse([0, 52], 48, 38, paleOf(color)),
        stripe('0,-82 0,-34'),
        mirrored(
            stripe('22,-80 16,-40'),
            stripe('104,0 70,10'),
            stripe('104,24 76,26'),
            glow([41, 0], 32, 32, paleOf(color), 0.6),
        ),
    ];
    return join(
        sitting(color, tailOf('80,456 142,440 158,380 140,326 160,290', 27, color)),
        onPetHead(
            mirrored(
                furry(points('26,-66 56,-104 86,-124! 96,-80 86,-30'), color, { shag: 0 }),
                fill(
                    outline('46,-66 64,-92 81,-106! 85,-76 78,-48'),
                    radial([
                        [0, darker(PINK, 0.2)],
                        [1, PINK],
                    ]),
                ),
            ),
            furry(symmetric(points('0,-78 50,-70 86,-34 98,14 78,54 36,74 0,78')), color, { markings }),
            eyes('#5fb58c', 19),
            pinkNose,
            smile(33, 16),
            whiskers,
        ),
    );
}

export function drawPuppy(color) {
    const pale = paleOf(color);
    const markings = [
        ellipse([0, 48], 46, 38, pale),
        fill(
            ribbon(
                [
                    [0, -84],
                    [0, -30],
                    [0, 30],
                ],
                (s) => 12 + 22 * s * s,
            ),
            pale,
        ),
        mirrored(ellipse([38, -33], 10, 6, pale)),
    ];
    return join(
        sitting(color, tailOf('80,446 128,426 150,384 146,350', 23, color)),
        onPetHead(
            furry(symmetric(points('0,-84 48,-74 80,-36 86,14 68,56 34,78 0,82')), color, { markings }),
            eyes('#8a4c22', 17),
            fill(outline('-14,52! 0,48 14,52! 11,70 0,76 -11,70'), '#ee7f92'),
            stroke('M0,54v12', '#c9566e', 1.4),
            mirrored(fill('M0,40v6q12,13 27,-1q-8,-12 -27,-5Z', pale)),
            smile(40, 27),
            fill(outline('0,19 15,23 11,35 0,41 -11,35 -15,23'), '#2a1a20'),
            glow([-4, 24], 8, 3.5, WHITE, 0.7),
            mirrored(
                furry(points('46,-78 86,-68 116,-20 124,40 102,70 80,40 72,-20'), darker(color, 0.3), { shag: 7 }),
            ),
        ),
    );
}

export function drawBunny(color) {
    const pale = paleOf(color);
    return join(
        sitting(
            color,
            placed([118, 420], {}, furry(points('0,-30 28,-16 30,14 4,30 -24,14 -24,-16'), pale, { shag: 8 })),
        ),
        onPetHead(
            mirrored(
                furry(points('16,-60 14,-130 34,-190 58,-204 74,-170 70,-110 52,-56'), color, { shag: 0 }),
                fill(
                    outline('32,-72! 30,-130 42,-174 54,-184 61,-160 56,-112'),
                    radial([
                        [0, darker(PINK, 0.15)],
                        [1, PINK],
                    ]),
                ),
            ),
            furry(symmetric(points('0,-78 44,-68 74,-30 92,22 74,60 34,76 0,78')), color, {
                markings: ellipse([0, 50], 44, 36, pale),
            }),
            eyes('#6a4238', 17),
            fill('M-6,42h12v11q-6,3 -12,0Z', WHITE),
            stroke('M-6,44v9q6,3 12,0v-9M0,42v12', '#b9a0a4', 0.9),
            pinkNose,
            smile(33, 15),
            whiskers,
        ),
    );
}
