#include "KyFontCreator.h"

namespace {
// Fixed rather than asked of the platform: the font database needs a GUI
// application, and documents must read alike in tools that have none.
const int defaultPointSize = 10;
} // namespace

QString KyFontCreator::defaultFontFamily() const
{
    return QStringLiteral("DejaVu Sans");
}

QString KyFontCreator::defaultUIFontFamily() const
{
    return defaultFontFamily();
}

QFont KyFontCreator::createDefaultFont() const
{
    return QFont(defaultFontFamily(), defaultPointSize);
}

QFont KyFontCreator::createFont(const QFont &font) const
{
    return font.resolve(createDefaultFont());
}
