#pragma once

#include "KyJig.h"
#include "KyJigRegistryAbstract.h"

#include "KyTestSupport.h"

#include <QByteArray>
#include <QHash>
#include <QTemporaryDir>
#include <QtGlobal>

// Points every program folder into a temporary folder while it lives.
class KyJigFolders
{
public:
    QString path(const QString &relative) const { return m_root.filePath(relative); }
    bool isValid() const { return m_root.isValid(); }

private:
    QByteArray folder(const char *name) const { return m_root.filePath(QString::fromLatin1(name)).toLocal8Bit(); }

    QTemporaryDir m_root;
    KyTest::ScopedEnvironment m_config{"KY_CONFIG_DIR", folder("KY_CONFIG_DIR")};
    KyTest::ScopedEnvironment m_products{"KY_PRODUCTS_DIR", folder("KY_PRODUCTS_DIR")};
    KyTest::ScopedEnvironment m_programData{"KY_PROGRAMDATA_DIR", folder("KY_PROGRAMDATA_DIR")};
};

class KyFakeJig : public KyJig
{
public:
    KyFakeJig(const KyJigType &type, int id, const QString &name = QString(), const QString &source = QString())
        : KyJig(type, id)
        , m_name(name)
        , m_source(source)
    {
    }

    KyJigKey createKey() const override { return KyJigKey(m_source, m_name, jigType(), designElementID()); }
    QList<QFileInfo> associatedFiles() const override { return files; }
    QList<KyJig *> effectiveJigs() override { return {this}; }
    bool mayBeRemoved() const override { return true; }
    QString masterModeToolTip() const override { return QStringLiteral("master"); }

    QList<QFileInfo> files;

protected:
    QString basicDragAndDropHint() const override { return QStringLiteral("Drag me"); }

private:
    QString m_name;
    QString m_source;
};

// Serves the given kinds and finds the jigs it was given.
class KyFakeJigRegistry : public KyJigRegistryAbstract
{
public:
    explicit KyFakeJigRegistry(QList<KyJigType> types) : m_types(std::move(types)) {}

    void add(KyJig *jig) { m_jigs.insert(jig->createKey(), jig); }

    KyJig *find(const KyJigKey &key) const override { return m_jigs.value(key); }
    KyJig *consumeLastAddedJig(const KyJigType &) override { return m_jigs.isEmpty() ? nullptr : *m_jigs.begin(); }
    QList<KyJigType> supportedJigs() const override { return m_types; }
    bool isInstalled(const KyDesignElementID &id) const override { return hasId(id); }
    bool isActive(const KyDesignElementID &id) const override { return hasId(id); }

private:
    bool hasId(const KyDesignElementID &id) const
    {
        for (KyJig *jig : m_jigs) {
            if (jig->designElementID() == id)
                return true;
        }
        return false;
    }

    QList<KyJigType> m_types;
    QHash<KyJigKey, KyJig *> m_jigs;
};
