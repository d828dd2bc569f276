#include "KyStringHelper.h"

#include "KyApplicationLocale.h"

#include <QCollator>

bool KyStringHelper::numberAwareProductNameLessThan(const QString &first, const QString &second)
{
    // The C locale collates code unit by code unit and ignores the numeric
    // mode, so it would put "10" before "9".
    QLocale locale = KyApplicationLocale::instance()->locale();
    if (locale.language() == QLocale::C)
        locale = QLocale(QLocale::English, QLocale::UnitedStates);

    // A collator is not safe to share between threads, and building one per
    // comparison is slow inside a sort.
    thread_local QCollator collator(QLocale(QLocale::English, QLocale::UnitedStates));
    thread_local bool numeric = false;
    if (!numeric || collator.locale() != locale) {
        collator.setLocale(locale);
        collator.setNumericMode(true);
        numeric = true;
    }
    return collator.compare(first, second) < 0;
}

QList<int> KyStringHelper::convertToIntList(const QStringList &texts)
{
    QList<int> result;
    result.reserve(texts.size());
    for (const QString &text : texts) {
        const QString trimmed = text.trimmed();
        if (!trimmed.isEmpty())
            result.append(trimmed.toInt(nullptr, 10));
    }
    return result;
}

QList<int> KyStringHelper::stringListToIntList(const QStringList &texts)
{
    QList<int> result;
    result.reserve(texts.size());
    for (const QString &text : texts) {
        bool ok = false;
        const int number = text.trimmed().toInt(&ok, 10);
        if (ok)
            result.append(number);
    }
    return result;
}
