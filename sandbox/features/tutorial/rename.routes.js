// The guide's offer of a new name for her lady: taken when it is 3 to 20 letters long.
import { ok, refuse } from '#sandbox';

const SHORTEST_NAME = 3;
const LONGEST_NAME = 20;

export default {
    'abtutorialtest/renamelady'(player, fields) {
        const name = fields.text('name').trim();
        const letters = [...name].length;
        if (letters < SHORTEST_NAME) refuse('This name is too short.');
        if (letters > LONGEST_NAME) refuse('This name is too long.');
        player.name = name;
        return ok({ newLadyName: name });
    },
};
