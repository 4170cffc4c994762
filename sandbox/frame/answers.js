/** Thrown to end a route with a "status" and a "message" for the player. */
export class Refusal extends Error {
    constructor(message, members) {
        super(message);
        this.answer = { status: '0', message, ...members };
    }
}

/** A successful answer. */
export const ok = (members) => ({ status: '1', ...members });

/** Ends the route with a refusal, and undoes whatever it did to the player. */
export function refuse(message, members) {
    throw new Refusal(message, members);
}

/** The value, or a refusal when a search gave none: found(player.pets.find(…), 'pet'). */
export const found = (value, what) => value ?? refuse(`There is no such ${what}.`);

/** An object of records by id that keeps the list's order, which a plain object with integer keys would not. */
export const keyed = (records, describe = (record) => record, key = 'id') =>
    new Map(records.map((record, index) => [record[key], describe(record, index)]));

/** JSON text, with each Map written as an object in its own order. */
export function toJson(value) {
    if (Array.isArray(value)) return `[${value.map(toJson).join(',')}]`;
    if (value === null || typeof value !== 'object') return JSON.stringify(value) ?? 'null';
    const members = (value instanceof Map ? [...value] : Object.entries(value))
        .filter(([, member]) => member !== undefined)
        .map(([name, member]) => `${JSON.stringify(String(name))}:${toJson(member)}`);
    return `{${members.join(',')}}`;
}
