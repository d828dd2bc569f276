#include "KyHunSpell.h"

#include "KyDirectoryConfig.h"
#include "KyFileHandler.h"
#include "KyRequest.h"
#include "KySpellCheckerConfig.h"
#include "KyTextSettings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMutexLocker>
#include <QReadLocker>
#include <QRegularExpression>
#include <QTextCodec>
#include <QThread>
#include <QTimer>
#include <QWriteLocker>

#include <hunspell.hxx>

namespace {
// Hunspell names encodings the way its affix files do ("ISO8859-1"), which
// Qt only knows with a hyphen after "ISO".
QTextCodec *codecForDictionary(const std::string &encoding)
{
    const QByteArray name = QByteArray::fromStdString(encoding).trimmed();
    if (name.isEmpty() || name.toUpper() == "UTF-8")
        return nullptr;
    if (QTextCodec *codec = QTextCodec::codecForName(name))
        return codec;
    if (name.toUpper().startsWith("ISO") && !name.contains("ISO-")) {
        QByteArray hyphenated = name;
        hyphenated.insert(3, '-');
        if (QTextCodec *codec = QTextCodec::codecForName(hyphenated))
            return codec;
    }
    qWarning() << "Unknown dictionary encoding" << name << "- words are passed as UTF-8";
    return nullptr;
}

// The checker's lock is held here. In the GUI thread the warning may be a
// modal box, and every background check would wait for the user to close
// it: the box opens from the event loop instead, once the lock is free.
// Other threads only get a log line, which can be written at once.
void tellUser(const QString &title, const QString &text)
{
    QCoreApplication *application = QCoreApplication::instance();
    if (application && QThread::currentThread() == application->thread()) {
        QTimer::singleShot(0, application, [title, text] { KyRequest::warning(title, text); });
        return;
    }
    KyRequest::warning(title, text);
}
} // namespace

QRecursiveMutex KyHunSpell::myMutex;

KyHunSpell::KyHunSpell()
    : m_enabled(KySpellCheckerConfig::instance()->useHunSpell())
{
}

KyHunSpell::KyHunSpell(const KyHunSpell &other)
    : KySpellChecker(other)
    , m_enabled(other.m_enabled)
{
    QReadLocker lock(&other.m_ignoredLock);
    m_ignored = other.m_ignored;
    m_anyIgnored = !m_ignored.isEmpty();
}

KyHunSpell &KyHunSpell::operator=(const KyHunSpell &other)
{
    if (this == &other)
        return *this;
    KySpellChecker::operator=(other);
    const QSet<QString> ignored = [&other] {
        QReadLocker lock(&other.m_ignoredLock);
        return other.m_ignored;
    }();
    {
        QMutexLocker lock(&myMutex);
        m_hunspell.reset();
        m_codec = nullptr;
    }
    m_enabled = other.m_enabled;
    QWriteLocker lock(&m_ignoredLock);
    m_ignored = ignored;
    m_anyIgnored = !m_ignored.isEmpty();
    return *this;
}

KyHunSpell::~KyHunSpell()
{
    QMutexLocker lock(&myMutex);
    m_hunspell.reset();
}

bool KyHunSpell::spell(const QString &word, QTextDocument *document)
{
    Q_UNUSED(document)
    if (!m_enabled || !KyTextSettings::instance()->spellChecking())
        return true;
    QMutexLocker lock(&myMutex);
    Hunspell *hunspell = m_hunspell ? m_hunspell.get() : hunSpell();
    if (!hunspell || isIgnored(word))
        return true;
    encodeInto(word, m_wordBuffer);
    return hunspell->spell(m_wordBuffer);
}

QStringList KyHunSpell::suggest(const QString &word, QTextDocument *document)
{
    Q_UNUSED(document)
    if (!m_enabled)
        return {};
    QMutexLocker lock(&myMutex);
    Hunspell *hunspell = hunSpell();
    if (!hunspell)
        return {};
    QStringList suggestions;
    for (const std::string &suggestion : hunspell->suggest(encoded(word)))
        suggestions.append(decoded(suggestion));
    return suggestions;
}

void KyHunSpell::addWord(const QString &word)
{
    if (!m_enabled)
        return;
    // Held through the file write too, so two words added from different
    // threads never interleave in the list.
    QMutexLocker lock(&myMutex);
    Hunspell *hunspell = hunSpell();
    if (!hunspell)
        return;
    hunspell->add(encoded(word));

    const QFileInfo wordsFile = localWordsFile();
    const QString folder = wordsFile.absolutePath();
    if (!QDir().mkpath(folder))
        qWarning() << " --" << folder << "could not be create";
    QFile file(wordsFile.absoluteFilePath());
    if (!file.open(QIODevice::ReadWrite | QIODevice::Append))
        return;
    file.write((word + QLatin1Char('\n')).toUtf8());
}

void KyHunSpell::ignoreWord(const QString &word, QTextDocument *document)
{
    Q_UNUSED(document)
    QWriteLocker lock(&m_ignoredLock);
    m_ignored.insert(word);
    m_anyIgnored.store(true, std::memory_order_release);
}

bool KyHunSpell::enabled() const
{
    return m_enabled;
}

QString KyHunSpell::version() const
{
    return m_enabled ? QStringLiteral("Hunspell Version 1.7.0") : QString();
}

void KyHunSpell::updateDictionary()
{
    QMutexLocker lock(&myMutex);
    m_hunspell.reset();
    m_codec = nullptr;
}

QList<KySpellCheckerPosition> KyHunSpell::wrongWords(const QString &text, QTextDocument *document)
{
    if (!m_enabled || !KyTextSettings::instance()->spellChecking())
        return {};
    QMutexLocker lock(&myMutex);
    return KySpellChecker::wrongWords(text, document);
}

bool KyHunSpell::dictonariesAvailable(const QString &dictionaryPath, const QString &affixPath)
{
    // Switched off before the user is told: the box runs an event loop in
    // which a highlighter would otherwise check again and open a second box.
    if (!QFileInfo::exists(dictionaryPath) || !QFileInfo::exists(affixPath)) {
        KyTextSettings::instance()->setSpellChecking(false);
        tellUser(tr("Warnung"), tr("Die Wörterbuchdateien %1 und %2 sind nicht vorhanden. "
                                   "Die Rechtschreibprüfung wird deaktiviert.")
                                    .arg(dictionaryPath, affixPath));
        return false;
    }
    QFile dictionary(dictionaryPath);
    if (!dictionary.open(QIODevice::ReadOnly))
        return false;
    // readLine keeps one byte for the terminating zero: 16 reads at most 15.
    const QByteArray firstLine = dictionary.readLine(16).trimmed();
    dictionary.close();
    bool isNumber = false;
    firstLine.toLongLong(&isNumber, 10);
    if (isNumber)
        return true;
    KyTextSettings::instance()->setSpellChecking(false);
    tellUser(tr("Warnung"), tr("Die Datei %1 ist keine gültige Wörterbuchdatei. "
                               "Die Rechtschreibprüfung wird deaktiviert.")
                                .arg(dictionaryPath));
    return false;
}

QFileInfo KyHunSpell::localWordsFile() const
{
    return QFileInfo(KyDirectoryConfig::instance()->userDictionary() + QStringLiteral("/mywords.txt"));
}

Hunspell *KyHunSpell::hunSpell()
{
    QMutexLocker lock(&myMutex);
    if (m_hunspell)
        return m_hunspell.get();

    const QString dictionaryPath = KyTextSettings::instance()->spellCheckingDictionary();
    QString affixPath = dictionaryPath;
    affixPath.replace(QRegularExpression(QStringLiteral("dic$")), QStringLiteral("aff"));
    if (!dictonariesAvailable(dictionaryPath, affixPath))
        return nullptr;

    m_hunspell = std::make_unique<Hunspell>(affixPath.toUtf8().constData(), dictionaryPath.toUtf8().constData());
    m_codec = codecForDictionary(m_hunspell->get_dict_encoding());

    const QFileInfo wordsFile = localWordsFile();
    if (wordsFile.exists()) {
        for (const QString &line : KyFileHandler::readTextFile(wordsFile.absoluteFilePath())) {
            // A blank line (a list edited by hand) is no word.
            if (!line.isEmpty())
                m_hunspell->add(encoded(line));
        }
    }
    return m_hunspell.get();
}

std::string KyHunSpell::encoded(const QString &word) const
{
    std::string bytes;
    encodeInto(word, bytes);
    return bytes;
}

void KyHunSpell::encodeInto(const QString &word, std::string &bytes) const
{
    const QByteArray encoded = m_codec ? m_codec->fromUnicode(word) : word.toUtf8();
    bytes.assign(encoded.constData(), size_t(encoded.size()));
}

QString KyHunSpell::decoded(const std::string &word) const
{
    const QByteArray bytes = QByteArray::fromStdString(word);
    return m_codec ? m_codec->toUnicode(bytes) : QString::fromUtf8(bytes);
}

bool KyHunSpell::isIgnored(const QString &word) const
{
    // Most users never ignore a word; they should not pay for the lock.
    if (!m_anyIgnored.load(std::memory_order_acquire))
        return false;
    QReadLocker lock(&m_ignoredLock);
    return m_ignored.contains(word);
}
