#include "KySpineConfig.h"

#include "KyDistanceUnit.h"
#include "KyFontCreator.h"
#include "KyFontSizeManager.h"
#include "KyXMLParser.h"

#include <QFont>
#include <QFontMetrics>
#include <QSharedData>

#include <cmath>
#include <limits>

// Never changed after construction, so copies share it for good.
class KySpineConfigImpl : public QSharedData
{
public:
    KySpineConfigImpl() = default;
    KySpineConfigImpl(const KyPageCountOrganization &organization, int packagesPerBlock,
                      const KyDistance &baseWidth, const KyDistance &blockWidth, const KyDistance &additionalWidth)
        : m_organization(organization)
        , m_packagesPerBlock(packagesPerBlock)
        , m_baseWidth(baseWidth)
        , m_blockWidth(blockWidth)
        , m_additionalWidth(additionalWidth)
    {
    }
    KySpineConfigImpl(const KySpineConfigImpl &other) = default;
    virtual ~KySpineConfigImpl() = default;

    bool isValid() const { return m_organization.isValid(); }

    int additionalPagePackageBlocks(uint pageCount) const
    {
        if (m_packagesPerBlock == 0)
            return 0;
        return m_organization.countPackages(int(pageCount)) / m_packagesPerBlock;
    }

    KyDistance spineWidth(uint pageCount) const
    {
        return m_baseWidth + additionalWithForPages(pageCount) + m_additionalWidth * 2;
    }

    KyDistance additionalSpineWidth() const { return m_additionalWidth; }

    QSize coverReduceSize() const { return QSize(m_additionalWidth.toBaseUnits(), 0); }

    int spineMaxFontHeigth(uint pageCount, const QString &fontFamily) const
    {
        const QString family = fontFamily.isEmpty() ? KyFontCreator::instance()->defaultFontFamily() : fontFamily;
        // Keep clear of the fold on either side.
        const KyDistance usable = (spineWidth(pageCount) - m_additionalWidth * 2) * 0.85;
        const double rounded = std::floor(usable.value() + 0.5);
        // Widths come from product files: one that is no number or does not
        // fit an int leaves no room, as for the cover reduction.
        const bool inRange = std::isfinite(rounded) && rounded >= double(std::numeric_limits<int>::min())
            && rounded <= double(std::numeric_limits<int>::max());
        const int width = inRange ? int(rounded) : 0;

        const QList<int> sizes = KyFontSizeManager::instance()->defaultFontSizes();
        if (sizes.isEmpty())
            return 0;
        // The smallest size is never measured: it is the answer whenever the
        // next one does not fit.
        for (int i = 1; i < sizes.size(); ++i) {
            QFont font = KyFontCreator::instance()->createDefaultFont();
            font.setFamily(family);
            font.setPointSize(sizes.at(i));
            if (width < QFontMetrics(font).lineSpacing())
                return sizes.at(i - 1);
        }
        return sizes.last();
    }

    bool operator==(const KySpineConfigImpl &other) const
    {
        return m_organization == other.m_organization && m_packagesPerBlock == other.m_packagesPerBlock
            && m_baseWidth.fuzzyCompare(other.m_baseWidth) && m_blockWidth.fuzzyCompare(other.m_blockWidth)
            && m_additionalWidth.fuzzyCompare(other.m_additionalWidth);
    }

protected:
    KyDistance additionalWithForPages(uint pageCount) const
    {
        return m_blockWidth * additionalPagePackageBlocks(pageCount);
    }

private:
    KyPageCountOrganization m_organization;
    // 0: the spine does not grow with the page count.
    int m_packagesPerBlock = 0;
    KyDistance m_baseWidth{0.0};
    KyDistance m_blockWidth{0.0};
    KyDistance m_additionalWidth{0.0};
};

KySpineConfig::KySpineConfig()
    : d(new KySpineConfigImpl)
{
}

KySpineConfig::KySpineConfig(const KyPageCountOrganization &organization, int packagesPerBlock,
                             const KyDistance &baseWidth, const KyDistance &blockWidth,
                             const KyDistance &additionalWidth)
    : d(new KySpineConfigImpl(organization, packagesPerBlock, baseWidth, blockWidth, additionalWidth))
{
}

KySpineConfig::KySpineConfig(const KySpineConfig &other) = default;
KySpineConfig::KySpineConfig(KySpineConfig &&other) noexcept = default;
KySpineConfig &KySpineConfig::operator=(const KySpineConfig &other) = default;
KySpineConfig &KySpineConfig::operator=(KySpineConfig &&other) noexcept = default;
KySpineConfig::~KySpineConfig() = default;

KySpineConfig KySpineConfig::createFromProductsXML(const QDomElement &productElement)
{
    const QDomElement composition = productElement.firstChildElement(QStringLiteral("composition"));
    const KyDistanceUnit unit(KyXMLParser::attribute(composition, QStringLiteral("units"), QStringLiteral("mm")));
    const KyPageCountOrganization organization = KyPageCountOrganization::createFromProductsXML(productElement);

    const QDomElement spine = composition.firstChildElement(QStringLiteral("spine"));
    const int packagesPerBlock = KyXMLParser::intAttribute(spine, QStringLiteral("packages_per_block"), 0);
    const KyDistance baseWidth = KyXMLParser::readDistance(spine, QStringLiteral("base_width"), 0.0, unit);
    const KyDistance blockWidth = KyXMLParser::readDistance(spine, QStringLiteral("block_width"), 0.0, unit);
    const KyDistance additionalWidth =
        KyXMLParser::readDistance(spine, QStringLiteral("additional_width"), 0.0, unit);
    return KySpineConfig(organization, packagesPerBlock, baseWidth, blockWidth, additionalWidth);
}

bool KySpineConfig::isValid() const
{
    return d->isValid();
}

KyDistance KySpineConfig::spineWidth(uint pageCount) const
{
    return d->spineWidth(pageCount);
}

int KySpineConfig::additionalPagePackageBlocks(uint pageCount) const
{
    return d->additionalPagePackageBlocks(pageCount);
}

KyDistance KySpineConfig::additionalSpineWidth() const
{
    return d->additionalSpineWidth();
}

QSize KySpineConfig::coverReduceSize() const
{
    return d->coverReduceSize();
}

int KySpineConfig::spineMaxFontHeigth(uint pageCount, const QString &fontFamily) const
{
    return d->spineMaxFontHeigth(pageCount, fontFamily);
}

bool KySpineConfig::operator==(const KySpineConfig &other) const
{
    return d == other.d || *d == *other.d;
}
