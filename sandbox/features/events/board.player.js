import * as board from './board.js';

export const fresh = () => ({ eventBoard: board.fresh() });
export const presets = board.presets;
