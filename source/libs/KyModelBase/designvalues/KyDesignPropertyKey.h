#pragma once

// What a design element carries into an order; single bits.
enum KyDesignPropertyKey : int {
    PROPERTY_KEY_ID = 1,
    PROPERTY_KEY_MODIFIED = 2,
    PROPERTY_KEY_HUE = 4,
    PROPERTY_KEY_FADING = 8,
    PROPERTY_KEY_VARIANT = 16,
    PROPERTY_KEY_STYLESHEET = 32,
    PROPERTY_KEY_SPOTCOLOR = 64,
    PROPERTY_KEY_SPOTID = 128,
    PROPERTY_KEY_STYLE_VARIANT = 256,
};
