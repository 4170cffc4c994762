// What the server names by itself (categories, places and the like) reaches a player in her own language.
// Each feature's words.ar.json, words.xx.json ... maps such an English name to its translation.

import { readFileSync } from 'node:fs';
import { featureFiles } from './features.js';

const dictionaries = new Map();

function dictionary(language) {
    if (!dictionaries.has(language)) {
        const files = featureFiles(new RegExp(`[/.]words\\.${language}\\.json$`));
        dictionaries.set(language, Object.assign({}, ...files.map((file) => JSON.parse(readFileSync(file)))));
    }
    return dictionaries.get(language);
}

/** The answer with every text that is a known name in English replaced by the language's. */
export function spoken(answer, language) {
    const words = language && language !== 'en' ? dictionary(language) : {};
    if (Object.keys(words).length === 0) return answer;
    const translate = (value) => {
        if (typeof value === 'string') return Object.hasOwn(words, value) ? words[value] : value;
        if (Array.isArray(value)) return value.map(translate);
        if (value instanceof Map) return new Map([...value].map(([key, member]) => [key, translate(member)]));
        if (value === null || typeof value !== 'object') return value;
        return Object.fromEntries(Object.entries(value).map(([key, member]) => [key, translate(member)]));
    };
    return translate(answer);
}
