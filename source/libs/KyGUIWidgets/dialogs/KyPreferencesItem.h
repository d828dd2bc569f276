#pragma once

#include "KyPreferencesType.h"
#include "kyguiwidgets_export.h"

class QWidget;

// One item of the preferences dialog: it reads its settings when the dialog
// opens and writes them when the user accepts.
class KYGUIWIDGETS_EXPORT KyPreferencesItem
{
public:
    explicit KyPreferencesItem(const KyPreferencesType &type);
    virtual ~KyPreferencesItem();

    KyPreferencesItem(const KyPreferencesItem &) = delete;
    KyPreferencesItem &operator=(const KyPreferencesItem &) = delete;

    virtual KyPreferencesType type() const;
    virtual void writeToConfig() = 0;
    virtual void readFromConfig() = 0;
    // Asked before the user leaves the item; false keeps the user there.
    virtual bool checkLeaveCondition();
    virtual void revertChanges();
    // The widget the dialog shows for the item.
    virtual QWidget *stackItemWidget() = 0;

private:
    const KyPreferencesType m_type;
};
