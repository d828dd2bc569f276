#pragma once

#include "KySingleton.h"
#include "kycore_export.h"

#include <QFont>
#include <QString>

// Hands out the program's default font, so every reader of a font
// description starts from the same family and size.
class KYCORE_EXPORT KyFontCreator : public KySingleton<KyFontCreator>
{
    friend class KySingleton<KyFontCreator>;

public:
    QString defaultFontFamily() const;
    // The family the program's own texts are drawn in (badges, overlays);
    // the same as the default family, so drawings do not depend on the
    // desktop's font settings.
    QString defaultUIFontFamily() const;
    // The default family at the default point size, nothing else set.
    QFont createDefaultFont() const;
    // The font with whatever it leaves unset taken from the default font.
    QFont createFont(const QFont &font) const;

protected:
    KyFontCreator() = default;
};
