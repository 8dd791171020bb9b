#pragma once

#include <QSet>
#include <QString>
#include <QStringList>
#include <QTextCursor>

#include <memory>
#include <optional>

class Hunspell;
class QTextDocument;

namespace ui {

// German spelling through Hunspell and the system's de_DE dictionary. Words
// the user chose to ignore stay ignored for the program's run.
class SpellChecker {
public:
    // The checker of the program (loads the dictionary on first use).
    static SpellChecker& instance();
    // A checker over a dictionary of one's own (the .aff and .dic files).
    SpellChecker(const QString& affixFile, const QString& dictionaryFile);
    ~SpellChecker();

    // Whether a dictionary could be loaded.
    bool isAvailable() const { return m_hunspell != nullptr; }
    bool isCorrect(const QString& word) const;
    QStringList suggestions(const QString& word) const;
    void ignore(const QString& word) { m_ignored.insert(word); }

    // The next word at or after the position that is misspelt, selected by the
    // cursor; nothing when the rest of the document is fine. Numbers and
    // single letters are not checked.
    std::optional<QTextCursor> nextMisspelling(QTextDocument& document, int from) const;

private:
    SpellChecker();
    std::unique_ptr<Hunspell> m_hunspell;
    QSet<QString> m_ignored;
};

} // namespace ui
