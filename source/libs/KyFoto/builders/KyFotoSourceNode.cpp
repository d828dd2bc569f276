#include "KyFotoSourceNode.h"

#include "KyExternalId.h"

#include <QDir>

KyFotoSourceNode::KyFotoSourceNode(const QDir &folder)
    : m_url(QUrl::fromLocalFile(folder.absolutePath()))
{
}

KyFotoSourceNode::KyFotoSourceNode(const QUrl &url)
    : m_url(url)
{
}

KyFotoSourceNode::KyFotoSourceNode(const KyExternalId &album)
    : m_url(album.url())
{
}
