#include "KyVideoFrameIndexList.h"

#include "KyStringHelper.h"

#include <QDomElement>
#include <QStringList>

namespace {

const QString &frameNumbersAttribute()
{
    static const QString name = QStringLiteral("frameNumbers");
    return name;
}

} // namespace

KyVideoFrameIndexList::KyVideoFrameIndexList(const KyVideoFrameIndex &index)
{
    append(index);
}

KyVideoFrameIndexList::KyVideoFrameIndexList(std::initializer_list<KyVideoFrameIndex> indices)
    : QList<KyVideoFrameIndex>(indices)
{
}

KyVideoFrameIndexList::~KyVideoFrameIndexList() = default;

QString KyVideoFrameIndexList::toCsv() const
{
    QStringList numbers;
    numbers.reserve(size());
    for (const KyVideoFrameIndex &index : *this)
        numbers.append(QString::number(index.frame()));
    return numbers.join(QLatin1Char(','));
}

KyVideoFrameIndexList KyVideoFrameIndexList::fromCsv(const QString &text)
{
    KyVideoFrameIndexList result;
    const QList<int> numbers =
        KyStringHelper::stringListToIntList(text.split(QLatin1Char(','), Qt::SkipEmptyParts));
    result.reserve(numbers.size());
    for (int number : numbers)
        result.append(KyVideoFrameIndex(number));
    return result;
}

void KyVideoFrameIndexList::encode(QDomElement &element) const
{
    element.setAttribute(frameNumbersAttribute(), toCsv());
}

KyVideoFrameIndexList KyVideoFrameIndexList::decode(const QDomElement &element)
{
    return fromCsv(element.attribute(frameNumbersAttribute()));
}

unsigned int KyVideoFrameIndexList::hash() const
{
    quint32 h = 0;
    for (const KyVideoFrameIndex &index : *this) {
        const quint32 a = h + quint32(index.frame());
        h = a < 2000000000u ? a * 2u : a;
    }
    return h;
}
