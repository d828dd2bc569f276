#include "KyGeoArcEdit.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QSpinBox>

#include <cstdlib>

namespace {
constexpr int southOrWest = 1;
} // namespace

KyGeoArcEdit::KyGeoArcEdit(QWidget *parent, bool latitude)
    : QWidget(parent)
    , m_degrees(new QSpinBox(this))
    , m_minutes(new QSpinBox(this))
    , m_seconds(new QDoubleSpinBox(this))
    , m_hemisphere(new QComboBox(this))
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(5);

    m_degrees->setRange(-360, 360);
    m_degrees->setSingleStep(1);
    m_degrees->setSuffix(QStringLiteral("\u00B0"));
    m_degrees->setMinimumWidth(60);
    m_degrees->setWrapping(true);

    m_minutes->setRange(0, 59);
    m_minutes->setSingleStep(10);
    m_minutes->setSuffix(QStringLiteral("'"));
    m_minutes->setMinimumWidth(50);
    m_minutes->setWrapping(true);

    m_seconds->setDecimals(3);
    m_seconds->setRange(0, 59.999);
    m_seconds->setSingleStep(10);
    m_seconds->setSuffix(QStringLiteral("\""));
    m_seconds->setMinimumWidth(80);
    m_seconds->setWrapping(true);

    const char *const disambiguation = "COMBOBOX  Coordinate/Nautical bearing";
    if (latitude) {
        m_hemisphere->addItem(QIcon(), tr("Nord", disambiguation), 1);
        m_hemisphere->addItem(QIcon(), tr("Süd", disambiguation), -1);
    } else {
        m_hemisphere->addItem(QIcon(), tr("Ost", disambiguation), 1);
        m_hemisphere->addItem(QIcon(), tr("West", disambiguation), -1);
    }

    layout->addWidget(m_hemisphere);
    layout->addWidget(m_degrees);
    layout->addWidget(m_minutes);
    layout->addWidget(m_seconds);
}

KyGeoArcEdit::~KyGeoArcEdit() = default;

KyGeoArc KyGeoArcEdit::geoArc() const
{
    const double sign = m_hemisphere->currentIndex() == southOrWest ? -1.0 : 1.0;
    return KyGeoArc(m_minutes->value() * sign / 60.0 + m_degrees->value() * sign + m_seconds->value() * sign / 3600.0);
}

void KyGeoArcEdit::setGeoArc(const KyGeoArc &arc)
{
    m_degrees->setValue(std::abs(arc.degree()));
    m_minutes->setValue(std::abs(arc.minute()));
    m_seconds->setValue(std::abs(arc.secondF()));
    m_hemisphere->setCurrentIndex(arc.decimalDegrees() < 0 ? southOrWest : 0);
}
