#pragma once

#include "KyClientId.h"
#include "kymodel_export.h"

#include <QDateTime>
#include <QMap>
#include <QString>

class QDomElement;

// Which installation and which program version created a project, and when.
// Travels inside the project document as the block "creationHistory"; a
// history without a valid client id leaves no trace there.
class KYMODEL_EXPORT KyModelCreationHistory
{
public:
    // Invalid: client id 0, no version, no date.
    KyModelCreationHistory();
    // The element's first child "creationHistory"; the invalid history when
    // it has none.
    explicit KyModelCreationHistory(const QDomElement &element);
    virtual ~KyModelCreationHistory();

    // This installation, this program version, now.
    static KyModelCreationHistory create();

    KyClientId clientId() const { return m_clientId; }
    QString clientVersion() const { return m_clientVersion; }
    // Local time; minute precision once the history went through a file.
    QDateTime creationDate() const { return m_creationDate; }
    bool isValid() const { return m_clientId.isValid(); }

    // Appends the "creationHistory" child to the element, only for a valid
    // history.
    void toXml(QDomElement &element) const;
    // "creation_client_id", "creation_client_version" and "creation_date"
    // (ISO 8601, empty for no date) for the statistics sent with an order.
    QMap<QString, QString> toProperties() const;

    bool operator==(const KyModelCreationHistory &other) const;
    bool operator!=(const KyModelCreationHistory &other) const { return !operator==(other); }

    static const QString elementName;
    static const QString dateFormat;

protected:
    KyModelCreationHistory(const KyClientId &clientId, const QString &clientVersion, const QDateTime &creationDate);

private:
    KyClientId m_clientId;
    QString m_clientVersion;
    QDateTime m_creationDate;
};
