#pragma once

#include "KyFrameMaterialConfig.h"
#include "KySingleton.h"
#include "kymodelbase_export.h"

#include <QFileInfo>
#include <QMap>

// All frame finishes of "framematerials.xml", read once on first use; a
// changed file takes effect at the next program start.
class KYMODELBASE_EXPORT KyFrameMaterialRegistry : public KySingleton<KyFrameMaterialRegistry>
{
    friend class KySingleton<KyFrameMaterialRegistry>;

public:
    // Reads the given file instead of the installed one.
    explicit KyFrameMaterialRegistry(const QFileInfo &file);

    // A default configuration when the material has no entry of its own.
    KyFrameMaterialConfig config(const KyFrameMaterial &material) const;

protected:
    KyFrameMaterialRegistry();
    void initMaterials(const QFileInfo &file);

private:
    QMap<qint64, KyFrameMaterialConfig> m_configs;
};
