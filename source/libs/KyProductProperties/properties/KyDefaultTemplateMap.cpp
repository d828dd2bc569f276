#include "KyDefaultTemplateMap.h"

#include "KyPageTypeList.h"
#include "KyXMLParser.h"

#include <QStringList>

KyDefaultTemplateMap::KyDefaultTemplateMap(const QDomElement &defaultsElement)
{
    applyDefaultsNode(defaultsElement);
}

void KyDefaultTemplateMap::applyDefaultsNode(const QDomElement &defaultsElement)
{
    // Every alignment but "fullpage".
    static const QString allAlignments = QStringLiteral("left,right,top,bottom,center,middle");
    static const QString backgroundFallback = QStringLiteral("201");

    for (QDomElement entry = defaultsElement.firstChildElement(QStringLiteral("default")); !entry.isNull();
         entry = entry.nextSiblingElement(QStringLiteral("default"))) {
        const KyPageTypeList pageTypes(entry.attribute(QStringLiteral("pageType")));
        const QList<KyPageAlignmentEnum> alignments =
            KyPageAlignment(entry.attribute(QStringLiteral("alignment"), allAlignments)).splitToBitsSorted();
        const int pageNumber = KyXMLParser::intAttribute(entry, QStringLiteral("pageNr"), KyDefaultTemplateKey::everyPage);
        const QStringList shorthand =
            entry.attribute(QStringLiteral("templates")).split(QLatin1Char(','), Qt::SkipEmptyParts);

        const QString layout = removeUmlauts(
            entry.attribute(QStringLiteral("layout"), shorthand.size() == 2 ? shorthand.at(1) : QString()).trimmed());
        const QString background = removeUmlauts(
            entry.attribute(QStringLiteral("background"), shorthand.isEmpty() ? backgroundFallback : shorthand.first())
                .trimmed());
        const QString design = removeUmlauts(entry.attribute(QStringLiteral("design")));

        for (const KyPageType &pageType : pageTypes) {
            for (KyPageAlignmentEnum alignment : alignments) {
                const KyPageContext context(pageType, KyPageAlignment(alignment));
                m_templates.insert(KyDefaultTemplateKey(context, KyDefaultTemplateTypeLayout, pageNumber), layout);
                m_templates.insert(KyDefaultTemplateKey(context, KyDefaultTemplateTypeBackground, pageNumber),
                                   background);
                m_templates.insert(KyDefaultTemplateKey(context, KyDefaultTemplateTypeDesign, pageNumber), design);
            }
        }
    }
}

QString KyDefaultTemplateMap::findTemplate(const KyDefaultTemplateKey &key) const
{
    const QString exact = m_templates.value(key);
    if (!exact.isEmpty())
        return exact;
    return m_templates.value(
        KyDefaultTemplateKey(key.pageContext(), key.defaultTemplateType(), KyDefaultTemplateKey::everyPage));
}

QString KyDefaultTemplateMap::removeUmlauts(const QString &text)
{
    QString result = text;
    result.replace(QStringLiteral("ä"), QStringLiteral("ae"), Qt::CaseInsensitive);
    result.replace(QStringLiteral("ö"), QStringLiteral("oe"), Qt::CaseInsensitive);
    result.replace(QStringLiteral("ü"), QStringLiteral("ue"), Qt::CaseInsensitive);
    result.replace(QStringLiteral("ß"), QStringLiteral("ss"), Qt::CaseInsensitive);
    return result;
}
