#include "KyStringHelper.h"

#include "KyApplicationLocale.h"

#include <QCollator>
#include <QRegularExpression>

#include <algorithm>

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

QStringList KyStringHelper::uniqueSorted(const QStringList &texts)
{
    QStringList result = texts;
    std::sort(result.begin(), result.end());
    result.erase(std::unique(result.begin(), result.end()), result.end());
    return result;
}

QString KyStringHelper::removeDates(const QString &text)
{
    // Built once: QRegularExpression is safe to share for matching.
    static const QRegularExpression dates(QStringLiteral(
        "(?<![\\d\\p{L}])("
        // 2019-07-12, 2019_07_12, 2019.07.12, 2019-07
        "(19|20)\\d\\d[-_.](0?[1-9]|1[0-2])([-_.](0?[1-9]|[12]\\d|3[01]))?"
        // 12.07.2019, 12.07.19, 12/07/2019, 12-07-2019
        "|(0?[1-9]|[12]\\d|3[01])[./-](0?[1-9]|1[0-2])[./-]((19|20)\\d\\d|\\d\\d)"
        // Juli 2019, July 2019, Jul. 2019
        "|(jan(uar|uary)?|feb(ruar|ruary)?|m(ä|ae)rz|mar(ch)?|apr(il)?|mai|may|jun[ie]?|jul[iy]?"
        "|aug(ust)?|sep(t(ember)?)?|o[ck]t(ober)?|nov(ember)?|de[cz](ember)?)\\.?\\s+(19|20)\\d\\d"
        // 2019
        "|(19|20)\\d\\d"
        ")(?![\\d\\p{L}])"),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    static const QRegularExpression emptyBrackets(QStringLiteral("\\(\\s*[-,;]?\\s*\\)|\\[\\s*[-,;]?\\s*\\]"));
    static const QRegularExpression danglingRange(QStringLiteral("(^|\\s)[-\\x{2013}]+(?=\\s|$)"));
    static const QRegularExpression edges(QStringLiteral("^[\\s\\-_.,;:\\x{2013}]+|[\\s\\-_.,;:\\x{2013}]+$"));

    QString result = text;
    result.remove(dates);
    result.remove(emptyBrackets);
    result.replace(danglingRange, QStringLiteral(" "));
    result.remove(edges);
    return result.simplified();
}
