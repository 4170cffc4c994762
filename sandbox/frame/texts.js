import { createHash } from 'node:crypto';
import { readFileSync } from 'node:fs';
import { featureFiles } from './features.js';

const textFiles = (language) => featureFiles(new RegExp(`[/.]texts\\.${language}\\.json$`));
const read = (language) => Object.assign({}, ...textFiles(language).map((file) => JSON.parse(readFileSync(file))));

/** The language files, put together from every feature's texts.en.json, texts.ar.json and so on. */
export const languageFiles = {
    /** Tag to text; English stands in for whatever the language lacks. */
    texts: (language) => ({ ...read('en'), ...read(language) }),

    /** Changes with any text, so that a client never keeps a stale file. */
    version() {
        const hash = createHash('sha1');
        for (const file of textFiles('\\w+')) hash.update(readFileSync(file));
        return String(hash.digest().readUInt32BE() >>> 1);
    },
};
