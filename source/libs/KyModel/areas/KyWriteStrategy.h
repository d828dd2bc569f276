#pragma once

// How a decoration part is written over many areas: over whatever the area
// carries, or only where the area leaves that part empty.
enum KyWriteStrategy : int {
    KyWriteStrategyOverwrite = 0,
    KyWriteStrategyOnlyEmpty = 1,
};
