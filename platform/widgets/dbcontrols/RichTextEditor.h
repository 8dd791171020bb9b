#pragma once

#include <QDialog>

class QAction;
class QFontComboBox;
class QComboBox;
class QTextDocument;
class QTextEdit;
class QTextCharFormat;
class QToolBar;

namespace ui {

// The editor window of a rich-text memo: the text in a large edit with the
// formatting commands (bold, italic, underline, font, size, colour,
// alignment), deleting the whole text, the spell check and, where switched
// on, the print preview. Read-only it only shows and prints the text.
class RichTextEditor : public QDialog {
    Q_OBJECT

public:
    explicit RichTextEditor(QWidget* parent = nullptr);

    void setContent(const QTextDocument& document);
    QTextDocument* document() const;
    QTextEdit* edit() const { return m_edit; }
    bool isContentModified() const;
    void setReadOnly(bool readOnly);
    void setPrintPreviewEnabled(bool on);

    QAction* boldAction() const { return m_bold; }
    QAction* printPreviewAction() const { return m_preview; }
    QAction* spellCheckAction() const { return m_spell; }
    QAction* clearAction() const { return m_clear; }

    // Deletes the whole text after the question (when there is one).
    void clearText();
    void printPreview();

public slots:
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void mergeFormat(const QTextCharFormat& format);
    void showFormat();
    void chooseColour();

    QTextEdit* m_edit;
    QToolBar* m_tools;
    QAction* m_bold;
    QAction* m_italic;
    QAction* m_underline;
    QAction* m_colour;
    QAction* m_left;
    QAction* m_centre;
    QAction* m_right;
    QAction* m_clear;
    QAction* m_spell;
    QAction* m_preview;
    QFontComboBox* m_font;
    QComboBox* m_size;
    bool m_readOnly = false;
    bool m_closing = false;
};

} // namespace ui
