#pragma once

#include "KyAreaFotoAbstract.h"
#include "KyAreaQRCode.h"
#include "KyFoto.h"
#include "KyMementoArea.h"
#include "KyTestArea.h"

// The least photo area: it shows the photo the test gives it, as a photo
// frame or as a photo background, and is empty without one.
class KyTestFotoArea : public KyAreaFotoAbstract
{
public:
    KyTestFotoArea(const KyMerrowinPosition &position, const KyFoto &shown,
                   const KyAreaType &type = KyAreaType(KyAreaTypeImageArea));
    ~KyTestFotoArea() override;

    KyAreaType type() const override { return m_type; }
    KyFoto foto() const override { return shown; }
    bool isEmpty() const override { return !shown.isValid(); }
    KyMementoArea *createMemento() const override { return new KyMementoArea(this); }
    QGraphicsObject *graphicsObject() const override { return m_item; }

    KyFoto shown;

protected:
    void updateGraphicsItemAfterPositionChanged() override;
    void updateGraphicsItemAfterContentChanged() override;
    KyGraphicsItem *kyGraphicsItem() const override { return m_item; }

private:
    KyAreaType m_type;
    KyTestAreaItem *m_item = nullptr;
};

// The least QR code: it leads to the video the test gives it.
class KyTestQRCodeArea : public KyAreaQRCode
{
public:
    KyTestQRCodeArea(const KyMerrowinPosition &position, const KyFoto &video);
    ~KyTestQRCodeArea() override;

    KyFoto video() const override { return m_video; }
    bool isEmpty() const override { return !m_video.isValid(); }
    KyMementoArea *createMemento() const override { return new KyMementoArea(this); }
    QGraphicsObject *graphicsObject() const override { return m_item; }

protected:
    void updateGraphicsItemAfterPositionChanged() override;
    void updateGraphicsItemAfterContentChanged() override;
    KyGraphicsItem *kyGraphicsItem() const override { return m_item; }

private:
    KyFoto m_video;
    KyTestAreaItem *m_item = nullptr;
};
