#include "platform/widgets/dbcontrols/RichTextEditor.h"

#include "platform/widgets/MessageService.h"
#include "platform/widgets/dbcontrols/RichEditTexts.h"
#include "platform/widgets/dbcontrols/SpellCheckDialog.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QColorDialog>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontComboBox>
#include <QPainter>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTextEdit>
#include <QToolBar>
#include <QVBoxLayout>

namespace ui {

namespace {

// A small glyph of our own for a tool button: a letter or an alignment sketch.
QIcon glyph(const QString& letter, int lines = 0, Qt::Alignment align = Qt::AlignLeft, bool bold = false,
            bool italic = false, bool underline = false)
{
    QPixmap pixmap(20, 20);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    if (lines > 0) {
        p.setPen(QPen(Qt::black, 2));
        for (int i = 0; i < lines; ++i) {
            const int w = (i % 2) ? 10 : 16;
            const int x = align == Qt::AlignLeft ? 2 : align == Qt::AlignRight ? 18 - w : (20 - w) / 2;
            p.drawLine(x, 4 + i * 4, x + w, 4 + i * 4);
        }
    } else {
        QFont font(QStringLiteral("Liberation Sans"), 12);
        font.setBold(bold);
        font.setItalic(italic);
        font.setUnderline(underline);
        p.setFont(font);
        p.drawText(pixmap.rect(), Qt::AlignCenter, letter);
    }
    return QIcon(pixmap);
}

} // namespace

RichTextEditor::RichTextEditor(QWidget* parent) : QDialog(parent), m_edit(new QTextEdit(this)), m_tools(new QToolBar(this))
{
    resize(640, 480);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_tools);
    layout->addWidget(m_edit, 1);

    m_font = new QFontComboBox(m_tools);
    m_size = new QComboBox(m_tools);
    for (int size : {8, 9, 10, 11, 12, 14, 16, 18, 20, 24, 28, 36})
        m_size->addItem(QString::number(size));
    m_size->setEditable(true);

    m_bold = m_tools->addAction(glyph(QStringLiteral("F"), 0, Qt::AlignLeft, true), QStringLiteral("Fett"));
    m_italic = m_tools->addAction(glyph(QStringLiteral("K"), 0, Qt::AlignLeft, false, true), QStringLiteral("Kursiv"));
    m_underline = m_tools->addAction(glyph(QStringLiteral("U"), 0, Qt::AlignLeft, false, false, true),
                                     QStringLiteral("Unterstrichen"));
    for (QAction* a : {m_bold, m_italic, m_underline})
        a->setCheckable(true);
    m_bold->setShortcut(QKeySequence::Bold);
    m_italic->setShortcut(QKeySequence::Italic);
    m_underline->setShortcut(QKeySequence::Underline);
    m_tools->addWidget(m_font);
    m_tools->addWidget(m_size);
    m_colour = m_tools->addAction(glyph(QStringLiteral("A")), QStringLiteral("Schriftfarbe"));
    m_tools->addSeparator();
    auto* alignments = new QActionGroup(this);
    m_left = alignments->addAction(glyph({}, 4, Qt::AlignLeft), QStringLiteral("Linksbündig"));
    m_centre = alignments->addAction(glyph({}, 4, Qt::AlignHCenter), QStringLiteral("Zentriert"));
    m_right = alignments->addAction(glyph({}, 4, Qt::AlignRight), QStringLiteral("Rechtsbündig"));
    for (QAction* a : alignments->actions()) {
        a->setCheckable(true);
        m_tools->addAction(a);
    }
    m_tools->addSeparator();
    m_clear = m_tools->addAction(glyph(QStringLiteral("∅")), QStringLiteral("Ganzen Text löschen"));
    m_spell = m_tools->addAction(glyph(QStringLiteral("ABC")), QStringLiteral("Rechtschreibprüfung"));
    m_spell->setShortcut(Qt::Key_F7);
    m_preview = m_tools->addAction(glyph(QStringLiteral("▤")), QStringLiteral("Druckvorschau"));
    m_preview->setVisible(false);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("&OK"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Abbruch"));
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &RichTextEditor::reject);

    connect(m_bold, &QAction::triggered, this, [this](bool on) {
        QTextCharFormat f;
        f.setFontWeight(on ? QFont::Bold : QFont::Normal);
        mergeFormat(f);
    });
    connect(m_italic, &QAction::triggered, this, [this](bool on) {
        QTextCharFormat f;
        f.setFontItalic(on);
        mergeFormat(f);
    });
    connect(m_underline, &QAction::triggered, this, [this](bool on) {
        QTextCharFormat f;
        f.setFontUnderline(on);
        mergeFormat(f);
    });
    connect(m_font, &QFontComboBox::textActivated, this, [this](const QString& family) {
        QTextCharFormat f;
        f.setFontFamilies({family});
        mergeFormat(f);
    });
    connect(m_size, &QComboBox::textActivated, this, [this](const QString& text) {
        bool ok = false;
        const double size = text.toDouble(&ok);
        if (ok && size > 0) {
            QTextCharFormat f;
            f.setFontPointSize(size);
            mergeFormat(f);
        }
    });
    connect(m_colour, &QAction::triggered, this, &RichTextEditor::chooseColour);
    connect(m_left, &QAction::triggered, this, [this] { m_edit->setAlignment(Qt::AlignLeft | Qt::AlignAbsolute); });
    connect(m_centre, &QAction::triggered, this, [this] { m_edit->setAlignment(Qt::AlignHCenter); });
    connect(m_right, &QAction::triggered, this, [this] { m_edit->setAlignment(Qt::AlignRight | Qt::AlignAbsolute); });
    connect(m_clear, &QAction::triggered, this, &RichTextEditor::clearText);
    connect(m_spell, &QAction::triggered, this, [this] { SpellCheckDialog::run(m_edit, [] { return true; }); });
    connect(m_preview, &QAction::triggered, this, &RichTextEditor::printPreview);
    connect(m_edit, &QTextEdit::currentCharFormatChanged, this, &RichTextEditor::showFormat);
    connect(m_edit, &QTextEdit::cursorPositionChanged, this, &RichTextEditor::showFormat);
}

void RichTextEditor::setContent(const QTextDocument& document)
{
    m_edit->setHtml(document.toHtml());
    m_edit->document()->setModified(false);
    showFormat();
}

QTextDocument* RichTextEditor::document() const
{
    return m_edit->document();
}

bool RichTextEditor::isContentModified() const
{
    return !m_readOnly && m_edit->document()->isModified();
}

void RichTextEditor::setReadOnly(bool readOnly)
{
    m_readOnly = readOnly;
    m_edit->setReadOnly(readOnly);
    for (QAction* a : {m_bold, m_italic, m_underline, m_colour, m_left, m_centre, m_right, m_clear, m_spell})
        a->setEnabled(!readOnly);
    m_font->setEnabled(!readOnly);
    m_size->setEnabled(!readOnly);
}

void RichTextEditor::setPrintPreviewEnabled(bool on)
{
    m_preview->setVisible(on);
}

void RichTextEditor::mergeFormat(const QTextCharFormat& format)
{
    QTextCursor cursor = m_edit->textCursor();
    if (!cursor.hasSelection())
        cursor.select(QTextCursor::WordUnderCursor);
    cursor.mergeCharFormat(format);
    m_edit->mergeCurrentCharFormat(format);
}

void RichTextEditor::showFormat()
{
    const QTextCharFormat f = m_edit->currentCharFormat();
    m_bold->setChecked(f.fontWeight() >= QFont::Bold);
    m_italic->setChecked(f.fontItalic());
    m_underline->setChecked(f.fontUnderline());
    const QStringList families = f.fontFamilies().toStringList();
    if (!families.isEmpty())
        m_font->setCurrentFont(QFont(families.first()));
    if (f.fontPointSize() > 0)
        m_size->setCurrentText(QString::number(f.fontPointSize()));
    const Qt::Alignment align = m_edit->alignment();
    (align & Qt::AlignHCenter ? m_centre : align & Qt::AlignRight ? m_right : m_left)->setChecked(true);
}

void RichTextEditor::chooseColour()
{
    const QColor colour = QColorDialog::getColor(m_edit->textColor(), this);
    if (!colour.isValid())
        return;
    QTextCharFormat f;
    f.setForeground(colour);
    mergeFormat(f);
}

void RichTextEditor::clearText()
{
    const QString question = RichEditTexts::current().clearWarning;
    if (!question.isEmpty() && !MessageService::confirm(question))
        return;
    m_edit->clear();
}

void RichTextEditor::printPreview()
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintPreviewDialog preview(&printer, this);
    preview.setWindowTitle(QStringLiteral("Druckvorschau"));
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
            [this](QPrinter* target) { m_edit->document()->print(target); });
    preview.exec();
}

void RichTextEditor::reject()
{
    if (!m_closing && isContentModified()) {
        const QString question = RichEditTexts::current().changesWarning;
        // "Discard the changes?": only Yes drops them.
        if (!question.isEmpty() && !MessageService::confirm(question))
            return;
    }
    QDialog::reject();
}

void RichTextEditor::closeEvent(QCloseEvent* event)
{
    if (!isContentModified() || result() == QDialog::Accepted) {
        QDialog::closeEvent(event);
        return;
    }
    const QString question = RichEditTexts::current().exitWarning;
    const MessageButton answer = question.isEmpty()
        ? MessageButton::Yes
        : MessageService::show(MessageType::Confirmation, question,
                               MessageButton::Yes | MessageButton::No | MessageButton::Cancel, MessageButton::Yes);
    if (answer == MessageButton::Cancel) {
        event->ignore();
        return;
    }
    event->ignore();
    m_closing = true;
    if (answer == MessageButton::Yes)
        accept();
    else
        QDialog::reject();
    m_closing = false;
}

} // namespace ui
