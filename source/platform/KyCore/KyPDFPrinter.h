#pragma once

#include "kycore_export.h"

class QPdfWriter;

// The program's PDF set-up.
class KYCORE_EXPORT KyPDFPrinter
{
public:
    // Prepares a new writer before a painter opens it: 254 dots per inch,
    // so one painter unit is a tenth of a millimetre, no page margins, and
    // the application as the document's creator. The page size stays the
    // writer's until the caller sets one.
    static void initWriter(QPdfWriter &writer);
};
