#pragma once

#include "KyDesignElementID.h"
#include "kymodelbase_export.h"

#include <QFileInfo>
#include <QSet>
#include <QString>
#include <QStringList>

// Iteration order is the hash order; every text and file form follows it.
class KYMODELBASE_EXPORT KyDesignElementIDSet : public QSet<KyDesignElementID>
{
public:
    KyDesignElementIDSet() = default;
    KyDesignElementIDSet(const KyDesignElementIDSet &other) = default;
    KyDesignElementIDSet(KyDesignElementIDSet &&other) noexcept = default;
    KyDesignElementIDSet(const QSet<KyDesignElementID> &other) : QSet<KyDesignElementID>(other) {}
    explicit KyDesignElementIDSet(const KyDesignElementID &id) { insert(id); }
    KyDesignElementIDSet &operator=(const KyDesignElementIDSet &other) = default;
    KyDesignElementIDSet &operator=(KyDesignElementIDSet &&other) noexcept = default;
    virtual ~KyDesignElementIDSet();

    QStringList toStringList(bool masked) const;
    // Joined with "," and no blanks.
    QString toCSV(bool masked) const;

    static KyDesignElementIDSet parse(const QString &text);
    // Nothing here judges validity: an entry that is empty or no whole
    // decimal number becomes id 0, which is inserted like any other.
    static KyDesignElementIDSet parse(const QStringList &texts);
    // Every maximal run of decimal digits in the names, such as the ids that
    // older projects kept only inside their template names.
    static KyDesignElementIDSet guessDesignElementIDs(const QSet<QString> &names);

    // A missing or unreadable file gives the empty set; invalid ids are skipped.
    void load(const QFileInfo &file);
    // Unmasked ids. False when the file could not be written.
    bool save(const QFileInfo &file) const;
};
