// Points are [x, y]; a third member marks a corner, where a curve through them may turn sharply.

export const SIDES = [-1, 1];

export const corner = ([x, y]) => [x, y, true];
export const lerp = (a, b, t) => a + (b - a) * t;
export const between = (p, q, t) => [lerp(p[0], q[0], t), lerp(p[1], q[1], t)];
export const moved = ([x, y, sharp], dx, dy) => [x + dx, y + dy, sharp];
export const distance = (p, q) => Math.sqrt((q[0] - p[0]) ** 2 + (q[1] - p[1]) ** 2);
export const reversed = (points) => [...points].reverse();
export const clamp = (value, low, high) => Math.min(high, Math.max(low, value));
export const times = (count, make) => Array.from({ length: count }, (_, index) => make(index));

/** Calls `make` at evenly spaced values, both ends included. */
export const steps = (from, to, count, make) => times(count + 1, (i) => make(lerp(from, to, i / count), i));

/** The same points with a corner at each end. */
export const cornered = (points) => points.map((p, i) => (i === 0 || i === points.length - 1 ? corner(p) : p));

/** Reads points written as "x,y x,y! x,y", where "!" marks a corner. */
export function points(text) {
    return text
        .trim()
        .split(/\s+/)
        .map((pair) => [...pair.split(',').map(parseFloat), pair.endsWith('!')]);
}

/** Completes the right half of an outline, given from top to bottom, with its mirror image. */
export function symmetric(half) {
    return [...half, ...reversed(half.filter(([x]) => x !== 0)).map(([x, y, sharp]) => [-x, y, sharp])];
}

/** The point at `t` on a smooth line through the points, where t = 2 is the third point. */
export function along(line, t) {
    const last = line.length - 1;
    const i = clamp(Math.floor(t), 0, last - 1);
    const s = t - i;
    const [p, q] = [line[i], line[i + 1]];
    if (s < 0 || s > 1) return between(p, q, s);
    const [from, to] = [tangent(line[i - 1], p, q), tangent(p, q, line[i + 2])];
    const reach = distance(p, q);
    return [0, 1].map(
        (axis) =>
            (2 * s ** 3 - 3 * s ** 2 + 1) * p[axis] +
            (3 * s ** 2 - 2 * s ** 3) * q[axis] +
            reach * ((s ** 3 - 2 * s ** 2 + s) * from[axis] + (s ** 3 - s ** 2) * to[axis]),
    );
}

function tangent(before, point, after) {
    const [p, q] = [before ?? point, after ?? point];
    const length = distance(p, point) + distance(point, q) || 1;
    return [(q[0] - p[0]) / length, (q[1] - p[1]) / length];
}

export const rounded = (value) => Math.round(value * 100) / 100;
const pair = ([x, y]) => `${rounded(x)},${rounded(y)}`;

function path(line, closed) {
    const at = (i) => (closed ? line[(i + line.length) % line.length] : line[i]);
    const segments = times(line.length - (closed ? 0 : 1), (i) => {
        const [p, q] = [at(i), at(i + 1)];
        const reach = distance(p, q) / 3;
        const from = tangent(p[2] ? undefined : at(i - 1), p, q);
        const to = tangent(p, q, q[2] ? undefined : at(i + 2));
        const handles = [moved(p, from[0] * reach, from[1] * reach), moved(q, -to[0] * reach, -to[1] * reach)];
        return `C${[...handles, q].map(pair).join(' ')}`;
    });
    return `M${pair(line[0])}${segments.join('')}${closed ? 'Z' : ''}`;
}

/** Path data of a smooth open line through the points. */
export const curve = (line) => path(line, false);

/** Path data of a smooth closed outline. All run clockwise, so that overlapping ones clip as their union. */
export function shape(line) {
    const area = line.reduce((sum, p, i) => sum + line.at(i - 1)[0] * p[1] - p[0] * line.at(i - 1)[1], 0);
    return path(area < 0 ? reversed(line) : line, true);
}

/** Path data of an outline written as `points` reads it. */
export const outline = (text) => shape(points(text));

/** Path data of a band around a line, whose width at s (0 to 1) is `widthAt(s)`. */
export function ribbon(line, widthAt, count = Math.max(6, line.length * 2)) {
    const spine = steps(0, line.length - 1, count, (t) => along(line, t));
    const bank = (side) =>
        spine.map((p, i) => {
            const [dx, dy] = tangent(spine[i - 1], p, spine[i + 1]);
            const reach = (side * widthAt(i / count)) / 2 / (Math.hypot(dx, dy) || 1);
            return moved(p, -dy * reach, dx * reach);
        });
    return shape([...bank(1), ...reversed(bank(-1))]);
}

/** A brush stroke: widest in the middle and pointed at both ends. */
export const brush = (line, width, count) => ribbon(line, (s) => width * Math.sin(Math.PI * s), count);

/** A repeatable source of numbers from 0 up to 1, so that a picture is the same every time. */
export function seeded(seed) {
    let state = Math.imul(seed + 1, 0x9e3779b1);
    return () => {
        state = (state + 0x6d2b79f5) | 0;
        let bits = Math.imul(state ^ (state >>> 15), state | 1);
        bits ^= bits + Math.imul(bits ^ (bits >>> 7), bits | 61);
        return ((bits ^ (bits >>> 14)) >>> 0) / 2 ** 32;
    };
}
