#pragma once

#include "KyAreaDecoration.h"
#include "KyClipartConfiguration.h"
#include "KyImageFXs.h"
#include "KyMemento.h"
#include "KyMerrowinPosition.h"
#include "kymodel_export.h"

#include <QPointer>

class KyAreaAbstract;

// The state every area kind shares: position, image effects, decoration and
// the background-content and layout-content flags. Kinds derive their own
// snapshot from it and add their content.
class KYMODEL_EXPORT KyMementoArea : public KyMemento
{
public:
    // Records the area's current state.
    explicit KyMementoArea(const KyAreaAbstract *area);
    KyMementoArea(const KyMerrowinPosition &position, const KyImageFXs &imageFXs,
                  const KyAreaDecoration &decoration, bool backgroundContent, bool layoutContent);
    KyMementoArea(const KyMementoArea &other);
    ~KyMementoArea() override;

    // The area it was made from; null when there was none or it is gone.
    KyAreaAbstract *area() const { return m_area; }
    KyMerrowinPosition position() const { return m_position; }
    KyImageFXs imageFXs() const { return m_imageFXs; }
    KyAreaDecoration decoration() const { return m_decoration; }
    bool isBackgroundContent() const { return m_backgroundContent; }
    bool isLayoutContent() const { return m_layoutContent; }
    // Snapshots of areas without a clipart decoration answer the default.
    virtual KyClipartConfiguration clipartConfiguration() const;

    // Equal common state; which area it came from does not count.
    bool isEqual(const KyMemento *other) const override;
    KyMemento *clone() const override;

private:
    QPointer<KyAreaAbstract> m_area;
    KyMerrowinPosition m_position;
    KyImageFXs m_imageFXs;
    KyAreaDecoration m_decoration;
    bool m_backgroundContent = false;
    bool m_layoutContent = false;
};
