#pragma once

// What a drawable request delivered.
enum KyFotoCacheResultHint : int {
    // Not cached, and the request forbade loading: nothing.
    FOTO_CACHE_RESULT_NOT_CACHED = 0,
    // The wanted size class (or, without the cache, the picture just loaded).
    FOTO_CACHE_RESULT_FOUND = 1,
    // An invalid photo, or an immediate request that produced nothing.
    FOTO_CACHE_RESULT_NOTHING = 2,
    // The loading placeholder, or a cached broken or missing placeholder.
    FOTO_CACHE_RESULT_PLACEHOLDER = 4,
    // A cached picture of another size class while the wanted one loads.
    FOTO_CACHE_RESULT_ALTERNATIVE = 8,
};
