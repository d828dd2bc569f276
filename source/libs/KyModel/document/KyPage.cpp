#include "KyPage.h"

KyPage::KyPage(const KyPageType &type, const QSize &usableSize, QObject *parent)
    : QObject(parent)
    , m_type(type)
    , m_usableSize(usableSize)
{
}

KyPage::~KyPage() = default;
