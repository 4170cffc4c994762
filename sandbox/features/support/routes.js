import { address, ok } from '#sandbox';

export default {
    'services/feedback/urls': () =>
        ok({ feedback: `${address.origin}/pages/support`, payment: `${address.origin}/pages/payment-support` }),
};
