#pragma once

#include "KyAngle.h"
#include "kymodelbase_export.h"

#include <QSharedData>

class QDomElement;
class QDomNamedNodeMap;

// The record behind KyTextArtConfig.
class KYMODELBASE_EXPORT KyTextArtConfigImpl : public QSharedData
{
public:
    // Inactive, a half circle, bent the other way than NoTextArt.
    KyTextArtConfigImpl();
    KyTextArtConfigImpl(bool active, const KyAngle &angle, bool direction);
    KyTextArtConfigImpl(const KyTextArtConfigImpl &other);
    // The attributes are read only from a "kytextart" element; any other
    // element gives an inactive half circle bending the default way.
    explicit KyTextArtConfigImpl(const QDomElement &element);
    explicit KyTextArtConfigImpl(const QDomNamedNodeMap &attributes);
    virtual ~KyTextArtConfigImpl();
    KyTextArtConfigImpl &operator=(const KyTextArtConfigImpl &) = delete;

    static KyTextArtConfigImpl defaultConfig();

    bool isActive() const { return m_active; }
    void setActive(bool active) { m_active = active; }
    KyAngle angle() const { return m_angle; }
    void setAngle(const KyAngle &angle) { m_angle = angle; }
    bool direction() const { return m_direction; }
    void setDirection(bool direction) { m_direction = direction; }

    // Takes the other's fields; true when any of them differed.
    bool apply(const KyTextArtConfigImpl &other);

    // Writes the element whatever the active flag says.
    QDomElement buildXML(QDomElement &parent) const;
    // Writes only an active setting: an absent element reads as inactive.
    void toPbd(QDomElement &parent) const;

    bool operator==(const KyTextArtConfigImpl &other) const;
    bool operator!=(const KyTextArtConfigImpl &other) const { return !operator==(other); }

private:
    static const int INITIAL_ANGLE = 180;

    void readAttributes(const QDomNamedNodeMap &attributes);

    bool m_active = false;
    KyAngle m_angle{INITIAL_ANGLE};
    bool m_direction = false;
};
