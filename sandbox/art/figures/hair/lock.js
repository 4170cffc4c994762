import { darker, lighter, lightness, mix } from '../drawing/color.js';
import { brush, clamp, cornered, lerp, moved, points, reversed, shape, steps, times } from '../drawing/geometry.js';
import { fill, join, modelled, stroke } from '../drawing/svg.js';
import { Tube } from '../drawing/Tube.js';

/** The paints of a head of hair. Hair behind the neck lies in shadow. */
export function hairPaints(color, inShadow) {
    const base = inShadow ? darker(color, 0.28) : color;
    const shine = lightness(color) < 0.2 ? mix(base, '#b9aec4', 0.5) : mix(lighter(base, 0.5), '#ffd9ae', 0.15);
    return { base, deep: mix(darker(base, 0.68), '#3a1c0c', 0.15), light: mix(base, shine, 0.5), shine };
}

/**
 * A lock of hair that flows between two rails, from the roots to the ends.
 * `gloss` lists where along it (0 to 1) the light catches; `wave` is how far it swings, from `waveFrom` on;
 * `tips` is how many points its end splits into.
 */
export function lock(first, second, { gloss = [0.3], wave = 0, waves = 3, waveFrom = 0.3, tips = 0 } = {}) {
    const tube = new Tube(first, second);
    const at = (s, u) => {
        const swing = wave * clamp((s - waveFrom) * 5, 0, 1) * Math.sin((s - waveFrom) * waves * 2 * Math.PI + u * 0.7);
        return moved(tube.at(s * tube.end, u), swing, 0);
    };
    const detail = wave ? waves * 8 : tube.end * 3;
    const line = (from, to, u, drift = 0) =>
        steps(from, to, Math.max(3, Math.ceil(Math.abs(to - from) * detail)), (s) => at(s, u + drift * (s - from)));
    const outlines = [shape([...line(0, tips ? 0.8 : 1, -1), ...reversed(line(0, tips ? 0.8 : 1, 1))])];
    outlines.push(...times(tips * 2, (i) => wisp(at, lerp(-1, 1, (i + 0.5) / (tips * 2)), 0.9 / tips, i)));
    return { outlines, draw: (paints, random) => drawLock({ outlines, line, gloss }, paints, random) };
}

/** One of the tapering ends of a lock, around the line `u`. */
function wisp(at, u, reach, index) {
    const end = [1.02, 0.95, 1.05, 0.98, 0.93][index % 5];
    const bank = (side) => steps(0, 1, 8, (k) =>
        at(lerp(0.62, end, k), clamp(u * (1 - 0.12 * k * k) + side * reach * (1 - k ** 3.5), -1, 1)));
    return shape([...cornered(bank(-1)), ...reversed(bank(1)).slice(1)]);
}

function drawLock({ outlines, line, gloss }, paints, random) {
    const strand = (from, to, u, width, color, opacity) => {
        const spine = line(clamp(from, 0, 1), clamp(to, 0, 0.95), u, (random() - 0.5) * 0.2);
        return fill(brush(spine, width, Math.max(4, spine.length)), color, opacity);
    };
    const across = (count, draw) => times(count, (i) => draw(lerp(-0.92, 0.92, (i + random()) / count)));
    const long = (u, width, color, opacity) => strand(random() * 0.35 - 0.1, 0.65 + random() * 0.45, u, width, color, opacity);
    const glint = (s, u, reach, width, opacity) => {
        const middle = s + (random() - 0.5) * 0.06;
        const half = reach * (0.5 + random());
        return strand(middle - half, middle + half, u * 0.9, width, paints.shine, opacity);
    };
    return join(
        outlines.map((d) => stroke(d, paints.deep, 0.7, 0.7)),
        modelled({ shade: paints.deep, depth: 3, strength: 0.7 },
            outlines.map((d) => fill(d, paints.base)),
            across(6, (u) => long(u, 3.6, paints.deep, 0.3)),
            across(7, (u) => long(u, 2.2, paints.light, 0.4)),
            gloss.map((s) => [across(7, (u) => glint(s, u, 0.11, 5, 0.22)), across(15, (u) => glint(s, u, 0.06, 0.9, 0.55))]),
            across(10, (u) => long(u, 0.7, paints.deep, 0.55))));
}

/** A cloud of tight curls that fills an outline. */
export function curls(outline, radius) {
    const rim = points(outline);
    const centre = [0, 1].map((axis) => rim.reduce((sum, p) => sum + p[axis], 0) / rim.length);
    const tube = new Tube([...rim, rim[0]], [...rim, rim[0]].map(() => centre));
    const outlines = [shape(rim)];
    const draw = (paints, random) => {
        const curl = ([x, y], size, color, opacity) => {
            const start = 2.6 + random() * 2;
            const arc = steps(start, start + 3.6, 4, (angle) => [x + Math.cos(angle) * size, y + Math.sin(angle) * size]);
            return fill(brush(arc, size * 0.5, 6), color, opacity);
        };
        const puff = ([x, y], size) => shape(times(6, (i) => [x + Math.cos(i * 1.047) * size, y + Math.sin(i * 1.047) * size]));
        const scattered = (count, color, opacity) => times(count, () =>
            curl(tube.at(random() * tube.end, 1 - 2 * Math.sqrt(random())), radius * (0.5 + random() * 0.4), color, opacity));
        return modelled({ shade: paints.deep, depth: 5, strength: 0.7 },
            fill(outlines[0], paints.base),
            steps(0, tube.end, rim.length * 5, (t) => fill(puff(tube.at(t, -1), radius * (0.7 + random() * 0.5)), paints.base)),
            scattered(190, paints.deep, 0.5), scattered(130, paints.light, 0.6), scattered(40, paints.shine, 0.5));
    };
    return { outlines, draw };
}
