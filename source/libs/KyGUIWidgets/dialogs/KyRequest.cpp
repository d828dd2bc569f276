#include "KyRequest.h"

QString KyRequest::errorString()
{
    return tr("Fehler");
}

QString KyRequest::attentionString()
{
    return tr("Achtung");
}
