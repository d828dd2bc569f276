#pragma once

#include "KyLocale.h"
#include "KySingleton.h"
#include "kyxml_export.h"

#include <QString>

// The words calendars are printed with, in the language the customer chose
// for the calendar rather than the program's.
//
// So far only what the page names need: the default language and the long
// month names, taken from Qt's locale data until the installed word files
// are read.
class KYXML_EXPORT KyCalendarWordsRegistry : public KySingleton<KyCalendarWordsRegistry>
{
    friend class KySingleton<KyCalendarWordsRegistry>;

public:
    // The language and country of the program's locale.
    KyLocale defaultLanguage() const;
    // Month 1 to 12; any other number gives "unknown".
    QString monthNameLong(const KyLocale &language, int month) const;

protected:
    KyCalendarWordsRegistry();
};
