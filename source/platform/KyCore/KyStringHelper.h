#pragma once

#include "kycore_export.h"

#include <QList>
#include <QString>
#include <QStringList>

class KYCORE_EXPORT KyStringHelper
{
public:
    KyStringHelper() = delete;

    // Product names sort as people read them: "Fotobuch 9" before
    // "Fotobuch 10", the numbers inside a name compared by value.
    static bool numberAwareProductNameLessThan(const QString &first, const QString &second);

    // One decimal integer per text, blanks around it allowed; a text that is
    // no number gives 0. Blank texts are skipped, so the empty text of an
    // empty list reads back as an empty list.
    static QList<int> convertToIntList(const QStringList &texts);

    // The texts that are decimal integers (blanks around them allowed), in
    // order; any other text is left out, so a stray word in stored numbers
    // cannot turn into a 0 that looks real.
    static QList<int> stringListToIntList(const QStringList &texts);

    // The texts sorted (code unit order) with duplicates left out.
    static QStringList uniqueSorted(const QStringList &texts);

    // The text without the dates in it, as album names carry them
    // ("2019-07-12 Urlaub", "Urlaub 12.07.2019", "Juli 2019 Rom", "Sommer
    // 2018-2019"): numeric dates, month names with a year, and years from
    // 1900 to 2099 standing alone. Separators left at either end and doubled
    // blanks go too. Numbers that are no dates ("Zimmer 12") stay.
    static QString removeDates(const QString &text);
};
