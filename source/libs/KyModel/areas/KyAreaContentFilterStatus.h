#pragma once

// Selects areas by whether they hold content; a mask, so both together
// select every area.
enum KyAreaContentFilterStatus : int {
    KyAreaContentFilterStatusNone = 0,
    KyAreaContentFilterStatusEmpty = 1,
    KyAreaContentFilterStatusFilled = 2,
    KyAreaContentFilterStatusAll = 3,
};
