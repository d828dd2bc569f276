#pragma once

#include "kymodel_export.h"

#include <QGraphicsObject>
#include <QPointer>

class KyPage;

// The item that draws the 3D surrounding of one page (book cover, frame,
// calendar binding). The surrounding renderers are not built yet, so the
// item draws nothing; it counts the content changes it is told of so that
// the page's redraw requests can be followed.
class KYMODEL_EXPORT KyGraphicsSurrounding : public QGraphicsObject
{
    Q_OBJECT

public:
    KyGraphicsSurrounding(KyPage *page, QGraphicsItem *parent);
    ~KyGraphicsSurrounding() override;

    // Null once the page is gone.
    KyPage *page() const;
    // The page's content changed: the surrounding is drawn again.
    virtual void contentChanged();
    int contentChanges() const { return m_contentChanges; }

    QRectF boundingRect() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    QPointer<KyPage> m_page;
    int m_contentChanges = 0;
};
