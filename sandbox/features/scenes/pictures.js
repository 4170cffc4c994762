// Pictures of the features to come, drawn by the kit of art/scenes until each feature draws its own.

import { SAMPLES } from '#art/scenes/samples.js';

export default SAMPLES;
