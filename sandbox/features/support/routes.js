import { address, ok } from '#sandbox';

export default {
    'services/feedback/urls': () => ok({ feedback: address.page('support'), payment: address.page('payment-support') }),
};
