#pragma once

#include <QList>

// Production numbers of the pages of a product, the i-th belonging to the
// i-th page: the order in which production wants the page files.
using KyProductionNumberingList = QList<int>;
