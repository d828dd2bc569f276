#pragma once

#include "KyAngle.h"
#include "KySharedRecord.h"
#include "kymodelbase_export.h"

#include <QMetaType>

class QDomElement;
class QDomNamedNodeMap;
class KyTextArtConfigImpl;

// Whether an area's text is bent along an arc, how wide the arc is and which
// way it bends. Part of an area's decoration.
class KYMODELBASE_EXPORT KyTextArtConfig
{
public:
    // Shares NoTextArt.
    KyTextArtConfig();
    KyTextArtConfig(bool active, const KyAngle &angle, bool direction);
    explicit KyTextArtConfig(const QDomNamedNodeMap &attributes);
    KyTextArtConfig(const KyTextArtConfig &other);
    KyTextArtConfig(KyTextArtConfig &&other) noexcept;
    KyTextArtConfig &operator=(const KyTextArtConfig &other);
    KyTextArtConfig &operator=(KyTextArtConfig &&other) noexcept;
    virtual ~KyTextArtConfig();
    void swap(KyTextArtConfig &other) noexcept { d.swap(other.d); }

    // Inactive, angle 0, direction true.
    static const KyTextArtConfig NoTextArt;

    bool isActive() const;
    KyAngle angle() const;
    bool direction() const;
    void setActive(bool active);
    void setAngle(const KyAngle &angle);
    void setDirection(bool direction);

    // Takes the other's fields; true when any of them differed.
    bool apply(const KyTextArtConfig &other);

    // The first "kytextart" child of the decoration element, or NoTextArt.
    static KyTextArtConfig createFromPbd(const QDomElement &parent);
    // Writes nothing for an inactive setting.
    void toPbd(QDomElement &parent) const;

    bool operator==(const KyTextArtConfig &other) const;
    bool operator!=(const KyTextArtConfig &other) const { return !operator==(other); }

protected:
    explicit KyTextArtConfig(const QDomElement &element);

private:
    KySharedRecord<KyTextArtConfigImpl> d;
};

Q_DECLARE_SHARED(KyTextArtConfig)
Q_DECLARE_METATYPE(KyTextArtConfig)
