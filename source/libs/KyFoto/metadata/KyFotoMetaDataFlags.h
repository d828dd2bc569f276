#pragma once

#include <QtGlobal>

// Free bits that the photo model stores with a photo's metadata and hands
// back unchanged; the model itself gives none of them a meaning.
using KyFotoMetaDataFlags = quint32;
