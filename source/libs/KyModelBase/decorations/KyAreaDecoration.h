#pragma once

#include "KyAreaDecorationPart.h"
#include "KyAreaType.h"
#include "KyBorderConfig.h"
#include "KyCornersConfiguration.h"
#include "KyIntRange.h"
#include "KyShadowConfig.h"
#include "KySharedRecord.h"
#include "KyTextArtConfig.h"
#include "KyProgramVersion.h"
#include "kymodelbase_export.h"

#include <QCoreApplication>
#include <QMap>
#include <QMetaType>
#include <QString>

class QDomElement;
class KyAreaDecorationImpl;
class KyModelLoaderError;

// The look laid over an area apart from its content: border, shadow,
// opacity, spot-colour printing, corner shapes and, for video QR codes, the
// range of frames used, and text art.
class KYMODELBASE_EXPORT KyAreaDecoration
{
    Q_DECLARE_TR_FUNCTIONS(KyAreaDecoration)

public:
    KyAreaDecoration();
    KyAreaDecoration(const KyBorderConfig &border, const KyShadowConfig &shadow, double alpha,
                     bool applySpotColor, const KyCornersConfiguration &corners);
    KyAreaDecoration(const KyBorderConfig &border, const KyShadowConfig &shadow, double alpha,
                     bool applySpotColor, const KyCornersConfiguration &corners, const KyIntRange &frameBounds,
                     const KyTextArtConfig &textArt = KyTextArtConfig());
    KyAreaDecoration(const KyAreaDecoration &other);
    KyAreaDecoration(KyAreaDecoration &&other) noexcept;
    KyAreaDecoration &operator=(const KyAreaDecoration &other);
    KyAreaDecoration &operator=(KyAreaDecoration &&other) noexcept;
    ~KyAreaDecoration();
    void swap(KyAreaDecoration &other) noexcept { d.swap(other.d); }

    // Shared by every default-constructed decoration.
    static const KyAreaDecoration &null();
    static KyAreaDecoration createApplySpotColor(bool applySpotColor);

    // Nothing changes the area's look; the spot-colour flag is not looked at.
    bool isNull() const;

    double alpha() const;
    bool applySpotColor() const;
    KyBorderConfig borderConfig() const;
    KyShadowConfig shadowConfig() const;
    KyCornersConfiguration cornersConfiguration() const;
    KyIntRange frameBounds() const;
    KyTextArtConfig textArtConfig() const;

    void setAlpha(double alpha);
    void setApplySpotColor(bool applySpotColor);
    void setBorderConfig(const KyBorderConfig &border);
    void setShadowConfig(const KyShadowConfig &shadow);
    // True when the corners changed.
    bool setCornersConfiguration(const KyCornersConfiguration &corners);
    void setFrameBounds(const KyIntRange &frameBounds);
    void setTextArtConfig(const KyTextArtConfig &textArt);
    // Switch the part off and keep its settings for switching it on again.
    void disableBorder();
    void disableShadow();
    void removeCornersConfiguration();

    void scale(double factor);
    KyAreaDecoration scaled(double factor) const;

    bool decorationPartIsEmpty(const KyAreaDecorationPart &part) const;
    bool thereIsSomeKindOfAlphaTranparency() const;
    QMap<QString, QString> asLogHash() const;
    // Whether a and b change this decoration in the same aspects; undo merges
    // two successive changes when they do.
    bool changesOnlyTheSameAspects(const KyAreaDecoration &a, const KyAreaDecoration &b) const;

    // Takes over the named parts; returns the parts that changed.
    KyAreaDecorationPart updateValues(const KyAreaDecoration &other, const KyAreaDecorationPart &parts);
    // Takes over every part in effect in the other, and its alpha.
    void updateWith(const KyAreaDecoration &other);
    // Gives switched-off parts the other's settings without switching them on.
    void fillUpWith(const KyAreaDecoration &other, bool fillBorder, bool fillShadow);

    // Reading never fails; the collector is accepted for the reader's sake.
    static KyAreaDecoration createFromPbd(const QDomElement &areaElement, KyModelLoaderError *errors);
    static KyAreaDecoration createFromPbdV3(const QDomElement &areaElement, KyModelLoaderError *errors,
                                            const KyAreaType &areaType, const KyProgramVersion &programVersion);
    static KyAreaDecoration createFromXml(const QDomElement &element);
    static KyIntRange frameBoundsFromXml(const QDomElement &element);
    void toPbd(QDomElement &areaElement) const;
    void toXml(QDomElement &element) const;

    bool operator==(const KyAreaDecoration &other) const;
    bool operator!=(const KyAreaDecoration &other) const { return !operator==(other); }

private:
    KySharedRecord<KyAreaDecorationImpl> d;
};

Q_DECLARE_SHARED(KyAreaDecoration)
Q_DECLARE_METATYPE(KyAreaDecoration)
