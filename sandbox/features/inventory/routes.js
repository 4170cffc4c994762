import { listItems } from './items.js';

export default { 'items/get/list': listItems };
