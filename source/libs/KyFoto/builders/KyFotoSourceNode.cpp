#include "KyFotoSourceNode.h"

#include <QDir>

KyFotoSourceNode::KyFotoSourceNode(const QDir &folder)
    : m_url(QUrl::fromLocalFile(folder.absolutePath()))
{
}

KyFotoSourceNode::KyFotoSourceNode(const QUrl &url)
    : m_url(url)
{
}
