// Keyword round trips of every product-vocabulary enumeration, one table each.
#include "KyKeywordRoundTrip.h"
