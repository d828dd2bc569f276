#include "KyCSSSkinManager.h"

#include <QFile>
#include <QRegularExpression>

KyCSSSkinManager::KyCSSSkinManager() = default;

KyCSSSkinManager::~KyCSSSkinManager() = default;

QColor KyCSSSkinManager::backgroundColor() const
{
    QReadLocker locker(&m_lock);
    return m_backgroundColor;
}

QString KyCSSSkinManager::generalStyleSheet() const
{
    QReadLocker locker(&m_lock);
    return m_generalStyleSheet;
}

void KyCSSSkinManager::setGeneralStyleSheet(const QString &styleSheet)
{
    // Parsed outside the lock: readers need not wait for the pattern search.
    const QColor background = pagesViewBackground(styleSheet);
    QWriteLocker locker(&m_lock);
    m_generalStyleSheet = styleSheet;
    m_backgroundColor = background;
}

bool KyCSSSkinManager::loadGeneralStyleSheet(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    setGeneralStyleSheet(QString::fromUtf8(file.readAll()));
    return true;
}

QColor KyCSSSkinManager::pagesViewBackground(const QString &styleSheet)
{
    // Skins write the colour in lower case; other spellings are not taken.
    static const QRegularExpression rule(QStringLiteral(
        "KyGraphicsPagesView\\s*\\{[^\\}]*background-color\\s*:\\s*(#[0123456789abcdef]{6,6});"));
    QColor result;
    QRegularExpressionMatchIterator matches = rule.globalMatch(styleSheet);
    while (matches.hasNext())
        result = QColor(matches.next().captured(1));
    return result;
}
