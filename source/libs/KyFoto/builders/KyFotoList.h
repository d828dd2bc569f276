#pragma once

#include "KyFoto.h"

#include <QList>

// The photo lists that builders and sources hand around; the meta type is
// registered under this name by the cache manager.
using KyFotoList = QList<KyFoto>;
