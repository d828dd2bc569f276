#include "KyFrameMaterialRegistry.h"

#include "KyDirectoryConfig.h"
#include "KyXMLLoader.h"

KyFrameMaterialRegistry::KyFrameMaterialRegistry()
{
    initMaterials(QFileInfo(KyDirectoryConfig::instance()->resource(QStringLiteral("merrowin/framematerials.xml"))));
}

KyFrameMaterialRegistry::KyFrameMaterialRegistry(const QFileInfo &file)
{
    initMaterials(file);
}

KyFrameMaterialConfig KyFrameMaterialRegistry::config(const KyFrameMaterial &material) const
{
    return m_configs.value(qint64(material.value()));
}

void KyFrameMaterialRegistry::initMaterials(const QFileInfo &file)
{
    const QDomElement root = KyXMLLoader::loadDocumentElement(file);
    for (QDomElement element = root.firstChildElement(QStringLiteral("material")); !element.isNull();
         element = element.nextSiblingElement(QStringLiteral("material"))) {
        const KyFrameMaterialConfig config(element, file);
        m_configs.insert(qint64(config.material().value()), config);
    }
}
