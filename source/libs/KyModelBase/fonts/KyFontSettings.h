#pragma once

#include "kymodelbase_export.h"
#include "KyConfigItem.h"
#include "KySettings.h"
#include "KySingleton.h"
#include "KyTextFormat.h"

#include <QString>
#include <QStringList>

// The user's settings for text: the favourite font families (the last five
// used, newest last), the user's own default text format, and the formats
// new text, titles and spine texts start from. The favourites and the user
// text format persist; the others follow the user text format at loading.
// Used from the GUI thread; only loading and saving hold the settings lock.
class KYMODELBASE_EXPORT KyFontSettings : public KySettings, public KySingleton<KyFontSettings>
{
    Q_OBJECT
    friend class KySingleton<KyFontSettings>;

public:
    ~KyFontSettings() override;

    KyTextFormat format() const;
    // Also saves the persistent settings (the current format is not one).
    void setFormat(const KyTextFormat &format);
    KyTextFormat getUserTextFormat() const;
    // Stores it and saves; the current, title and spine formats keep their
    // values until the next loading.
    void setUserTextFormat(const KyTextFormat &format);
    KyTextFormat defaultSpineFormat() const;
    KyTextFormat defaultTitleFormat() const;

    QStringList favoriteFonts() const;
    // Records a use of the family: it becomes the newest favourite.
    void addFavoriteFont(const QString &family);

    bool isDefaultTextFormat(const KyTextFormat &format) const;
    // Makes the factory default the user text format; returns the current
    // format, which stays as it was.
    KyTextFormat resetUserFormatToFactoryDefault();

    void loadSettings();
    void saveSettings();

signals:
    void favoriteFontsChanged(const QStringList &theFavoriteFonts) const;

protected:
    KyFontSettings();

    // Built afresh on every call: the default family may differ by then.
    static KyTextFormat factoryDefaultTextFormat();
    // A small XML document without declaration, root "textformat".
    static QString textFormatToString(const KyTextFormat &format);
    static KyTextFormat stringToTextFormat(const QString &text);

private:
    KyTextFormat m_format;
    KyTextFormat m_defaultSpineFormat;
    KyTextFormat m_defaultTitleFormat;
    QStringList m_favoriteFonts;
    KyTextFormat m_userTextFormat;
    KyConfigItemT<QString> m_userTextFormatSetting;
};
