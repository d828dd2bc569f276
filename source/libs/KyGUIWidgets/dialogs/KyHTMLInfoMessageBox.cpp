#include "KyHTMLInfoMessageBox.h"

#include <QDialogButtonBox>
#include <QTextBrowser>
#include <QVBoxLayout>

KyHTMLInfoMessageBox::KyHTMLInfoMessageBox(QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
    , m_browser(new QTextBrowser(this))
{
    m_browser->setOpenExternalLinks(true);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_browser);
    layout->addWidget(buttons);
}

KyHTMLInfoMessageBox::~KyHTMLInfoMessageBox() = default;

void KyHTMLInfoMessageBox::addText(const QString &text)
{
    m_texts.append(text);
    m_browser->setHtml(QStringLiteral("<p>") + m_texts.join(QStringLiteral("</p><p>")) + QStringLiteral("</p>"));
}
