#include "KyErrorEvent.h"

class KyErrorEventImpl : public QSharedData
{
public:
    // What a moved-from event reads as.
    KyErrorEventImpl() = default;
    KyErrorEventImpl(KyErrorType type, const QString &text, int number)
        : type(type)
        , text(text)
        , number(number)
    {
    }

    KyErrorType type = KyErrorType::Other;
    QString text;
    int number = 0;
};

KyErrorEvent::KyErrorEvent(KyErrorType type, const QString &text, int number)
    : d(new KyErrorEventImpl(type, text, number))
{
}

KyErrorEvent::KyErrorEvent(const KyErrorEvent &other) = default;
KyErrorEvent::KyErrorEvent(KyErrorEvent &&other) noexcept = default;
KyErrorEvent &KyErrorEvent::operator=(const KyErrorEvent &other) = default;
KyErrorEvent &KyErrorEvent::operator=(KyErrorEvent &&other) noexcept = default;
KyErrorEvent::~KyErrorEvent() = default;

KyErrorType KyErrorEvent::type() const
{
    return d->type;
}

QString KyErrorEvent::text() const
{
    return d->text;
}

int KyErrorEvent::number() const
{
    return d->number;
}
