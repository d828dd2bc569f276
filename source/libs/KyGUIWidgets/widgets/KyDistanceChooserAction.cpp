#include "KyDistanceChooserAction.h"

#include <QDoubleSpinBox>

namespace {
// The boxes show millimetres; a distance keeps tenths of a millimetre.
constexpr double kBaseUnitsPerMillimetre = 10.0;
} // namespace

KyDistanceChooserAction::KyDistanceChooserAction(const QString &text, QObject *parent)
    : QWidgetAction(parent)
{
    setText(text);
}

KyDistanceChooserAction::~KyDistanceChooserAction() = default;

void KyDistanceChooserAction::setDistance(const KyDistance &distance)
{
    const double millimetres = distance.value() / kBaseUnitsPerMillimetre;
    for (const QPointer<QDoubleSpinBox> &box : qAsConst(m_boxes)) {
        if (box && !qFuzzyCompare(box->value() + 1.0, millimetres + 1.0))
            box->setValue(millimetres);
    }
}

QWidget *KyDistanceChooserAction::createWidget(QWidget *parent)
{
    auto *box = new QDoubleSpinBox(parent);
    box->setDecimals(1);
    box->setRange(-100.0, 100.0);
    box->setSuffix(QStringLiteral(" mm"));
    box->setToolTip(text());
    connect(box, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            [this](double value) { emit distanceChanged(KyDistance(value * kBaseUnitsPerMillimetre)); });
    m_boxes.append(box);
    return box;
}
