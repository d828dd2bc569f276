#pragma once

#include "kyxml_export.h"

#include <QDebug>
#include <QDomElement>
#include <QFileInfo>
#include <QString>

// The permanent identity of a user project: survives renaming and moving its
// file, names the project's side files and tags its log lines. Stored as the
// attribute "projectID" of the project document.
//
// Whether an identifier is final is kept by KyProjectIdentifierRegistry for
// every identifier with the same text, not by the object.
class KYXML_EXPORT KyProjectIdentifier
{
public:
    // A null identifier, not valid.
    KyProjectIdentifier();
    // Final identifiers are entered into the registry at once.
    explicit KyProjectIdentifier(const QString &projectID, bool isFinal = false);
    // The element's trimmed "projectID", or a new identifier when the
    // attribute is absent; final in both cases, because it belongs to a
    // stored project.
    explicit KyProjectIdentifier(const QDomElement &element);
    KyProjectIdentifier(const KyProjectIdentifier &other);
    KyProjectIdentifier(KyProjectIdentifier &&other) noexcept;
    KyProjectIdentifier &operator=(const KyProjectIdentifier &other);
    KyProjectIdentifier &operator=(KyProjectIdentifier &&other) noexcept;
    virtual ~KyProjectIdentifier();

    // A new identifier, not final.
    static KyProjectIdentifier create();

    const QString &projectID() const { return m_projectID; }
    bool isValid() const { return !m_projectID.isEmpty(); }
    bool isFinal() const;

    void encode(QDomElement &element) const;

    // "projectRegistry/<identifier>.png" in the program-data folder. An
    // identifier comes from a file and may hold anything; one that could
    // name a file outside that folder (a path separator, "..", a drive
    // colon, a control character) or is empty gives an empty QFileInfo.
    QFileInfo thumbnailFile() const;

    void log(const QString &action, const QString &articleId, const QString &orderTxtName) const;

    bool operator==(const KyProjectIdentifier &other) const { return m_projectID == other.m_projectID; }
    bool operator!=(const KyProjectIdentifier &other) const { return m_projectID != other.m_projectID; }

protected:
    // 36 characters: a random UUID in lower-case hexadecimal, without braces.
    static QString createProjectID();
    void setFinal();

private:
    QString m_projectID;
};

KYXML_EXPORT uint qHash(const KyProjectIdentifier &identifier, uint seed = 0) noexcept;
KYXML_EXPORT QDebug operator<<(QDebug debug, const KyProjectIdentifier &identifier);
