#include "KyNamedColor.h"

KyNamedColor::KyNamedColor(const QColor &color, const QString &name)
    : m_color(color)
    , m_name(name)
{
}

QString KyNamedColor::renderColorPreviewHTML(const QColor &color)
{
    // A coloured square character: Qt's rich text ignores sizes and
    // backgrounds of inline spans, but honours their text colour, and the
    // snippet must stay inline within a line of text.
    return QStringLiteral("<span style=\"color:%1\">&#9632;</span>").arg(color.name());
}
