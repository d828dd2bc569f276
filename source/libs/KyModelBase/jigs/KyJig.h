#pragma once

#include "KyCategorization.h"
#include "KyDesignElementID.h"
#include "KyJigKey.h"
#include "KyJigStatus.h"
#include "KyJigType.h"
#include "kymodelbase_export.h"

#include <QFileInfo>
#include <QList>
#include <QObject>
#include <QString>

// Base of every piece of design content the user can pick: templates,
// layouts, backgrounds, cliparts, masks, frames, design styles.
//
// The element's status is not stored here: it lives in the status store
// under createKey(), so two elements with equal keys share one status and a
// change shows at the next query.
class KYMODELBASE_EXPORT KyJig : public QObject
{
    Q_OBJECT

public:
    KyJig(const KyJigType &type, const KyDesignElementID &id);
    // A new object without parent; QObject itself cannot be copied.
    KyJig(const KyJig &other);
    KyJig &operator=(const KyJig &) = delete;
    ~KyJig() override;

    virtual bool isUserLayout() const;
    virtual KyJigKey createKey() const = 0;
    // The element's own files on disk.
    virtual QList<QFileInfo> associatedFiles() const = 0;
    // The elements that stand for this one when its status is acted on.
    virtual QList<KyJig *> effectiveJigs() = 0;
    virtual bool mayBeRemoved() const = 0;
    virtual KyCategorization categorization() const;
    virtual bool matchSearchKeyword(const QString &keyword) const;
    virtual QString masterModeToolTip() const = 0;

    KyJigType jigType() const { return m_type; }
    bool isJigType(const KyJigType &type) const;
    KyDesignElementID designElementID() const { return m_id; }
    void setDesignElementID(const KyDesignElementID &id);
    bool hasValidDesignElementID() const;

    KyJigStatus jigStatus() const;
    bool isActive() const;
    bool isFavorite() const;
    // In the recycle bin, deleted, to be deleted or hidden.
    bool isUnusableInEditor() const;

    void setCategorization(const KyCategorization &categorization);
    // Replaces what was stored under the type.
    void setThematicCategories(const KyThematicCategorySet &categories, KyCategoryType type);
    // From the effective categorization; empty when the type has nothing.
    KyThematicCategorySet thematicCategories(KyCategoryType type) const;
    // What the content browser filters by: the categorization with the
    // pseudo categories of the element's status. Elements in the recycle bin
    // show only there; deleted and hidden ones nowhere.
    KyCategorization effectiveCategorization() const;

    QString toolTip() const;

protected:
    virtual QString basicDragAndDropHint() const = 0;

private:
    KyJigType m_type;
    KyDesignElementID m_id;
    KyCategorization m_categorization;
};
