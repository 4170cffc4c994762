import { DIAMONDS, found, gather, grant, refuse } from '#sandbox';
import { PACKS } from './products.js';

function checkReceipt(fields) {
    const receipt = JSON.parse(Buffer.from(fields.text('originalJson'), 'base64').toString());
    const matches =
        receipt.orderId === fields.text('transactionIdentifier') && receipt.productId === fields.text('productId');
    if (!matches) refuse('invalid_receipt');
}

/** A feature sells a product by exporting `products(player)` from its player.js: `{ deal1: (dealId) => … }`. */
function deliver(player, product, dealId) {
    const sold = gather('products', player)[product];
    if (sold) sold(dealId);
    else grant(player, found(PACKS[product], 'product'), DIAMONDS);
}

export default {
    'payments/android'(player, fields) {
        checkReceipt(fields);
        const transaction = fields.text('transactionIdentifier');
        if (player.transactions.includes(transaction)) refuse('already_used_transaction');
        deliver(player, fields.text('productId').split('.').at(-1), fields.text('deal_id', ''));
        player.transactions.push(transaction);
    },
};
