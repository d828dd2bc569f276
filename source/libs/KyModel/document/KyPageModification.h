#pragma once

#include "KyAreaAbstractList.h"
#include "KyAreaIntersect.h"
#include "KyFoto.h"
#include "KyFotoInsertRule.h"
#include "KyFotoList.h"
#include "KyPageType.h"
#include "KyTemplateInsertionStrategy.h"
#include "kymodel_export.h"

#include <QList>
#include <QStringList>

// What is to be put on one page, as plain data: photos, texts, a background
// photo and the rules for inserting them. It applies nothing itself; the
// automatic book and the calendar converter fill it, the document
// modification macro applies it page by page.
class KYMODEL_EXPORT KyPageModification
{
public:
    KyPageModification();
    KyPageModification(KyTemplateInsertionStrategy scope, KyFotoInsertRule imageInsertMethod, bool overwriteLayout,
                       bool silentMode, bool forceTemplate, const KyPageType &pageType,
                       KyAreaIntersect intersectionMode);

    KyFotoList fotos() const { return m_fotos; }
    void setFotos(const KyFotoList &fotos) { m_fotos = fotos; }
    void addFoto(const KyFoto &foto);
    int countFotos() const { return m_fotos.size(); }
    bool hasFotos() const { return !m_fotos.isEmpty(); }

    QStringList texts() const { return m_texts; }
    void addText(const QString &text);
    int countTexts() const { return m_texts.size(); }

    // The areas are not owned: the page that holds them does.
    KyAreaAbstractList areasToKeep() const { return m_areasToKeep; }
    void setAreasToKeep(const KyAreaAbstractList &areas) { m_areasToKeep = areas; }

    KyPageType pageType() const { return m_pageType; }
    void setPageType(const KyPageType &pageType) { m_pageType = pageType; }

    KyTemplateInsertionStrategy scope() const { return m_scope; }
    void setScope(KyTemplateInsertionStrategy scope) { m_scope = scope; }

    KyFotoInsertRule imageInsertMethod() const { return m_imageInsertMethod; }
    void setImageInsertMethod(KyFotoInsertRule method) { m_imageInsertMethod = method; }

    KyAreaIntersect intersectionMode() const { return m_intersectionMode; }
    void setInterSectionMode(KyAreaIntersect mode) { m_intersectionMode = mode; }

    bool overwriteLayout() const { return m_overwriteLayout; }
    void setOverwriteLayout(bool overwrite) { m_overwriteLayout = overwrite; }

    bool forceTemplate() const { return m_forceTemplate; }
    void setForceTemplate(bool force) { m_forceTemplate = force; }

    bool silentMode() const { return m_silentMode; }
    void setSilentMode(bool silent) { m_silentMode = silent; }

    KyFoto backgroundFoto() const { return m_backgroundFoto; }
    bool useBackgroundFotoOnCompleteBundle() const { return m_useBackgroundFotoOnCompleteBundle; }
    // Photo and spread flag go together: a flag left from an earlier photo
    // would stretch the new one over the whole spread.
    void setBackgroundFoto(const KyFoto &foto, bool onCompleteBundle);
    bool hasBackgroundFoto() const;

    // Empties the photos and texts only: the rules and the background stay,
    // so one record can be refilled for the next page.
    void clear();

    // One debug line listing the photos and texts, for tracing what the
    // automatic book planned.
    void dump() const;

private:
    KyFotoList m_fotos;
    QStringList m_texts;
    bool m_overwriteLayout = true;
    KyAreaIntersect m_intersectionMode = KyAreaIntersectOnPage;
    bool m_forceTemplate = false;
    bool m_silentMode = false;
    KyTemplateInsertionStrategy m_scope = 1;
    KyFotoInsertRule m_imageInsertMethod = 1;
    KyPageType m_pageType = KyPageType(KyPageTypeNormalPage);
    bool m_useBackgroundFotoOnCompleteBundle = false;
    KyFoto m_backgroundFoto;
    KyAreaAbstractList m_areasToKeep;
};

// Passed from the planning code to the applying macro; its owner deletes
// the records.
using KyPageModificationList = QList<KyPageModification *>;
