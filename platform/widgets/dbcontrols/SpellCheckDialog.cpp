#include "platform/widgets/dbcontrols/SpellCheckDialog.h"

#include "platform/widgets/MessageService.h"
#include "platform/widgets/dbcontrols/RichEditTexts.h"
#include "platform/widgets/dbcontrols/SpellChecker.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextEdit>

namespace ui {

void SpellCheckDialog::run(QTextEdit* edit, const std::function<bool()>& beforeChange)
{
    SpellChecker& checker = SpellChecker::instance();
    if (!checker.isAvailable()) {
        const QString text = RichEditTexts::current().spellCheckUnavailable;
        if (!text.isEmpty())
            MessageService::error(text);
        return;
    }
    int position = 0;
    while (auto cursor = checker.nextMisspelling(*edit->document(), position)) {
        edit->setTextCursor(*cursor);
        edit->ensureCursorVisible();
        const QString word = cursor->selectedText();
        SpellCheckDialog dialog(word, checker.suggestions(word), edit->window());
        dialog.exec();
        switch (dialog.answer()) {
        case Answer::Change: {
            if (!beforeChange())
                return;
            QTextCursor replace(edit->document());
            replace.setPosition(cursor->selectionStart());
            replace.setPosition(cursor->selectionStart() + int(word.size()), QTextCursor::KeepAnchor);
            replace.insertText(dialog.replacement());
            position = replace.position();
            break;
        }
        case Answer::IgnoreAll: checker.ignore(word); [[fallthrough]];
        case Answer::Ignore: position = cursor->selectionEnd(); break;
        case Answer::Stop: return;
        }
    }
    const QString done = RichEditTexts::current().spellCheckComplete;
    if (!done.isEmpty())
        MessageService::information(done);
}

SpellCheckDialog::SpellCheckDialog(const QString& word, const QStringList& suggestions, QWidget* parent)
    : QDialog(parent), m_replacement(new QLineEdit(this)), m_suggestions(new QListWidget(this))
{
    setWindowTitle(QStringLiteral("Rechtschreibprüfung"));
    auto* layout = new QGridLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Nicht im Wörterbuch:"), this), 0, 0);
    auto* unknown = new QLabel(word, this);
    QFont bold = unknown->font();
    bold.setBold(true);
    unknown->setFont(bold);
    layout->addWidget(unknown, 0, 1);
    layout->addWidget(new QLabel(QStringLiteral("Ändern in:"), this), 1, 0);
    layout->addWidget(m_replacement, 1, 1);
    layout->addWidget(new QLabel(QStringLiteral("Vorschläge:"), this), 2, 0, Qt::AlignTop);
    layout->addWidget(m_suggestions, 2, 1);
    m_suggestions->addItems(suggestions);
    m_replacement->setText(suggestions.isEmpty() ? word : suggestions.first());
    connect(m_suggestions, &QListWidget::currentTextChanged, m_replacement, &QLineEdit::setText);
    connect(m_suggestions, &QListWidget::itemDoubleClicked, this, [this] { finish(Answer::Change); });

    auto* buttons = new QVBoxLayout;
    const auto add = [&](const QString& text, Answer answer) {
        auto* button = new QPushButton(text, this);
        connect(button, &QPushButton::clicked, this, [this, answer] { finish(answer); });
        buttons->addWidget(button);
        return button;
    };
    add(QStringLiteral("&Ändern"), Answer::Change)->setDefault(true);
    add(QStringLiteral("&Ignorieren"), Answer::Ignore);
    add(QStringLiteral("&Alle ignorieren"), Answer::IgnoreAll);
    add(QStringLiteral("Abbruch"), Answer::Stop);
    buttons->addStretch();
    layout->addLayout(buttons, 0, 2, 3, 1);
}

QString SpellCheckDialog::replacement() const
{
    return m_replacement->text();
}

void SpellCheckDialog::finish(Answer answer)
{
    m_answer = answer;
    accept();
}

} // namespace ui
