#pragma once

// The respects in which a design element is categorised; single bits.
enum KyCategoryType : int {
    CATEGORY_TYPE_SUBCATEGORY = 1,
    CATEGORY_TYPE_GROUP = 2,
    CATEGORY_TYPE_EXAMPLE = 4,
    CATEGORY_TYPE_SPOTCOLOR = 8,
};
