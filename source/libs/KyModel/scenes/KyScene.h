#pragma once

#include "KyPageList.h"
#include "kymodel_export.h"

#include <QGraphicsScene>
#include <QPoint>
#include <QRect>

class KyPage;

// The graphics scene of one spread: its pages side by side (horizontal
// spread) or one above the other, and their geometry in spread coordinates.
// The scene owns the pages it holds.
class KYMODEL_EXPORT KyScene : public QGraphicsScene
{
    Q_OBJECT

public:
    explicit KyScene(bool horizontalPages, QObject *parent = nullptr);
    ~KyScene() override;

    bool isHorizontal() const { return m_horizontal; }
    bool isEmpty() const { return m_pages.isEmpty(); }
    int countPages() const { return m_pages.size(); }
    KyPageList pages() const { return m_pages; }

    // Appends each page not held yet and makes this its scene.
    void addPages(const KyPageList &pages);
    // Hands the last page back to the caller (null when there is none). The
    // page's own scene pointer stays as it is.
    KyPage *removeLastPage();

    // A page of the spread is a spine.
    bool hasSpine() const;
    // The spine page's rectangle in spread coordinates on a spread of three
    // pages with a spine; empty otherwise.
    QRect spineRect() const;

    // Where the page's origin lies in spread coordinates; (0, 0) for a page
    // of another spread.
    QPoint offsetOf(KyPage *page) const;
    // Added to a point in a's coordinates it gives the point in b's.
    QPoint offsetBetween(KyPage *a, KyPage *b) const;

private:
    bool m_horizontal;
    KyPageList m_pages;
};
