// Cars in profile, facing right, on a canvas of 800 × 360 whose ground is at y = 320.

import { darker, lighter, lit, mix } from '#art/figures/drawing/color.js';
import { paletteColor } from '#art/figures/drawing/palettes.js';
import {
    blurred,
    clipped,
    dot,
    ellipse,
    fill,
    glow,
    join,
    linear,
    placed,
    radial,
    stroke,
    svgDocument,
    transformed,
} from '#art/figures/drawing/svg.js';

const GROUND = 320;
const RUBBER = '#1b1420';
const CREAM = '#f8ead2';
const SILVER = '#eef0f8';

const CHROME = linear([[0, '#ffffff'], [0.42, '#cfd6ea'], [0.52, '#565070'], [0.7, '#d9d2e6'], [1, '#ffffff']]);
const GLASS = linear([[0, '#1d1638'], [0.6, '#4b4688'], [1, '#c79ad0']]);
const TAIL_LIGHT = linear([[0, '#ff7a7a'], [1, '#a8051e']]);

const around = (count, part) => Array.from({ length: count }, (_, i) => placed([0, 0], { angle: (360 * i) / count }, part));

// A wheel's face, for a tyre of radius 60.
const RIMS = {
    alloy: () => [
        dot([0, 0], 46, CHROME),
        dot([0, 0], 42, '#17111e'),
        dot([0, 0], 30, '#5d586c'),
        stroke('M18,-22A28,28 0 0 1 28,6', '#f2be55', 10),
        around(5, fill('M-5,-4L-12,-42L-7,-43L0,-15L7,-43L12,-42L5,-4Z', SILVER)),
        dot([0, 0], 10, CHROME),
        dot([0, 0], 5, '#e3b552'),
    ],
    wire: () => [
        dot([0, 0], 49, '#fffaf0'),
        dot([0, 0], 39, CHROME),
        dot([0, 0], 35, '#2a2234'),
        around(20, stroke('M-8,-4L3,-35M8,-4L-3,-35', SILVER, 1)),
        dot([0, 0], 12, CHROME),
        stroke('M-14,6L14,-6', '#ffffff', 5),
    ],
    hubcap: (color) => [
        dot([0, 0], 49, '#fffaf0'),
        dot([0, 0], 37, darker(color, 0.15)),
        around(10, ellipse([0, -31], 4, 2, darker(color, 0.7))),
        dot([0, 0], 25, CHROME),
        ellipse([-7, -11], 9, 5, '#ffffff'),
    ],
};

function wheel(x, radius, rim) {
    const tyre = dot([0, 0], 60, radial([[0.7, '#120d16'], [0.88, '#3a3244'], [1, RUBBER]]));
    return placed([x, GROUND - radius], { scale: radius / 60 }, tyre, rim);
}

/** Glass with the streaks of a window in it. */
const glazed = (outline) => [
    fill(outline, GLASS),
    clipped(outline, fill('M330,40h60l-90,150h-60ZM410,40h16l-90,150h-16Z', '#ffffff', 0.2)),
    stroke(outline, SILVER, 3.5),
];

const seam = (d, color) => [transformed('translate(1.5 1)', stroke(d, lit(color), 1.2, 0.5)), stroke(d, darker(color, 0.75), 1.6, 0.8)];
const handle = (x, y) => [ellipse([x, y + 4], 17, 5, RUBBER, 0.3), fill(`M${x - 15},${y - 3}h30q5,3 0,7h-30q-5,-4 0,-7Z`, CHROME)];
const headlight = (at, rx, ry) => [ellipse(at, rx + 3, ry + 3, CHROME), ellipse(at, rx, ry, '#fff8dc'), glow(at, 30, 30, '#fff6d0', 0.7)];

/** Each has an outline, the line below which the paint mirrors the floor, its highlights, and what is fitted to it. */
const MODELS = {
    coupe: {
        wheels: [182, 622],
        radius: 58,
        rim: RIMS.alloy,
        body:
            'M34,258C26,238 28,212 38,194L36,172C70,172 100,167 128,158C196,120 262,96 346,94C408,93 448,106 520,156' +
            'C604,158 690,172 746,202C770,215 778,236 774,258L772,284Q770,292 752,292L78,288Q40,284 34,258Z',
        horizon: 'M20,212C120,186 220,196 320,208S520,204 600,196S740,216 790,240V320H20Z',
        highlights: 'M60,184C130,168 220,168 300,178S470,178 540,170S690,182 742,210M170,142C240,106 320,98 390,101',
        fittings: (color) => [
            glazed('M196,156C250,122 298,108 350,107C398,106 430,118 482,162C390,166 280,164 196,156Z'),
            stroke('M300,113L290,161', RUBBER, 7),
            fill('M424,102C456,112 486,130 524,157L502,160C476,136 452,118 424,102Z', GLASS),
            seam('M290,166C282,206 292,244 318,266H500C516,236 516,200 504,168', color),
            fill('M270,270H536L540,284H262Z', darker(color, 0.8)),
            stroke('M272,270H534', SILVER, 2.5),
            fill('M520,204h28l-5,8h-22ZM521,218h20l-5,8h-15Z', RUBBER),
            handle(326, 190),
            fill('M452,166q-4,-20 16,-20q20,2 18,16q-14,8 -34,4Z', linear([[0, lit(color)], [1, darker(color, 0.5)]])),
            fill('M684,188C712,192 740,204 756,220C728,220 700,208 684,188Z', '#2c2848'),
            stroke('M696,195Q718,212 748,216', '#ffffff', 4),
            glow([738, 212], 36, 22, '#e8f6ff', 0.7),
            fill('M724,252L774,244L772,272L716,274Z', RUBBER),
            stroke('M704,289H776', RUBBER, 7),
            fill('M37,194L88,190Q76,206 32,210Z', TAIL_LIGHT),
            fill('M34,258H96L104,288H78Q40,284 34,258Z', RUBBER),
            fill('M30,268h30v11h-30Z', CHROME),
        ],
    },

    roadster: {
        wheels: [186, 616],
        radius: 58,
        rim: RIMS.wire,
        body:
            'M30,240C28,214 52,194 100,178C150,162 208,156 256,168C290,178 330,184 380,182L436,176L458,162' +
            'C520,154 600,154 662,166C722,178 766,202 776,236C779,262 760,282 730,286L84,286C52,282 32,264 30,240Z',
        horizon: 'M20,236C110,196 220,196 310,218S500,216 590,196S740,212 790,244V320H20Z',
        highlights: 'M62,204C120,174 200,166 262,180S400,196 470,176S660,166 740,202',
        cabin: () => [
            fill('M196,164C204,140 250,136 276,150L284,182Z', linear([[0, CREAM], [1, '#b8946a']])),
            fill('M292,190L280,128Q282,110 300,112Q316,114 320,132L338,190Z', linear([[0, '#fff6e6'], [1, '#c09466']], [0, 0, 1, 1])),
            stroke('M296,126L308,180M308,126L322,180', '#b8946a', 1.5),
            stroke('M414,156L446,172', RUBBER, 5),
            stroke('M420,130L404,180', '#7a4420', 7),
            fill('M426,176L402,100Q424,96 436,104L486,162Z', '#cfe8ff', 0.5),
            fill('M416,104l12,-1l38,58l-14,4Z', '#ffffff', 0.5),
            stroke('M428,178L402,100Q424,96 436,104L486,161', SILVER, 4.5),
        ],
        fittings: (color) => [
            seam('M292,178C286,216 294,250 318,264H452C466,236 464,200 452,168', color),
            fill('M262,272H540v8H262Z', CHROME),
            fill('M478,204h58q6,16 -6,34h-52Z', darker(color, 0.7)),
            [209, 219, 229].map((y) => stroke(`M474,${y}H536`, SILVER, 3.5)),
            handle(324, 204),
            stroke('M500,162V146', SILVER, 3),
            ellipse([498, 140], 7, 10, CHROME),
            placed([732, 203], { angle: -56 }, headlight([0, 0], 10, 24)),
            fill('M700,250H776q12,6 0,14H700q-8,-7 0,-14ZM26,244H104q8,7 0,14H26q-10,-7 0,-14Z', CHROME),
            ellipse([50, 222], 13, 7, TAIL_LIGHT),
        ],
    },

    runabout: {
        wheels: [226, 580],
        radius: 54,
        rim: RIMS.hubcap,
        body:
            'M116,268C104,238 114,200 138,170C166,108 214,58 310,50C380,45 440,48 470,64C500,88 524,122 548,152' +
            'C612,158 672,176 688,222C696,250 692,276 680,290L134,290Q120,284 116,268Z',
        horizon: 'M90,226C200,190 280,206 380,214S600,186 710,230V320H90Z',
        highlights: 'M140,188C240,174 420,178 530,172S640,176 672,208',
        fittings: (color) => [
            fill('M184,100C214,68 256,52 310,48C380,43 440,46 472,63L480,72C400,58 262,56 184,100Z', linear([[0, '#ffffff'], [1, '#dcc6b4']])),
            glazed('M196,154C214,112 250,82 314,77L312,154Z'),
            glazed('M330,76C380,73 424,75 452,82C474,102 492,128 506,154H328Z'),
            fill('M474,76C500,96 524,126 544,152L524,154C510,126 494,100 474,76Z', GLASS),
            seam('M320,160C316,210 320,250 336,270H490C510,240 516,200 514,160', color),
            stroke('M142,170C260,164 440,166 560,164', SILVER, 3),
            fill('M300,278H508v8H300Z', CHROME),
            handle(352, 190),
            stroke('M500,160L494,146', SILVER, 3),
            ellipse([492, 138], 9, 11, CHROME),
            placed([668, 198], { angle: -24 }, headlight([0, 0], 10, 20)),
            dot([674, 238], 6, '#ffb347'),
            fill('M650,258H698q12,7 0,15H650q-8,-8 0,-15ZM104,256H156q8,7 0,15H104q-10,-8 0,-15Z', CHROME),
            placed([124, 214], { angle: 18 }, ellipse([0, 0], 7, 17, TAIL_LIGHT)),
        ],
    },
};

function paintwork({ body, horizon, highlights, wheels, radius }, color) {
    const hubs = wheels.map((x) => [x, GROUND - radius]);
    const sky = linear([[0, lighter(color, 0.3)], [0.3, color], [0.48, mix(color, lit(color), 0.6)], [0.7, color], [1, color]]);
    const floor = linear([[0, darker(color, 0.42)], [0.35, darker(color, 0.14)], [0.62, darker(color, 0.4)], [1, darker(color, 0.8)]]);
    return [
        fill(body, sky),
        stroke(body, darker(color, 0.65), 2),
        clipped(
            body,
            blurred(2, fill(horizon, floor)),
            blurred(9, stroke(body, darker(color, 0.55), 12, 0.55), stroke('M270,256H540', lit(color), 9, 0.55)),
            blurred(5, stroke(highlights, lit(color), 12, 0.8)),
            blurred(1, stroke(highlights, '#ffffff', 2.6, 0.9)),
            hubs.map((hub) => [
                blurred(4, dot(hub, radius + 17, lit(color), 0.55)),
                dot(hub, radius + 11, darker(color, 0.2)),
                dot(hub, radius + 7, '#0e0912'),
            ]),
        ),
    ];
}

export const CAR_SIZE = [800, 360];

/** The markup of a model in a colour of the clothes' palette. */
export function drawCar(name, colorNumber) {
    const model = MODELS[name];
    const color = mix(paletteColor('clothes', colorNumber), '#8a7a98', 0.1);
    const [rear, front] = model.wheels;
    return join([
        glow([400, GROUND], (front - rear) / 2 + 176, 30, '#230023', 0.8),
        fill(`M${rear},270H${front}v32H${rear}Z`, '#0e0912'),
        model.cabin?.(),
        paintwork(model, color),
        model.fittings(color),
        model.wheels.map((x) => [glow([x, GROUND], 70, 9, '#0e0912', 1), wheel(x, model.radius, model.rim(color))]),
    ]);
}

/** Nothing for a model that does not exist, nor in a colour that the palette lacks, as a mangled answer's. */
export const carSvg = (name, colorNumber, scale) =>
    MODELS[name] &&
    paletteColor('clothes', colorNumber) &&
    svgDocument([0, 0, ...CAR_SIZE], scale, drawCar(name, colorNumber));
