#pragma once

#include "kyguiwidgets_export.h"

#include <QDialog>
#include <QStringList>

class QTextBrowser;

// A box that collects rich-text notices, one paragraph each, and shows them
// together instead of opening one box per notice.
class KYGUIWIDGETS_EXPORT KyHTMLInfoMessageBox : public QDialog
{
    Q_OBJECT

public:
    explicit KyHTMLInfoMessageBox(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~KyHTMLInfoMessageBox() override;

    void addText(const QString &text);
    QStringList texts() const { return m_texts; }

private:
    QTextBrowser *m_browser;
    QStringList m_texts;
};
