#include "KyFuzzEntries.h"

#include "KyCorner.h"
#include "KyMerrowinPosition.h"
#include "KyMerrowinPositionList.h"
#include "KyPage.h"
#include "KyScene.h"

#include <QDomDocument>

#include <cmath>
#include <cstdlib>

namespace {

// A cover spread of uneven pages, so that reading normalises across real
// offsets; it lives as long as the process.
KyScene *fuzzPositionSpread()
{
    static KyScene *spread = [] {
        auto *scene = new KyScene(true);
        scene->addPages(KyPageList({new KyPage(KyPageTypeFullCover, QSize(2100, 1500)),
                                    new KyPage(KyPageTypeSpine, QSize(120, 1500)),
                                    new KyPage(KyPageTypeFullCover, QSize(2100, 1400))}));
        return scene;
    }();
    return spread;
}

bool fuzzPositionIsFinite(const QRectF &rect)
{
    return std::isfinite(rect.x()) && std::isfinite(rect.y()) && std::isfinite(rect.width())
        && std::isfinite(rect.height());
}

// What areas, the editor and the project writer do with a position read.
void useFuzzPosition(const KyMerrowinPosition &position, KyPage *otherPage)
{
    position.normalized();
    position.normalizeToLastPageOfScene();
    position.translateMeToCoordinateSystemOf(otherPage);
    position.polygon();
    position.boundingRect();
    position.isPage();
    KyCorner corner;
    position.leftMostValue(&corner);
    position.rightMostValue(&corner);
    position.topMostValue(&corner);
    position.bottomMostValue(&corner);
    position.transformTo(position.transformFrom(QPointF(1, 1)));

    KyMerrowinPosition changed = position;
    changed.tilt();
    changed.moveTopLeftRotatedTo(QPointF(10, 10));
    changed.moveBottomRightRotatedTo(QPointF(100, 100));
    changed.rotateAroundPoint(KyMerrowinPosition(otherPage), KyAngle(33));
    changed.resizeToAspectRatio(position.width() / position.height());
    KyMerrowinPositionList({position, changed}).boundingRect();

    QDomDocument document;
    QDomElement area = document.createElement(QStringLiteral("area"));
    document.appendChild(area);
    position.toXml(area);
    KyMerrowinPosition::fromXml(area, otherPage);
}

} // namespace

int kyFuzzAreaPosition(const uint8_t *data, size_t size)
{
    const QDomDocument document = kyFuzzDocument(data, size);
    const QDomElement area = document.documentElement();
    const KyPageList pages = fuzzPositionSpread()->pages();
    for (KyPage *page : pages) {
        const KyMerrowinPosition position = KyMerrowinPosition::fromXml(area, page);
        if (!position.isValid())
            continue;
        // A position is read whole and usable, or not at all.
        if (position.page() != pages.constFirst() || !fuzzPositionIsFinite(position.rectF())
            || !(position.width() > 0) || !(position.height() > 0))
            std::abort();
        useFuzzPosition(position, pages.constLast());
    }
    return 0;
}
