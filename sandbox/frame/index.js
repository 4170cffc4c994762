// Everything a feature needs from the frame: import { ok, charge } from '#sandbox'.
export { address } from './address.js';
export { found, keyed, ok, refuse } from './answers.js';
export { clock, DAY, HOUR, MINUTE } from './clock.js';
export { charge, DIAMONDS, DOLLARS, EMERALDS, grant } from './money.js';
export { PictureAnswer } from './pictures.js';
export { random } from './random.js';
export { chatSocket, gameSocket } from './sockets.js';
export { gather } from './state.js';
export { languageFiles } from './texts.js';
export { spoken } from './words.js';
