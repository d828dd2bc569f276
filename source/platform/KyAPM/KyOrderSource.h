#pragma once

// The way an order reaches the laboratory. Catalogue keywords: "online",
// "pos".
enum KyOrderSource {
    KyOrderSourceNone = 0,
    // Uploaded from the program.
    KyOrderSourceOnline = 1,
    // Handed in at a shop terminal.
    KyOrderSourcePOS = 2,
};
