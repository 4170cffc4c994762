import { existsSync } from 'node:fs';

// Until the town has its own cast, a few ladies answer the name search. The town, once it is there, answers instead.
const TOWN = new URL('../town/routes.js', import.meta.url);

const LADIES = [
    { id: 2101, playerId: 3101, name: 'Mia', level: 12 },
    { id: 2102, playerId: 3102, name: 'Mirabelle', level: 31 },
    { id: 2103, playerId: 3103, name: 'Emilia', level: 7 },
    { id: 2104, playerId: 3104, name: 'ميار', level: 24 },
    { id: 2105, playerId: 3105, name: 'Maximiliana Rosalind of the Violet Gardens', level: 58 },
    { id: 2106, playerId: 3106, name: 'Mi<b>n</b>a & Co', level: 3 },
    { id: 2107, playerId: 3107, name: 'Camille', level: 19 },
];

const ENTITIES = { '&': '&amp;', '<': '&lt;', '>': '&gt;', '"': '&quot;', "'": '&#039;' };
const htmlEncoded = (text) => text.replace(/[&<>"']/g, (character) => ENTITIES[character]);

/** The other ladies whom a search can find. */
const ladies = () => LADIES;

/** Names that hold the text, those that begin with it first. */
function findByName(text) {
    const wanted = text.toLowerCase();
    const starts = ({ name }) => (name.toLowerCase().startsWith(wanted) ? 0 : 1);
    return ladies()
        .filter(({ name }) => name.toLowerCase().includes(wanted))
        .sort((a, b) => starts(a) - starts(b) || a.id - b.id);
}

export default existsSync(TOWN)
    ? {}
    : {
          'lady/search/by/name': (player, fields) =>
              findByName(fields.text('name')).map(({ id, playerId, name, level }) => ({
                  id: String(id),
                  player_id: String(playerId),
                  name: htmlEncoded(name),
                  level: String(level),
              })),
      };
