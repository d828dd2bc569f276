#include "KyIconRegistry.h"

#include "KyDirectoryConfig.h"
#include "KyXMLLoader.h"

#include <QAbstractButton>
#include <QDomDocument>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QVector>

namespace {

struct IconFile
{
    char letter;
    QIcon::Mode mode;
    QIcon::State state;
};

constexpr IconFile iconFiles[] = {
    {'a', QIcon::Normal, QIcon::On},   {'b', QIcon::Active, QIcon::On},   {'c', QIcon::Selected, QIcon::On},
    {'d', QIcon::Disabled, QIcon::On}, {'e', QIcon::Normal, QIcon::Off},  {'f', QIcon::Active, QIcon::Off},
    {'g', QIcon::Selected, QIcon::Off}, {'h', QIcon::Disabled, QIcon::Off},
};

QString guiResourceFolder()
{
    return KyDirectoryConfig::instance()->resource(QStringLiteral("guiwidgets"));
}

// Id to its element's attributes; the first element of an id wins. Read once:
// the list is installed with the program and does not change while it runs.
const QHash<QString, QDomNamedNodeMap> &iconList()
{
    static const QHash<QString, QDomNamedNodeMap> list = [] {
        QHash<QString, QDomNamedNodeMap> entries;
        const QFileInfo file(guiResourceFolder() + QStringLiteral("/icons-liste.xml"));
        const QDomDocument document = KyXMLLoader::loadDocument(file);
        if (document.isNull()) {
            qWarning() << "KyIconRegistry: cannot read the icon list" << file.absoluteFilePath();
            return entries;
        }
        const QDomNodeList icons = document.elementsByTagName(QStringLiteral("icon"));
        for (int i = 0; i < icons.size(); ++i) {
            const QDomElement icon = icons.at(i).toElement();
            const QString id = icon.attribute(QStringLiteral("id"));
            if (!entries.contains(id))
                entries.insert(id, icon.attributes());
        }
        return entries;
    }();
    return list;
}

QString iconSetFolder(int iconSet)
{
    switch (iconSet) {
    case 0:
        return QStringLiteral("/icons/");
    case 1:
        return QStringLiteral("/icons_dark_mode/");
    default:
        return QString();
    }
}

} // namespace

KyIconRegistry::KyIconRegistry() = default;

KyIconRegistry::~KyIconRegistry() = default;

void KyIconRegistry::setIcon(QAbstractButton *button, const QString &iconId)
{
    button->setIcon(loadIconById(iconId));
    m_buttons.insert(button, Recorded{button, iconId});
}

void KyIconRegistry::loadIconSet(int iconSet)
{
    if (iconSet == m_iconSet)
        return;
    m_iconSet = iconSet;
    const auto buttons = m_buttons;
    for (const Recorded &recorded : buttons) {
        if (recorded.button)
            recorded.button->setIcon(loadIconById(recorded.iconId));
    }
}

int KyIconRegistry::currentIconSet() const
{
    return m_iconSet;
}

QIcon KyIconRegistry::loadIconById(const QString &iconId) const
{
    const auto &list = iconList();
    const auto entry = list.constFind(iconId);
    const QString setFolder = iconSetFolder(m_iconSet);
    if (entry == list.cend() || setFolder.isEmpty()) {
        qWarning() << "KyIconRegistry: no icon" << iconId << "in icon set" << m_iconSet;
        return QIcon();
    }
    const QString folder = guiResourceFolder() + setFolder;
    QIcon icon;
    for (const IconFile &variant : iconFiles) {
        const QString fileName = entry->namedItem(QString(QLatin1Char(variant.letter))).nodeValue();
        if (!fileName.isEmpty() && QFileInfo::exists(folder + fileName))
            icon.addFile(folder + fileName, QSize(), variant.mode, variant.state);
    }
    return icon;
}
