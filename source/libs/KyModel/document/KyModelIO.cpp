#include "KyModelIO.h"

#include "KyArticleClass.h"
#include "KyFotoSafeContainer.h"
#include "KyModel.h"

KyModelIO::KyModelIO(KyModel *model)
    : m_model(model)
{
}

KyModelIO::~KyModelIO() = default;

bool KyModelIO::hasArticleClass(const KyArticleClass &articleClass) const
{
    return m_model && m_model->hasArticleClass(articleClass);
}

QDir KyModelIO::persistentDir() const
{
    KyFotoSafeContainer *container = m_model ? m_model->safeContainer() : nullptr;
    return container ? container->persistentDir() : QDir();
}

QDir KyModelIO::temporaryDir() const
{
    KyFotoSafeContainer *container = m_model ? m_model->safeContainer() : nullptr;
    return container ? container->temporaryDir() : QDir();
}

QString KyModelIO::templateLookupName(const QString &name)
{
    QString result = name;
    result.replace(QString(QChar(0x00E4)), QStringLiteral("ae"), Qt::CaseInsensitive);
    result.replace(QString(QChar(0x00F6)), QStringLiteral("oe"), Qt::CaseInsensitive);
    result.replace(QString(QChar(0x00FC)), QStringLiteral("ue"), Qt::CaseInsensitive);
    result.replace(QString(QChar(0x00DF)), QStringLiteral("ss"), Qt::CaseInsensitive);
    return result;
}
