#pragma once

#include "kyfoto_export.h"

#include <QList>
#include <QString>
#include <QUrl>

// The identity of an album or photo in an outside store: its URL, whose
// fragment is the remote id of a photo. An album's URL has no fragment; a
// photo of a project kept in the store carries the project as the query
// item "project" beside its fragment. The online-service library gives the
// rest of the URL its meaning; the photo model carries, compares and hashes
// it.
class KYFOTO_EXPORT KyExternalId
{
public:
    KyExternalId() = default;
    explicit KyExternalId(const QUrl &url);
    KyExternalId(const KyExternalId &) = default;
    KyExternalId(KyExternalId &&) noexcept = default;
    KyExternalId &operator=(const KyExternalId &) = default;
    KyExternalId &operator=(KyExternalId &&) noexcept = default;
    virtual ~KyExternalId();

    QUrl url() const { return m_url; }
    QString remoteId() const { return m_url.fragment(QUrl::FullyDecoded); }
    // A default-constructed id: what photos of local files answer.
    bool isNull() const { return m_url.isEmpty(); }
    // Names one photo of the store, not of a project.
    bool isFoto() const;
    // Names one photo of a project kept in the store.
    bool isProjectFoto() const;
    unsigned int hash() const { return m_hash; }

    bool operator==(const KyExternalId &other) const { return m_hash == other.m_hash && m_url == other.m_url; }
    bool operator!=(const KyExternalId &other) const { return !operator==(other); }

private:
    QUrl m_url;
    unsigned int m_hash = 0;
};

using KyExternalIdList = QList<KyExternalId>;
