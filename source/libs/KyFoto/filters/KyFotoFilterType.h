#pragma once

// Every filter object carries one of these for its life. Value 4 is not
// used; 6 belongs to the automatic book's own filter.
enum KyFotoFilterType : int {
    FOTO_FILTER_TYPE_NONE = 0,
    FOTO_FILTER_TYPE_RATING = 1,
    FOTO_FILTER_TYPE_FILENAME = 2,
    FOTO_FILTER_TYPE_CAMERA = 3,
    FOTO_FILTER_TYPE_SEARCH_FIELD = 5,
    FOTO_FILTER_TYPE_RANKING_STATUS = 6,
    FOTO_FILTER_TYPE_USED_FOTOS = 7,
};
