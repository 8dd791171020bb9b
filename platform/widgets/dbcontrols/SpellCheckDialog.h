#pragma once

#include <QDialog>

#include <functional>

class QLabel;
class QLineEdit;
class QListWidget;
class QTextEdit;

namespace ui {

// The spell check of a text edit: each misspelt word is selected in turn and
// offered with the dictionary's suggestions to change, ignore once or ignore
// for the rest of the run. At the end, the completion message.
class SpellCheckDialog : public QDialog {
    Q_OBJECT

public:
    enum class Answer { Change, Ignore, IgnoreAll, Stop };

    // Runs the check on the edit. beforeChange runs before a word is replaced
    // (false keeps the text as it is and ends the check).
    static void run(QTextEdit* edit, const std::function<bool()>& beforeChange);

    SpellCheckDialog(const QString& word, const QStringList& suggestions, QWidget* parent = nullptr);
    Answer answer() const { return m_answer; }
    QString replacement() const;

private:
    void finish(Answer answer);

    QLineEdit* m_replacement;
    QListWidget* m_suggestions;
    Answer m_answer = Answer::Stop;
};

} // namespace ui
