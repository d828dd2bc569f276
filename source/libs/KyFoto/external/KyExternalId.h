#pragma once

#include "kyfoto_export.h"

#include <QString>
#include <QUrl>

// The identity of an album or photo in an outside store: its URL, whose
// fragment is the remote id. The online-service library gives it meaning;
// the photo model only carries, compares and hashes it.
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
    unsigned int hash() const { return m_hash; }

    bool operator==(const KyExternalId &other) const { return m_hash == other.m_hash && m_url == other.m_url; }
    bool operator!=(const KyExternalId &other) const { return !operator==(other); }

private:
    QUrl m_url;
    unsigned int m_hash = 0;
};
