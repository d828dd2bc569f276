#pragma once

// The orders of a photo list. Any other value leaves a list as it is.
enum KyFotoSortOption : int {
    FOTO_SORT_BY_NAME = 1,
    // then by name
    FOTO_SORT_BY_FILE_DATE = 2,
    // higher first, then by date taken
    FOTO_SORT_BY_RATING = 3,
    // then by file date
    FOTO_SORT_BY_DATE_TAKEN = 4,
    // by date taken when most photos carry one in their metadata, else by name
    FOTO_SORT_AUTOMATIC = 5,
};
