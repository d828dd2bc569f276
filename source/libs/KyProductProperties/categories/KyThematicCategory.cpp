#include "KyThematicCategory.h"

#include "KyThematicCategoryTranslationRegistry.h"

#include <KyApplicationLocale.h>
#include <KyDirectoryConfig.h>
#include <KyXMLLoader.h>
#include <KyXMLParser.h>

#include <QDomElement>
#include <QDomNodeList>

#include <initializer_list>

namespace {

QString translationOf(const QString &internalName)
{
    // The empty category needs no look-up, and default-constructed
    // categories must not pull in the translation files.
    if (internalName.isEmpty())
        return QString();
    return KyThematicCategoryTranslationRegistry::instance()->translate(internalName, KyApplicationLocale::instance()->locale());
}

} // namespace

// A record never holds an empty visible name beside a non-empty internal
// name: an empty one is replaced by the translation as soon as it is set.
// Reading the visible name therefore never writes to a record that other
// threads may be reading at the same time.
class KyThematicCategoryImpl : public QSharedData
{
public:
    KyThematicCategoryImpl() = default;
    KyThematicCategoryImpl(const QString &internalName, const QString &visibleName)
        : m_internalName(internalName)
        , m_visibleName(visibleName.isEmpty() ? translationOf(internalName) : visibleName)
    {
    }
    KyThematicCategoryImpl(const KyThematicCategoryImpl &other) = default;

    const QString &internalName() const { return m_internalName; }
    const QString &visibleName() const { return m_visibleName; }
    void setVisibleName(const QString &visibleName)
    {
        m_visibleName = visibleName.isEmpty() ? translationOf(m_internalName) : visibleName;
    }
    bool isEmpty() const { return m_internalName.isEmpty(); }

    bool operator==(const KyThematicCategoryImpl &other) const
    {
        return m_visibleName.compare(other.m_visibleName, Qt::CaseInsensitive) == 0;
    }
    bool operator<(const KyThematicCategoryImpl &other) const
    {
        return m_visibleName.toLower() < other.m_visibleName.toLower();
    }

private:
    QString m_internalName;
    QString m_visibleName;
};

namespace {

bool equalsOneOf(const KyThematicCategory &category, std::initializer_list<KyThematicCategory> candidates)
{
    for (const KyThematicCategory &candidate : candidates) {
        if (category == candidate)
            return true;
    }
    return false;
}

} // namespace

KyThematicCategory::KyThematicCategory() = default;

KyThematicCategory::KyThematicCategory(const QString &internalName, const QString &visibleName)
    : d(new KyThematicCategoryImpl(internalName, visibleName))
{
}

KyThematicCategory::KyThematicCategory(const KyThematicCategory &other) = default;

// A moved-from handle keeps a record (the empty one), so every operation on
// it stays valid; a null record would crash the next access.
KyThematicCategory::KyThematicCategory(KyThematicCategory &&other) noexcept = default;

KyThematicCategory &KyThematicCategory::operator=(const KyThematicCategory &other) = default;

KyThematicCategory &KyThematicCategory::operator=(KyThematicCategory &&other) noexcept = default;

KyThematicCategory::~KyThematicCategory() = default;

QString KyThematicCategory::internalName() const
{
    return d->internalName();
}

QString KyThematicCategory::visibleName() const
{
    return d->visibleName();
}

void KyThematicCategory::setVisibleName(const QString &visibleName)
{
    d->setVisibleName(visibleName);
}

bool KyThematicCategory::isEmpty() const
{
    return d->isEmpty();
}

bool KyThematicCategory::operator==(const KyThematicCategory &other) const
{
    return d == other.d || *d == *other.d;
}

bool KyThematicCategory::operator<(const KyThematicCategory &other) const
{
    return *d < *other.d;
}

#define KY_CATEGORY_ONCE(function, internal, visible)                                                                  \
    KyThematicCategory KyThematicCategory::function()                                                                  \
    {                                                                                                                  \
        static const KyThematicCategory category(internal, visible);                                                   \
        return category;                                                                                               \
    }

#define KY_CATEGORY_EACH_CALL(function, internal)                                                                      \
    KyThematicCategory KyThematicCategory::function()                                                                  \
    {                                                                                                                  \
        return KyThematicCategory(internal, QString());                                                                \
    }

KY_CATEGORY_ONCE(category0, QStringLiteral("0"), QString())
KY_CATEGORY_ONCE(category1, QStringLiteral("1"), QString())
KY_CATEGORY_ONCE(category2, QStringLiteral("2"), QString())
KY_CATEGORY_ONCE(categoryAll, allText(), QString())
KY_CATEGORY_ONCE(colorsCategory, QStringLiteral("Farben"), QString())
KY_CATEGORY_ONCE(emboss, QStringLiteral("Effektlack"), QString())
KY_CATEGORY_ONCE(favourites, QStringLiteral("Favoriten"), QString())
KY_CATEGORY_ONCE(fitsToSpotColor, QString::fromUtf8("Stile mit gewählter Veredelung"), QString())
KY_CATEGORY_EACH_CALL(fitsToStyleV2Category, QStringLiteral("category-fits-to-styleV2"))
KY_CATEGORY_ONCE(flatColor, flatColorBackgroundCategoryName(), flatColorBackgroundCategoryName())
KY_CATEGORY_ONCE(gold, QStringLiteral("Gold"), QString())
KY_CATEGORY_EACH_CALL(linnenCapable, QStringLiteral("feature-linnen-capable"))
KY_CATEGORY_ONCE(multiColor, multiColorBackgroundCategoryName(), QString())
KY_CATEGORY_ONCE(newInstalledCategory, QStringLiteral("category-last-downloaded"), QString())
KY_CATEGORY_EACH_CALL(pseudoCategoryInverted, QStringLiteral("pseudo-category-inverted"))
KY_CATEGORY_ONCE(recycleBin, QStringLiteral("Papierkorb"), QString())
KY_CATEGORY_ONCE(roseGold, QString::fromUtf8("Roségold"), QString())
KY_CATEGORY_ONCE(silver, QStringLiteral("Silber"), QString())
KY_CATEGORY_ONCE(silverInk, QStringLiteral("Metallic Effekt"), QString())
KY_CATEGORY_ONCE(suggestedByAI, QStringLiteral("Passend zu Ihren Fotos"), QString())
KY_CATEGORY_ONCE(userCliparts, QStringLiteral("Meine Cliparts"), QString())
KY_CATEGORY_ONCE(userLayouts, QStringLiteral("Meine Layouts"), QString())
KY_CATEGORY_ONCE(userMask, QStringLiteral("Meine Masken"), QString())
KY_CATEGORY_ONCE(userMaskFrames, QStringLiteral("Meine Rahmen"), QString())

#undef KY_CATEGORY_ONCE
#undef KY_CATEGORY_EACH_CALL

// Written out so that the translation tools see tr() inside the class.
KyThematicCategory KyThematicCategory::frames()
{
    static const KyThematicCategory category(QStringLiteral("InterneRahmen"), tr("Rahmen"));
    return category;
}

KyThematicCategory KyThematicCategory::passpartouts()
{
    static const KyThematicCategory category(QStringLiteral("InterneMasken"), tr("Masken"));
    return category;
}

KyThematicCategory KyThematicCategory::userBookStyles()
{
    static const KyThematicCategory category(QStringLiteral("Meine Buchvorlagen"), tr("Meine Buchvorlagen"));
    return category;
}

QString KyThematicCategory::allText()
{
    return tr("Alle anzeigen");
}

QString KyThematicCategory::flatColorBackgroundCategoryName()
{
    return QStringLiteral("category-colours");
}

QString KyThematicCategory::multiColorBackgroundCategoryName()
{
    return QStringLiteral("Multicolor");
}

bool KyThematicCategory::isCategoryAll() const
{
    return internalName() == categoryAll().internalName();
}

bool KyThematicCategory::isPrimaryCategory() const
{
    const QString name = internalName();
    return name == passpartouts().internalName() || name == frames().internalName();
}

bool KyThematicCategory::isFavourite() const
{
    return *this == favourites();
}

bool KyThematicCategory::isRecycleBin() const
{
    return *this == recycleBin();
}

bool KyThematicCategory::isSuggestedByAI() const
{
    return *this == suggestedByAI();
}

bool KyThematicCategory::isSpotColorCategory() const
{
    return equalsOneOf(*this, {gold(), silver(), emboss(), roseGold(), silverInk()});
}

bool KyThematicCategory::isUserCategory() const
{
    return equalsOneOf(*this, {userCliparts(), userMaskFrames(), userMask(), userBookStyles(), userLayouts()});
}

QHash<QString, QColor> KyThematicCategory::readColorsXML()
{
    QHash<QString, QColor> colors;
    const QString path = KyDirectoryConfig::instance()->resource(QStringLiteral("colors.xml"), false);
    const QDomElement root = KyXMLLoader::loadDocumentElement(QFileInfo(path));
    const QDomNodeList elements = root.elementsByTagName(QStringLiteral("color"));
    for (int i = 0; i < elements.size(); ++i) {
        const QDomElement element = elements.at(i).toElement();
        colors.insert(KyXMLParser::attribute(element, QStringLiteral("name"), QString(), false),
                      QColor(KyXMLParser::attribute(element, QStringLiteral("rgb"), QString(), false)));
    }
    return colors;
}

QColor KyThematicCategory::color(const QString &name)
{
    // Read once: a changed file takes effect at the next program start.
    static const QHash<QString, QColor> colors = readColorsXML();

    const QColor own = colors.value(name);
    if (own.isValid() || name.size() < 10)
        return own;
    return colors.value(name.left(name.size() - 9));
}

QColor KyThematicCategory::color() const
{
    return color(internalName());
}

QString KyThematicCategory::colorSortKey() const
{
    int hue = 0;
    int saturation = 0;
    int value = 0;
    color().getHsv(&hue, &saturation, &value);

    int group = 3;
    if (hue < 0) {
        hue = 0;
        group = 1;
    }
    if (saturation < 40)
        group = 2;

    const QLatin1Char fill(' ');
    return QString::number(group) + QString::number(hue, 16).rightJustified(2, fill)
        + QString::number(saturation, 16).rightJustified(2, fill) + QString::number(value, 16).rightJustified(2, fill);
}

const QHash<int, KyThematicCategory> &KyThematicCategory::spotColorHash()
{
    static const QHash<int, KyThematicCategory> mapping{
        {KySpotColorNone, KyThematicCategory()},
        {KySpotColorEffectVarnish, emboss()},
        {KySpotColorGold, gold()},
        {KySpotColorSilver, silver()},
        {KySpotColorRoseGold, roseGold()},
        {KySpotColorSilverInk, silverInk()},
    };
    return mapping;
}

KyThematicCategory KyThematicCategory::fromSpotColor(const KySpotColor &spotColor)
{
    return spotColorHash().value(int(spotColor.value()));
}

KySpotColor KyThematicCategory::toSpotColor() const
{
    const QHash<int, KyThematicCategory> &mapping = spotColorHash();
    for (auto it = mapping.cbegin(); it != mapping.cend(); ++it) {
        if (it.value() == *this)
            return KySpotColor(static_cast<KySpotColorEnum>(it.key()));
    }
    return KySpotColor();
}

bool KyThematicCategory::compareAlphabetically(const KyThematicCategory &a, const KyThematicCategory &b)
{
    QString nameA = a.visibleName();
    QString nameB = b.visibleName();
    if (a.isUserCategory())
        nameB.prepend(QLatin1Char('_'));
    if (b.isUserCategory())
        nameA.prepend(QLatin1Char('_'));
    return nameA < nameB;
}

uint qHash(const KyThematicCategory &category, uint seed)
{
    // Case folding is what the case-insensitive comparison of operator==
    // applies, so equal categories give equal keys.
    return qHash(category.visibleName().toCaseFolded(), seed);
}

QDebug operator<<(QDebug debug, const KyThematicCategory &category)
{
    QDebugStateSaver saver(debug);
    debug.nospace().noquote() << "Category name: " << category.internalName() << " visible name: " << category.visibleName();
    return debug;
}
