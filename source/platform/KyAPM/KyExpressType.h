#pragma once

// How fast an order is to be delivered.
enum KyExpressType {
    KyExpressTypeNone = 0,
    // The ordinary delivery: no express fee.
    KyExpressTypeStandard = 1,
    KyExpressTypeExpress = 2,
};
