#include "KyPageModification.h"

#include <QDebug>

KyPageModification::KyPageModification() = default;

KyPageModification::KyPageModification(KyTemplateInsertionStrategy scope, KyFotoInsertRule imageInsertMethod,
                                       bool overwriteLayout, bool silentMode, bool forceTemplate,
                                       const KyPageType &pageType, KyAreaIntersect intersectionMode)
    : m_overwriteLayout(overwriteLayout)
    , m_intersectionMode(intersectionMode)
    , m_forceTemplate(forceTemplate)
    , m_silentMode(silentMode)
    , m_scope(scope)
    , m_imageInsertMethod(imageInsertMethod)
    , m_pageType(pageType)
{
}

void KyPageModification::addFoto(const KyFoto &foto)
{
    m_fotos.append(foto);
}

void KyPageModification::addText(const QString &text)
{
    m_texts.append(text);
}

void KyPageModification::setBackgroundFoto(const KyFoto &foto, bool onCompleteBundle)
{
    m_backgroundFoto = foto;
    m_useBackgroundFotoOnCompleteBundle = onCompleteBundle;
}

bool KyPageModification::hasBackgroundFoto() const
{
    return m_backgroundFoto.isValid();
}

void KyPageModification::clear()
{
    m_fotos.clear();
    m_texts.clear();
}

void KyPageModification::dump() const
{
    // The log readers search for the traditional signature text, whatever
    // the compiler calls the function.
    QStringList lines;
    lines << QStringLiteral("%1 Seitenbeschreibung:")
                 .arg(QStringLiteral("void __cdecl KyPageModification::dump(void)"));
    for (const KyFoto &foto : m_fotos)
        lines << QStringLiteral("Foto: %1").arg(foto.description());
    for (const QString &text : m_texts)
        lines << QStringLiteral("Text: %1").arg(text);
    qDebug().noquote() << lines;
}
