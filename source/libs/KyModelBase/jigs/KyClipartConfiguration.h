#pragma once

#include "KyColorReplacementInstructions.h"
#include "KyMirrorRule.h"
#include "KySharedRecord.h"
#include "kymodelbase_export.h"

#include <QColor>
#include <QDomElement>
#include <QList>

class KyClipartConfigurationImpl;
class KySVGComposition;
class QDebug;

// The user's choices for one placed clipart: recolouring, mirroring and
// whether its spot-colour refinement is printed.
class KYMODELBASE_EXPORT KyClipartConfiguration
{
public:
    KyClipartConfiguration();
    KyClipartConfiguration(const KyColorReplacementInstructions &colorReplacements, const KyMirrorRule &mirrorRule,
                           bool spotColorEnabled);
    explicit KyClipartConfiguration(const KyMirrorRule &mirrorRule);
    KyClipartConfiguration(const KyClipartConfiguration &other);
    KyClipartConfiguration(KyClipartConfiguration &&other) noexcept;
    KyClipartConfiguration &operator=(const KyClipartConfiguration &other);
    KyClipartConfiguration &operator=(KyClipartConfiguration &&other) noexcept;
    ~KyClipartConfiguration();

    void swap(KyClipartConfiguration &other) noexcept { d.swap(other.d); }

    // Shared by every default-constructed configuration.
    static KyClipartConfiguration null();

    KyColorReplacementInstructions colorReplacements() const;
    KyMirrorRule mirrorRule() const;
    bool spotColorEnabled() const;

    // Invalid when the source colour is not replaced.
    QColor replacementColor(const QColor &source) const;
    // Opaque; opaque black when no entry has that replacement.
    QColor sourceColor(const QColor &replacement) const;
    QList<QColor> sourceColors() const;
    bool hasMirrorRule(const KyMirrorRule &mirrorRule) const;
    bool containsChanges() const;
    // Same look: the spot-colour flag is not compared.
    bool matches(const KyClipartConfiguration &other) const;

    void setColorReplacements(const KyColorReplacementInstructions &colorReplacements);
    void setReplacementColor(const QColor &source, const QColor &replacement);
    void setMirrorRule(const KyMirrorRule &mirrorRule);
    void setSpotColorEnabled(bool enabled);
    void combineMirrorRule(const KyMirrorRule &mirrorRule);
    void toggleMirrorRule(const KyMirrorRule &mirrorRule);
    // Every colour back to itself (the sources stay listed), no mirroring,
    // no spot colour.
    void reset();

    // Hands over the colours only; mirroring and spot colour are applied elsewhere.
    void applyTo(KySVGComposition &composition) const;
    static KyClipartConfiguration extract(const KySVGComposition &composition);

    // Read from and appended to the parent's "ClipartConfiguration" child.
    static KyClipartConfiguration fromXML(const QDomElement &parent);
    void toXML(QDomElement &parent) const;

    bool operator==(const KyClipartConfiguration &other) const;
    bool operator!=(const KyClipartConfiguration &other) const { return !operator==(other); }

protected:
    explicit KyClipartConfiguration(KyClipartConfigurationImpl *record);

private:
    KySharedRecord<KyClipartConfigurationImpl> d;
};

Q_DECLARE_SHARED(KyClipartConfiguration)

KYMODELBASE_EXPORT QDebug operator<<(QDebug debug, const KyClipartConfiguration &configuration);
