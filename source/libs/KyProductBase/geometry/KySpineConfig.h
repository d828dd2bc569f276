#pragma once

#include "KyDistance.h"
#include "KyPageCountOrganization.h"
#include "KySharedRecord.h"
#include "kyproductbase_export.h"

#include <QDomElement>
#include <QSize>
#include <QString>

class KySpineConfigImpl;

// How the spine of a bound product grows with its page count: a base width,
// one block width per full block of page packages, and an additional width
// on each side.
class KYPRODUCTBASE_EXPORT KySpineConfig
{
public:
    KySpineConfig();
    KySpineConfig(const KySpineConfig &other);
    KySpineConfig(KySpineConfig &&other) noexcept;
    KySpineConfig &operator=(const KySpineConfig &other);
    KySpineConfig &operator=(KySpineConfig &&other) noexcept;
    ~KySpineConfig();

    void swap(KySpineConfig &other) noexcept { d.swap(other.d); }

    // The "composition"/"spine" children and the page-count attributes of a
    // product element.
    static KySpineConfig createFromProductsXML(const QDomElement &productElement);

    bool isValid() const;

    KyDistance spineWidth(uint pageCount) const;
    int additionalPagePackageBlocks(uint pageCount) const;
    KyDistance additionalSpineWidth() const;
    // The cover loses the additional width horizontally, in base units.
    QSize coverReduceSize() const;
    // The largest standard font size whose line fits across the printable
    // part of the spine; an empty family means the default family. 0 when
    // there are no standard sizes at all.
    int spineMaxFontHeigth(uint pageCount, const QString &fontFamily) const;

    bool operator==(const KySpineConfig &other) const;
    bool operator!=(const KySpineConfig &other) const { return !operator==(other); }

protected:
    KySpineConfig(const KyPageCountOrganization &organization, int packagesPerBlock, const KyDistance &baseWidth,
                  const KyDistance &blockWidth, const KyDistance &additionalWidth);

private:
    KySharedRecord<KySpineConfigImpl> d;
};

Q_DECLARE_SHARED(KySpineConfig)
