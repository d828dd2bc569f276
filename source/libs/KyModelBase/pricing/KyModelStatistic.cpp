#include "KyModelStatistic.h"

#include "KyXMLBuilder.h"
#include "KyXMLParser.h"

#include <QDomElement>

namespace {

const QString StatisticsTag = QStringLiteral("statistics");
const QString AssistantUsed = QStringLiteral("assistantUsed");
const QString ElapsedTimeNet = QStringLiteral("elapsedTimeNet");
const QString ElapsedTimeGross = QStringLiteral("elapsedTimeGross");
const QString SessionsUsed = QStringLiteral("sessionsUsed");
const QString FotosAdded = QStringLiteral("fotosAdded");
const QString FotosRemoved = QStringLiteral("fotosRemoved");
const QString CountPauses = QStringLiteral("countPauses");
const QString PauseTime = QStringLiteral("pauseTime");

// Whole seconds, the milliseconds dropped.
qint64 toSeconds(const QDateTime &moment)
{
    return moment.toMSecsSinceEpoch() / 1000;
}

} // namespace

KyModelStatistic::KyModelStatistic()
    : m_sessionStart(QDateTime::currentDateTime())
    , m_projectStart(m_sessionStart)
    , m_lastActivity(toSeconds(m_sessionStart))
{
}

KyModelStatistic::KyModelStatistic(const QDomElement &root)
    : KyModelStatistic()
{
    const QDomElement statistics = root.firstChildElement(StatisticsTag);
    if (statistics.isNull())
        return;
    m_earlierNetTime = KyXMLParser::intAttribute(statistics, ElapsedTimeNet);
    m_assistantRuns = KyXMLParser::intAttribute(statistics, AssistantUsed);
    m_sessions = KyXMLParser::intAttribute(statistics, SessionsUsed) + 1;
    m_fotosAdded = KyXMLParser::intAttribute(statistics, FotosAdded);
    m_fotosRemoved = KyXMLParser::intAttribute(statistics, FotosRemoved);
    m_pauses = KyXMLParser::intAttribute(statistics, CountPauses);
    m_pauseTime = KyXMLParser::intAttribute(statistics, PauseTime);
    // A missing or unreadable start gives an invalid date and time.
    m_projectStart = QDateTime::fromString(KyXMLParser::attribute(statistics, ElapsedTimeGross), Qt::ISODate);
}

KyModelStatistic::~KyModelStatistic() = default;

void KyModelStatistic::toXML(QDomElement *parent) const
{
    toXML(parent, QDateTime::currentDateTime());
}

void KyModelStatistic::toXML(QDomElement *parent, const QDateTime &now) const
{
    QDomElement statistics = KyXMLBuilder::buildDomElement(*parent, StatisticsTag);
    statistics.setAttribute(AssistantUsed, m_assistantRuns);
    statistics.setAttribute(ElapsedTimeNet, netTimeUsed(now));
    statistics.setAttribute(ElapsedTimeGross, m_projectStart.toString(Qt::ISODate));
    statistics.setAttribute(SessionsUsed, m_sessions);
    statistics.setAttribute(FotosAdded, m_fotosAdded);
    statistics.setAttribute(FotosRemoved, m_fotosRemoved);
    statistics.setAttribute(CountPauses, m_pauses);
    statistics.setAttribute(PauseTime, m_pauseTime);
}

QMap<QString, QString> KyModelStatistic::toProperties() const
{
    return toProperties(QDateTime::currentDateTime());
}

QMap<QString, QString> KyModelStatistic::toProperties(const QDateTime &now) const
{
    QMap<QString, QString> properties;
    properties.insert(AssistantUsed, QString::number(m_assistantRuns));
    properties.insert(SessionsUsed, QString::number(m_sessions));
    properties.insert(FotosAdded, QString::number(m_fotosAdded));
    properties.insert(FotosRemoved, QString::number(m_fotosRemoved));
    properties.insert(ElapsedTimeNet, QString::number(netTimeUsed(now) - m_pauseTime));
    properties.insert(ElapsedTimeGross, QString::number(m_projectStart.secsTo(now)));
    properties.insert(CountPauses, QString::number(m_pauses));
    properties.insert(PauseTime, QString::number(m_pauseTime));
    return properties;
}

qint64 KyModelStatistic::netTimeUsed() const
{
    return netTimeUsed(QDateTime::currentDateTime());
}

qint64 KyModelStatistic::netTimeUsed(const QDateTime &now) const
{
    return m_earlierNetTime + m_sessionStart.secsTo(now);
}

void KyModelStatistic::recordAssistantRun()
{
    ++m_assistantRuns;
    m_fotosAdded = 0;
    m_fotosRemoved = 0;
}

void KyModelStatistic::recordFotosAdded(int count)
{
    m_fotosAdded += count;
}

void KyModelStatistic::recordFotosRemoved(int count)
{
    m_fotosRemoved += count;
}

void KyModelStatistic::recordSomethingHappened()
{
    recordSomethingHappened(QDateTime::currentDateTime());
}

void KyModelStatistic::recordSomethingHappened(const QDateTime &now)
{
    const qint64 nowSeconds = toSeconds(now);
    const qint64 gap = nowSeconds - m_lastActivity;
    m_lastActivity = nowSeconds;
    if (gap > 600) {
        ++m_pauses;
        m_pauseTime += gap;
    }
}

bool KyModelStatistic::operator==(const KyModelStatistic &other) const
{
    return m_assistantRuns == other.m_assistantRuns && m_earlierNetTime == other.m_earlierNetTime
        && m_sessionStart == other.m_sessionStart && m_projectStart == other.m_projectStart
        && m_sessions == other.m_sessions && m_fotosAdded == other.m_fotosAdded
        && m_fotosRemoved == other.m_fotosRemoved && m_lastActivity == other.m_lastActivity
        && m_pauses == other.m_pauses && m_pauseTime == other.m_pauseTime;
}
