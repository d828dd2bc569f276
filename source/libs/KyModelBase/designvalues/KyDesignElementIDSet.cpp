#include "KyDesignElementIDSet.h"

#include "KyRegularExpression.h"
#include "KyStringHelper.h"
#include "KyXMLBuilder.h"
#include "KyXMLLoader.h"

#include <QDomDocument>

namespace {

const QString kRootTag = QStringLiteral("designElementIds");

} // namespace

KyDesignElementIDSet::~KyDesignElementIDSet() = default;

QStringList KyDesignElementIDSet::toStringList(bool masked) const
{
    QStringList texts;
    texts.reserve(size());
    for (const KyDesignElementID &id : *this)
        texts.append(masked ? id.toStringWhenUsedForOsrpOrWritingOrderPbd() : id.toString());
    return texts;
}

QString KyDesignElementIDSet::toCSV(bool masked) const
{
    return toStringList(masked).join(QLatin1Char(','));
}

KyDesignElementIDSet KyDesignElementIDSet::parse(const QString &text)
{
    return parse(text.split(QLatin1Char(','), Qt::KeepEmptyParts, Qt::CaseSensitive));
}

KyDesignElementIDSet KyDesignElementIDSet::parse(const QStringList &texts)
{
    KyDesignElementIDSet result;
    for (int id : KyStringHelper::convertToIntList(texts))
        result.insert(KyDesignElementID(id));
    return result;
}

KyDesignElementIDSet KyDesignElementIDSet::guessDesignElementIDs(const QSet<QString> &names)
{
    static const KyRegularExpression digitRun(QStringLiteral("[0-9]+"));
    KyDesignElementIDSet result;
    for (const QString &name : names) {
        QRegularExpressionMatchIterator it = digitRun.globalMatch(name);
        while (it.hasNext()) {
            bool ok = false;
            const int id = it.next().capturedRef(0).toInt(&ok, 10);
            // A run too long for an int names no catalogue element.
            if (ok)
                result.insert(KyDesignElementID(id));
        }
    }
    return result;
}

void KyDesignElementIDSet::load(const QFileInfo &file)
{
    clear();
    const QDomElement root = KyXMLLoader::loadDocumentElement(file);
    for (QDomElement child = root.firstChildElement(KyDesignElementID::defaultKey()); !child.isNull();
         child = child.nextSiblingElement(KyDesignElementID::defaultKey())) {
        const KyDesignElementID id = KyDesignElementID::fromXmlText(child);
        if (id.isValid())
            insert(id);
    }
}

bool KyDesignElementIDSet::save(const QFileInfo &file) const
{
    QDomDocument document;
    QDomElement root = KyXMLBuilder::buildRootElement(document, kRootTag);
    for (const KyDesignElementID &id : *this)
        id.toXMLText(root);
    return KyXMLBuilder::saveUTF8(document, file, nullptr);
}
