import { darker, lightness, lit, mix } from '../drawing/color.js';
import {
    brush,
    clamp,
    cornered,
    curve,
    lerp,
    moved,
    points,
    reversed,
    shape,
    SIDES,
    steps,
    times,
} from '../drawing/geometry.js';
import { clipped, fill, join, modelled, stroke } from '../drawing/svg.js';
import { Tube } from '../drawing/Tube.js';

/** The paints of a head of hair. Hair behind the neck lies in shadow. */
export function hairPaints(color, inShadow) {
    const base = inShadow ? mix(darker(color, 0.16), '#3a1c0c', 0.14) : color;
    const shine = lightness(color) < 0.2 ? mix(base, '#b9aec4', 0.5) : mix(lit(base), '#ffe6c8', 0.15);
    return { base, deep: mix(darker(base, 0.5), '#2c0c00', 0.3), light: mix(base, shine, 0.4), shine };
}

/**
 * A lock of hair that flows between two rails, from the roots to the ends.
 * `gloss` lists where along it (0 to 1) the light catches; `wave` is how far it swings, from `waveFrom` on;
 * `tips` is how many points its end splits into.
 */
export function lock(first, second, options = {}) {
    const tube = new Tube(first, second);
    return lockOn((s, u) => tube.at(s * tube.end, u), options);
}

/** A broad fall of hair as `count` locks side by side, each curling to a point, over one that fills the gaps. */
export function tresses(first, second, { count = 3, ...options }) {
    const tube = new Tube(first, second);
    const tress = (i) => {
        const length = [0.93, 1.03, 0.97, 1][i % 4];
        const middle = lerp(-1, 1, (i + 0.5) / count);
        const surface = (s, u) => {
            const taper = 1 - clamp((s - 0.6) / 0.4, 0, 1) ** 3;
            return tube.at(s * length * tube.end, clamp(middle + (u * taper * 1.45) / count, -1.08, 1.08));
        };
        return lockOn(surface, { ...options, phase: (i - 1) * 0.35, density: 0.5, edge: 0.45 });
    };
    const backing = lockOn((s, u) => tube.at(s * 0.86 * tube.end, u * 0.8), {
        ...options,
        waves: (options.waves ?? 3) * 0.86,
        gloss: [],
        density: 0.4,
        tips: 2,
    });
    return [backing, ...times(count, tress)];
}

function lockOn(surface, options) {
    const {
        gloss = [0.3],
        wave = 0,
        waves = 3,
        waveFrom = 0.3,
        phase = 0,
        tips = 0,
        density = 1,
        edge = 0.7,
    } = options;
    const at = (s, u) => {
        const onset = Math.sin((clamp((s - waveFrom) * 3.5, 0, 1) * Math.PI) / 2) ** 2;
        return moved(surface(s, u), wave * onset * Math.sin((s - waveFrom) * waves * 2 * Math.PI + phase), 0);
    };
    const detail = wave ? waves * 9 : 16;
    const line = (from, to, u, drift = 0) =>
        steps(from, to, Math.max(3, Math.ceil(Math.abs(to - from) * detail)), (s) => at(s, u + drift * (s - from)));
    const end = tips ? 0.8 : 1;
    const outlines = [
        shape([...line(0, end, -1), ...reversed(line(0, end, 1))]),
        ...times(tips * 2, (i) => wisp(at, lerp(-1, 1, (i + 0.5) / (tips * 2)), 0.9 / tips, i)),
    ];
    return { outlines, draw: (paints, random) => drawLock({ outlines, line, gloss, density, edge }, paints, random) };
}

/** One of the tapering ends of a lock, around the line `u`. */
function wisp(at, u, reach, index) {
    const end = [1.02, 0.97, 1.04, 0.99, 0.96][index % 5];
    const bank = (side) =>
        steps(0, 1, 8, (k) =>
            at(lerp(0.62, end, k), clamp(u * (1 - 0.12 * k * k) + side * reach * (1 - k ** 3.5), -1, 1)),
        );
    return shape([...cornered(bank(-1)), ...reversed(bank(1)).slice(1)]);
}

function drawLock({ outlines, line, gloss, density, edge }, paints, random) {
    const strand = (from, to, u, width, color, opacity) => {
        const spine = line(clamp(from, 0, 1), clamp(to, 0, 0.95), u, (random() - 0.5) * 0.2);
        return fill(brush(spine, width, Math.max(4, spine.length)), color, opacity);
    };
    const across = (count, draw) => {
        const total = Math.ceil(count * density);
        return times(total, (i) => draw(lerp(-0.9, 0.9, (i + random()) / total)));
    };
    const long = (u, width, color, opacity) =>
        strand(random() * 0.35 - 0.1, 0.65 + random() * 0.45, u, width, color, opacity);
    const glint = (s, u, reach, width, opacity) => {
        const middle = s + (random() - 0.5) * 0.06;
        const half = reach * (0.5 + random());
        return strand(middle - half, middle + half, u * 0.9, width, paints.shine, opacity);
    };
    // A head has many locks, so their edges are shaded by strokes: a filter for each would be slow.
    const shadedEdge = (side) =>
        [0.9, 0.78, 0.6].map((u, i) =>
            stroke(curve(line(0.02, 0.8, side * u)), paints.deep, 1.4 + i * 0.7, edge * (0.42 - i * 0.12)),
        );
    return join(
        outlines.map((d) => stroke(d, paints.deep, 0.8, edge + 0.2)),
        outlines.map((d) => fill(d, paints.base)),
        clipped(
            outlines,
            across(6, (u) => long(u, 3.6, paints.deep, 0.3)),
            across(7, (u) => long(u, 2.2, paints.light, 0.4)),
            gloss.map((s) => [
                across(7, (u) => glint(s, u, 0.09, 5, 0.2)),
                across(15, (u) => glint(s, u, 0.05, 0.9, 0.55)),
            ]),
            across(10, (u) => long(u, 0.7, paints.deep, 0.55)),
            SIDES.map(shadedEdge),
            across(16, (u) => strand(-0.1, 0.08 + random() * 0.1, u, 2.4, paints.deep, 0.3)),
        ),
    );
}

/** A cloud of tight curls that fills an outline. */
export function curls(outline, radius) {
    const rim = points(outline);
    const centre = [0, 1].map((axis) => rim.reduce((sum, p) => sum + p[axis], 0) / rim.length);
    const tube = new Tube(
        [...rim, rim[0]],
        [...rim, rim[0]].map(() => centre),
    );
    const outlines = [shape(rim)];
    const draw = (paints, random) => {
        const curl = ([x, y], size, color, opacity) => {
            const start = 2.6 + random() * 2;
            const arc = steps(start, start + 3.6, 4, (angle) => [
                x + Math.cos(angle) * size,
                y + Math.sin(angle) * size,
            ]);
            return fill(brush(arc, size * 0.5, 6), color, opacity);
        };
        const puff = ([x, y], size) =>
            shape(times(6, (i) => [x + Math.cos(i * 1.047) * size, y + Math.sin(i * 1.047) * size]));
        const scattered = (count, color, opacity) =>
            times(count, () =>
                curl(
                    tube.at(random() * tube.end, 1 - 2 * Math.sqrt(random())),
                    radius * (0.5 + random() * 0.4),
                    color,
                    opacity,
                ),
            );
        return modelled(
            { shade: paints.deep, depth: 5, strength: 0.7 },
            fill(outlines[0], paints.base),
            steps(0, tube.end, rim.length * 5, (t) =>
                fill(puff(tube.at(t, -1), radius * (0.7 + random() * 0.5)), paints.base),
            ),
            scattered(190, paints.deep, 0.5),
            scattered(130, paints.light, 0.6),
            scattered(40, paints.shine, 0.5),
        );
    };
    return { outlines, draw };
}
