#include "KyJigEditorAbilities.h"

#include "KyXMLParser.h"

#include <QSharedData>

class KyJigEditorAbilitiesImpl : public QSharedData
{
public:
    bool enabled = true;
    bool alignable = true;
    bool rotatable = false;
    bool fullOnEachPage = true;
    bool exactArticle = false;
    QHash<KyPageType, QStringList> allowedCategories;
};

KyJigEditorAbilities::KyJigEditorAbilities()
    : d(new KyJigEditorAbilitiesImpl)
{
}

KyJigEditorAbilities::KyJigEditorAbilities(const QDomElement &jigElement)
    : d(new KyJigEditorAbilitiesImpl)
{
    d->enabled = KyXMLParser::boolAttribute(jigElement, QStringLiteral("enabled"), true);
    d->alignable = KyXMLParser::boolAttribute(jigElement, QStringLiteral("alignable"), true);
    d->rotatable = KyXMLParser::boolAttribute(jigElement, QStringLiteral("rotatable"), false);
    d->fullOnEachPage = KyXMLParser::boolAttribute(jigElement, QStringLiteral("fullOnEachPage"), true);
    d->exactArticle = KyXMLParser::boolAttribute(jigElement, QStringLiteral("exactArticle"), false);

    for (QDomElement categories = jigElement.firstChildElement(QStringLiteral("categories")); !categories.isNull();
         categories = categories.nextSiblingElement(QStringLiteral("categories"))) {
        const KyPageType pageType(KyXMLParser::attribute(categories, QStringLiteral("pageType")));
        // Names are kept as written, blanks included.
        const QStringList names = categories.text().split(QLatin1Char(','), Qt::SkipEmptyParts);
        for (KyPageTypeEnum bit : pageType.splitToBitsSorted())
            d->allowedCategories.insert(KyPageType(bit), names);
    }
}

KyJigEditorAbilities::KyJigEditorAbilities(const KyJigEditorAbilities &other) = default;
KyJigEditorAbilities &KyJigEditorAbilities::operator=(const KyJigEditorAbilities &other) = default;
KyJigEditorAbilities::~KyJigEditorAbilities() = default;

bool KyJigEditorAbilities::isEnabled() const
{
    return d->enabled;
}

bool KyJigEditorAbilities::alignable() const
{
    return d->alignable;
}

bool KyJigEditorAbilities::rotatable() const
{
    return d->rotatable;
}

bool KyJigEditorAbilities::fullOnEachPage() const
{
    return d->fullOnEachPage;
}

bool KyJigEditorAbilities::requiresExactArticle() const
{
    return d->exactArticle;
}

QStringList KyJigEditorAbilities::allowedCategories(const KyPageType &pageType) const
{
    return d->allowedCategories.value(pageType);
}

bool KyJigEditorAbilities::operator==(const KyJigEditorAbilities &other) const
{
    if (d == other.d)
        return true;
    return d->enabled == other.d->enabled && d->alignable == other.d->alignable && d->rotatable == other.d->rotatable
        && d->fullOnEachPage == other.d->fullOnEachPage && d->exactArticle == other.d->exactArticle
        && d->allowedCategories == other.d->allowedCategories;
}
