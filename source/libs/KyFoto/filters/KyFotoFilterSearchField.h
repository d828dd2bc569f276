#pragma once

#include "KyFotoFilterFilename.h"

// The search field's text, matched as a file-name filter is, under a type of
// its own so that a list can drop it apart from the file-name filter.
class KYFOTO_EXPORT KyFotoFilterSearchField : public KyFotoFilterFilename
{
public:
    explicit KyFotoFilterSearchField(const QString &pattern);
};
