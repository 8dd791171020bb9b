#pragma once

#include <QFlags>
#include <QList>
#include <QString>
#include <QStringList>

namespace ui {

enum class MessageType { Warning, Error, Information, Confirmation, Custom };

enum class MessageButton : unsigned {
    None = 0,
    Yes = 0x1,
    No = 0x2,
    Ok = 0x4,
    Cancel = 0x8,
    Abort = 0x10,
    Retry = 0x20,
    Ignore = 0x40,
    All = 0x80,
    NoToAll = 0x100,
    YesToAll = 0x200,
    Help = 0x400,
};
Q_DECLARE_FLAGS(MessageButtons, MessageButton)
Q_DECLARE_OPERATORS_FOR_FLAGS(MessageButtons)

// One question or notice as it is put to the user.
struct Message
{
    MessageType type = MessageType::Information;
    QString caption;
    QString text; // line breaks as "\r" or "\r\n"
    MessageButtons buttons = MessageButton::Ok;
    MessageButton defaultButton = MessageButton::None;
};

// The program's one way of asking and telling the user: modal message boxes
// with German buttons. While a MessageScript lives, no box is shown: the
// script records each message and gives the answer.
class MessageService
{
public:
    // The button chosen; closing the box counts as Cancel, No, Abort or Ok,
    // the first of these it offers.
    static MessageButton show(const Message &message);
    static MessageButton show(MessageType type, const QString &text, MessageButtons buttons,
                              MessageButton defaultButton = MessageButton::None, const QString &caption = {});

    static void information(const QString &text, const QString &caption = {});
    static void warning(const QString &text, const QString &caption = {});
    static void error(const QString &text, const QString &caption = {});
    // Yes and No; true for Yes.
    static bool confirm(const QString &text, const QString &caption = {});

    static QString buttonText(MessageButton button);
    static QString defaultCaption(MessageType type);
    // The answer for a box that is closed without a choice.
    static MessageButton escapeButton(MessageButtons buttons);
};

// For tests: replaces the message boxes while it lives. Each message is
// recorded and answered with the next queued answer; when none is queued,
// with the message's default button, else its first button.
class MessageScript
{
public:
    MessageScript();
    ~MessageScript();
    MessageScript(const MessageScript &) = delete;
    MessageScript &operator=(const MessageScript &) = delete;

    MessageScript &answer(MessageButton button);
    int pendingAnswers() const { return int(m_answers.size()); }

    const QList<Message> &messages() const { return m_messages; }
    QStringList texts() const;
    void clear() { m_messages.clear(); }

private:
    friend class MessageService;
    MessageButton respond(const Message &message);

    QList<MessageButton> m_answers;
    QList<Message> m_messages;
    MessageScript *m_previous = nullptr;
};

} // namespace ui
