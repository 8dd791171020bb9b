#include "platform/widgets/dbcontrols/SpellChecker.h"

#include <hunspell.hxx>

#include <QFile>
#include <QTextBoundaryFinder>
#include <QTextDocument>

namespace ui {

namespace {

// Where Debian's dictionary packages put the German dictionary.
const char* const kDictionaryFolders[] = {"/usr/share/hunspell", "/usr/share/myspell/dicts", "/usr/share/myspell"};

bool isWordToCheck(const QString& word)
{
    if (word.size() < 2)
        return false;
    for (const QChar c : word)
        if (c.isDigit())
            return false;
    return word.at(0).isLetter();
}

} // namespace

SpellChecker& SpellChecker::instance()
{
    static SpellChecker checker;
    return checker;
}

SpellChecker::SpellChecker()
{
    for (const char* folder : kDictionaryFolders) {
        const QString aff = QString::fromLatin1(folder) + QStringLiteral("/de_DE.aff");
        const QString dic = QString::fromLatin1(folder) + QStringLiteral("/de_DE.dic");
        if (QFile::exists(aff) && QFile::exists(dic)) {
            m_hunspell = std::make_unique<Hunspell>(QFile::encodeName(aff).constData(), QFile::encodeName(dic).constData());
            return;
        }
    }
}

SpellChecker::SpellChecker(const QString& affixFile, const QString& dictionaryFile)
{
    if (QFile::exists(affixFile) && QFile::exists(dictionaryFile))
        m_hunspell = std::make_unique<Hunspell>(QFile::encodeName(affixFile).constData(),
                                                QFile::encodeName(dictionaryFile).constData());
}

SpellChecker::~SpellChecker() = default;

bool SpellChecker::isCorrect(const QString& word) const
{
    if (!m_hunspell || m_ignored.contains(word))
        return true;
    // The German dictionary is UTF-8 (its SET line), as Hunspell then expects the words.
    return m_hunspell->spell(word.toUtf8().toStdString());
}

QStringList SpellChecker::suggestions(const QString& word) const
{
    QStringList out;
    if (!m_hunspell)
        return out;
    for (const std::string& s : m_hunspell->suggest(word.toUtf8().toStdString()))
        out.append(QString::fromUtf8(s.data(), qsizetype(s.size())));
    return out;
}

std::optional<QTextCursor> SpellChecker::nextMisspelling(QTextDocument& document, int from) const
{
    if (!m_hunspell)
        return std::nullopt;
    const QString text = document.toPlainText();
    QTextBoundaryFinder finder(QTextBoundaryFinder::Word, text);
    finder.setPosition(std::clamp(from, 0, int(text.size())));
    if (!finder.isAtBoundary())
        finder.toPreviousBoundary();
    int start = finder.position();
    while (start >= 0 && start < text.size()) {
        const int end = int(finder.toNextBoundary());
        if (end < 0)
            break;
        if (finder.boundaryReasons() & QTextBoundaryFinder::EndOfItem) {
            const QString word = text.mid(start, end - start);
            if (start >= from && isWordToCheck(word) && !isCorrect(word)) {
                QTextCursor cursor(&document);
                cursor.setPosition(start);
                cursor.setPosition(end, QTextCursor::KeepAnchor);
                return cursor;
            }
        }
        start = end;
    }
    return std::nullopt;
}

} // namespace ui
