#include "KyProductList.h"
