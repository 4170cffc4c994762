import { refuse } from './answers.js';

/** The fields of a request. Each is required, and its absence refused, unless a fallback is given. */
export class Fields {
    /** Takes the values by their full names, as "clothes[0][id]". */
    constructor(values) {
        this.values = values;
    }

    has(name) {
        return Object.hasOwn(this.values, name);
    }

    text(name, fallback) {
        if (this.has(name)) return this.values[name];
        return fallback === undefined ? refuse(`The field "${name}" is missing.`) : fallback;
    }

    number(name, fallback) {
        if (!this.has(name)) return this.text(name, fallback);
        const value = Number(this.values[name]);
        return Number.isFinite(value) ? value : refuse(`The field "${name}" is not a number.`);
    }

    /** True for "1" and "True", false for anything else and when absent. */
    flag(name) {
        return /^(1|true)$/i.test(this.text(name, ''));
    }

    /** The fields name[key]… by key. A value is a text, or Fields where more brackets follow. */
    map(name) {
        const entries = new Map();
        for (const [fullName, value] of Object.entries(this.values)) {
            if (!fullName.startsWith(`${name}[`)) continue;
            // Some names end in "=", which means nothing.
            const [, key, inner, rest] = fullName.slice(name.length).match(/^\[(.*?)\](?:\[(.*?)\](.*?))?=?$/) ?? [];
            if (key === undefined) continue;
            if (inner === undefined) {
                entries.set(key, value);
            } else {
                if (!(entries.get(key) instanceof Fields)) entries.set(key, new Fields({}));
                entries.get(key).values[inner + rest] = value;
            }
        }
        return entries;
    }

    /** The fields name[0]…, name[1]… as a list, empty when there are none. */
    list(name) {
        return [...this.map(name).values()];
    }
}

/** Gives nested values their bracketed names back: { a: [{ id: 1 }] } becomes { "a[0][id]": "1" }. */
export function flatten(nested, prefix = '', flat = {}) {
    for (const [key, value] of Object.entries(nested ?? {})) {
        const name = prefix ? `${prefix}[${key}]` : key;
        if (typeof value === 'object') flatten(value, name, flat);
        else flat[name] = String(value);
    }
    return flat;
}
