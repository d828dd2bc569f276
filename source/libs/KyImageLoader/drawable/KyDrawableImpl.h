#pragma once

#include "kyimageloader_export.h"

#include <QSharedData>

#include <memory>

class KyDrawableInterface;

// The record that drawable handles share. A copy (made on write) clones the
// picture, so handles that still share the old record never see the change.
class KYIMAGELOADER_EXPORT KyDrawableImpl : public QSharedData
{
public:
    // Over a null bitmap.
    KyDrawableImpl();
    // Takes the picture over; a null pointer stands for a null bitmap.
    explicit KyDrawableImpl(KyDrawableInterface *picture, bool isPlaceholder = false);
    KyDrawableImpl(const KyDrawableImpl &other);
    KyDrawableImpl &operator=(const KyDrawableImpl &) = delete;
    virtual ~KyDrawableImpl();

    // The same picture object and the same placeholder flag.
    virtual bool equals(const KyDrawableImpl &other) const;

    KyDrawableInterface *interface() const { return m_interface.get(); }
    bool isPlaceholder() const { return m_isPlaceholder; }
    void setIsPlaceholder(bool placeholder) { m_isPlaceholder = placeholder; }

private:
    std::unique_ptr<KyDrawableInterface> m_interface;
    bool m_isPlaceholder = false;
};
