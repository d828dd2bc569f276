#pragma once

#include "kyfoto_export.h"

#include <QUrl>

class KyExternalId;
class QDir;

// Names one photo source (a folder, an album, a list) by its URL. Only the
// forms the builders need exist so far: the null node, folders, albums of
// outside stores and URLs.
class KYFOTO_EXPORT KyFotoSourceNode
{
public:
    // The null node.
    KyFotoSourceNode() = default;
    // A folder node; its URL is the folder's absolute path.
    explicit KyFotoSourceNode(const QDir &folder);
    explicit KyFotoSourceNode(const QUrl &url);
    // An album of an outside store; a null id gives the null node.
    explicit KyFotoSourceNode(const KyExternalId &album);

    bool isValid() const { return m_url.isValid() && !m_url.isEmpty(); }
    QUrl url() const { return m_url; }

    bool operator==(const KyFotoSourceNode &other) const { return m_url == other.m_url; }
    bool operator!=(const KyFotoSourceNode &other) const { return !operator==(other); }

private:
    QUrl m_url;
};
