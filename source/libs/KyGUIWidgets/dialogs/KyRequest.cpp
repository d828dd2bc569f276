#include "KyRequest.h"

#include "KyDirectoryConfig.h"

#include <QApplication>
#include <QMessageBox>
#include <QThread>
#include <QtDebug>

QString KyRequest::errorString()
{
    return tr("Fehler");
}

QString KyRequest::attentionString()
{
    return tr("Achtung");
}

void KyRequest::warning(const QString &title, const QString &text)
{
    const bool inGuiThread = qobject_cast<QApplication *>(QCoreApplication::instance())
                             && QThread::currentThread() == QCoreApplication::instance()->thread();
    if (!inGuiThread || KyDirectoryConfig::instance()->weAreAUnitTest()) {
        qWarning().noquote() << title + QStringLiteral(": ") + text;
        return;
    }
    QMessageBox::warning(nullptr, title, text, QMessageBox::Ok);
}
