#include "KyXMLKeywords.h"

#include <QStringList>

KyXMLKeywords::KyXMLKeywords()
{
    insert(QStringLiteral("alignleft"), 1);
    insert(QStringLiteral("alignleading"), 1);
    insert(QStringLiteral("alignright"), 2);
    insert(QStringLiteral("aligntrailing"), 2);
    insert(QStringLiteral("alignhcenter"), 4);
    insert(QStringLiteral("alignjustify"), 8);
    insert(QStringLiteral("alignabsolute"), 16);
    insert(QStringLiteral("alignhorizontal_mask"), 31);
    insert(QStringLiteral("aligntop"), 32);
    insert(QStringLiteral("alignbottom"), 64);
    insert(QStringLiteral("alignvcenter"), 128);
    // 224, not Qt's 480: the baseline flag has no keyword of its own.
    insert(QStringLiteral("alignvertical_mask"), 224);
    insert(QStringLiteral("aligncenter"), 132);
}

void KyXMLKeywords::insert(const QString &keyword, int value)
{
    const QString key = keyword.toUpper();
    m_alignments.insert(key, value);
    m_rows.append(qMakePair(key, value));
}

Qt::Alignment KyXMLKeywords::alignment(const QString &text) const
{
    int flags = 0;
    const QStringList parts = text.toUpper().split(QLatin1Char(','), Qt::KeepEmptyParts);
    for (const QString &part : parts)
        flags |= m_alignments.value(part.trimmed(), m_fallback);
    return Qt::Alignment(flags);
}

QString KyXMLKeywords::alignmentString(Qt::Alignment alignment) const
{
    const int flags = int(alignment);
    QStringList keywords;
    int written = 0;
    for (const auto &row : m_rows) {
        const int value = row.second;
        const bool singleFlag = value != 0 && (value & (value - 1)) == 0;
        if (singleFlag && (flags & value) && !(written & value)) {
            keywords << row.first;
            written |= value;
        }
    }
    return keywords.join(QLatin1Char(','));
}
