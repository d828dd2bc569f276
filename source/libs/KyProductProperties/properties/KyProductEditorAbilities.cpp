#include "KyProductEditorAbilities.h"

#include "KyXMLParser.h"

#include <QHash>
#include <QSharedData>

class KyProductEditorAbilitiesImpl : public QSharedData
{
public:
    bool hasAssistant = false;
    bool convertable = true;
    KyPageNamingStyle pageNamingStyle;
    int editorStartPage = 0;
    KyDateRangeConstraint dateRangeConstraint;
    bool showChangeBaseDesignButton = false;
    QHash<KyJigType, KyJigEditorAbilities> jigAbilities;
};

namespace {

// Answers for every kind a product does not configure.
const KyJigEditorAbilities defaultJigAbilities;

} // namespace

KyProductEditorAbilities::KyProductEditorAbilities() = default;

KyProductEditorAbilities::KyProductEditorAbilities(const QDomElement &abilitiesElement)
{
    if (abilitiesElement.isNull() || abilitiesElement.tagName() != QLatin1String("editorAbilities"))
        return;

    auto *impl = new KyProductEditorAbilitiesImpl;
    d = impl;
    impl->convertable = KyXMLParser::boolAttribute(abilitiesElement, QStringLiteral("convertable"), true);
    impl->hasAssistant = KyXMLParser::boolAttribute(
        abilitiesElement.firstChildElement(QStringLiteral("assistant")), QStringLiteral("enabled"), false);
    impl->pageNamingStyle = KyPageNamingStyle(KyXMLParser::text(abilitiesElement, QStringLiteral("pageNamingStyle")));
    impl->editorStartPage = KyXMLParser::intText(abilitiesElement, QStringLiteral("startPage"), 0);
    impl->dateRangeConstraint =
        KyDateRangeConstraint(abilitiesElement.firstChildElement(QStringLiteral("dateRangeConstraint")));

    const QDomElement jigs = abilitiesElement.firstChildElement(QStringLiteral("jigs"));
    impl->showChangeBaseDesignButton =
        KyXMLParser::boolAttribute(jigs, QStringLiteral("showChangeBaseDesignButton"), false);
    // Elements are named by kind keywords, aliases and any letter case
    // included; names that are no keyword are skipped.
    for (QDomElement jig = jigs.firstChildElement(); !jig.isNull(); jig = jig.nextSiblingElement()) {
        const KyJigType jigType(jig.tagName());
        if (jigType.isValid())
            impl->jigAbilities.insert(jigType, KyJigEditorAbilities(jig));
    }
}

KyProductEditorAbilities::KyProductEditorAbilities(const KyProductEditorAbilities &other) = default;

KyProductEditorAbilities::KyProductEditorAbilities(KyProductEditorAbilities &&other) noexcept = default;

KyProductEditorAbilities &KyProductEditorAbilities::operator=(const KyProductEditorAbilities &other) = default;

KyProductEditorAbilities &KyProductEditorAbilities::operator=(KyProductEditorAbilities &&other) noexcept = default;

KyProductEditorAbilities::~KyProductEditorAbilities() = default;

bool KyProductEditorAbilities::hasAssistant() const
{
    return d->hasAssistant;
}

bool KyProductEditorAbilities::isConvertable() const
{
    return d->convertable;
}

KyPageNamingStyle KyProductEditorAbilities::pageNamingStyle() const
{
    return d->pageNamingStyle;
}

int KyProductEditorAbilities::editorStartPage() const
{
    return d->editorStartPage;
}

KyDateRangeConstraint KyProductEditorAbilities::dateRangeConstraint() const
{
    return d->dateRangeConstraint;
}

bool KyProductEditorAbilities::showChangeBaseDesignButton() const
{
    return d->showChangeBaseDesignButton;
}

bool KyProductEditorAbilities::isJigEnabled(const KyJigType &jigType) const
{
    return jigAbilities(jigType).isEnabled();
}

bool KyProductEditorAbilities::requiresExactArticle(const KyJigType &jigType) const
{
    return jigAbilities(jigType).requiresExactArticle();
}

KyThematicCategorySet KyProductEditorAbilities::allowedCategories(const KyJigType &jigType,
                                                                  const KyPageType &pageType) const
{
    return KyThematicCategorySet(jigAbilities(jigType).allowedCategories(pageType));
}

bool KyProductEditorAbilities::canAlignBackgrounds() const
{
    return jigAbilities(KyJigType(KyJigTypeBackground)).alignable();
}

bool KyProductEditorAbilities::canRotateBackgrounds() const
{
    return jigAbilities(KyJigType(KyJigTypeBackground)).rotatable();
}

bool KyProductEditorAbilities::fullBackgroundOnEachPage() const
{
    return jigAbilities(KyJigType(KyJigTypeBackground)).fullOnEachPage();
}

bool KyProductEditorAbilities::operator==(const KyProductEditorAbilities &other) const
{
    if (d == other.d)
        return true;
    return d->hasAssistant == other.d->hasAssistant && d->convertable == other.d->convertable
        && d->pageNamingStyle == other.d->pageNamingStyle && d->editorStartPage == other.d->editorStartPage
        && d->showChangeBaseDesignButton == other.d->showChangeBaseDesignButton
        && d->jigAbilities == other.d->jigAbilities;
}

const KyJigEditorAbilities &KyProductEditorAbilities::jigAbilities(const KyJigType &jigType) const
{
    const auto it = d->jigAbilities.constFind(jigType);
    return it == d->jigAbilities.cend() ? defaultJigAbilities : it.value();
}
