// What the server names by itself (categories, places and the like) reaches a player in her own language.
// Each feature's words.ar.json, words.xx.json ... maps such an English name to its translation.
//
// A text that a feature puts together from parts is translated by a pattern: a key with {0}, {1} ... stands for any
// text of that shape, and each part is translated in turn ("{0} opens at level {1}."). A tooltip's parts, which the
// client splits at " | ", are translated one by one.

import { readFileSync } from 'node:fs';
import { featureFiles } from './features.js';

const TOOLTIP_SEPARATOR = ' | ';
const dictionaries = new Map();

function patternOf(english, translation) {
    const parts = english.split(/\{(\d+)\}/);
    const order = parts.filter((_, index) => index % 2 === 1).map(Number);
    const source = parts.map((part, index) => (index % 2 ? '(.+?)' : part.replace(/[.*+?^${}()|[\]\\]/g, '\\$&')));
    return { shape: new RegExp(`^${source.join('')}$`, 's'), order, translation };
}

function dictionary(language) {
    if (!dictionaries.has(language)) {
        const files = featureFiles(new RegExp(`[/.]words\\.${language}\\.json$`));
        const words = Object.assign({}, ...files.map((file) => JSON.parse(readFileSync(file))));
        const patterns = Object.entries(words)
            .filter(([english]) => /\{\d+\}/.test(english))
            .map(([english, translation]) => patternOf(english, translation));
        dictionaries.set(language, { words, patterns });
    }
    return dictionaries.get(language);
}

function translatedText(text, { words, patterns }) {
    if (Object.hasOwn(words, text)) return words[text];
    const translate = (part) => translatedText(part, { words, patterns });
    if (text.includes(TOOLTIP_SEPARATOR)) return text.split(TOOLTIP_SEPARATOR).map(translate).join(TOOLTIP_SEPARATOR);
    // Every pattern has a blank in it, and the many numbers, names and paths of an answer have none.
    if (!text.includes(' ')) return text;
    for (const { shape, order, translation } of patterns) {
        const match = shape.exec(text);
        if (!match) continue;
        const parts = new Map(order.map((number, index) => [number, translate(match[index + 1])]));
        return translation.replace(/\{(\d+)\}/g, (placeholder, number) => parts.get(Number(number)) ?? placeholder);
    }
    return text;
}

/** The answer with every text that is a known name in English, or made of them, replaced by the language's. */
export function spoken(answer, language) {
    const known = language && language !== 'en' ? dictionary(language) : { words: {}, patterns: [] };
    if (Object.keys(known.words).length === 0) return answer;
    const translate = (value) => {
        if (typeof value === 'string') return translatedText(value, known);
        if (Array.isArray(value)) return value.map(translate);
        if (value instanceof Map) return new Map([...value].map(([key, member]) => [key, translate(member)]));
        if (value === null || typeof value !== 'object') return value;
        return Object.fromEntries(Object.entries(value).map(([key, member]) => [key, translate(member)]));
    };
    return translate(answer);
}
