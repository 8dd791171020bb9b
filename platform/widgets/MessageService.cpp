#include "platform/widgets/MessageService.h"

#include "platform/widgets/ApplicationObject.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include <array>

namespace ui {

namespace {

MessageScript *s_script = nullptr;

struct ButtonInfo
{
    MessageButton button;
    const char *text;
    QMessageBox::ButtonRole role;
};

// In the order the buttons stand in a box.
constexpr std::array kButtons = {
    ButtonInfo{MessageButton::Yes, "&Ja", QMessageBox::YesRole},
    ButtonInfo{MessageButton::No, "&Nein", QMessageBox::NoRole},
    ButtonInfo{MessageButton::Ok, "OK", QMessageBox::AcceptRole},
    ButtonInfo{MessageButton::Cancel, "Abbrechen", QMessageBox::RejectRole},
    ButtonInfo{MessageButton::Abort, "&Abbrechen", QMessageBox::RejectRole},
    ButtonInfo{MessageButton::Retry, "&Wiederholen", QMessageBox::AcceptRole},
    ButtonInfo{MessageButton::Ignore, "&Ignorieren", QMessageBox::AcceptRole},
    ButtonInfo{MessageButton::All, "&Alle", QMessageBox::YesRole},
    ButtonInfo{MessageButton::NoToAll, "N&ein für alle", QMessageBox::NoRole},
    ButtonInfo{MessageButton::YesToAll, "J&a für alle", QMessageBox::YesRole},
    ButtonInfo{MessageButton::Help, "&Hilfe", QMessageBox::HelpRole},
};

MessageButton firstButton(MessageButtons buttons)
{
    for (const ButtonInfo &info : kButtons) {
        if (buttons.testFlag(info.button))
            return info.button;
    }
    return MessageButton::None;
}

QMessageBox::Icon iconOf(MessageType type)
{
    switch (type) {
    case MessageType::Warning:
        return QMessageBox::Warning;
    case MessageType::Error:
        return QMessageBox::Critical;
    case MessageType::Information:
        return QMessageBox::Information;
    case MessageType::Confirmation:
        return QMessageBox::Question;
    case MessageType::Custom:
        break;
    }
    return QMessageBox::NoIcon;
}

QString displayText(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(u'\r', u'\n');
    return text;
}

MessageButton showBox(const Message &message)
{
    QMessageBox box(iconOf(message.type), message.caption.isEmpty() ? MessageService::defaultCaption(message.type)
                                                                     : message.caption,
                    displayText(message.text), QMessageBox::NoButton, QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    const MessageButtons buttons = message.buttons ? message.buttons : MessageButtons(MessageButton::Ok);
    QList<std::pair<QAbstractButton *, MessageButton>> added;
    for (const ButtonInfo &info : kButtons) {
        if (!buttons.testFlag(info.button))
            continue;
        QPushButton *button = box.addButton(QString::fromUtf8(info.text), info.role);
        added.append({button, info.button});
        if (info.button == message.defaultButton)
            box.setDefaultButton(button);
        if (info.button == MessageService::escapeButton(buttons))
            box.setEscapeButton(button);
    }
    box.exec();
    for (const auto &[widget, button] : added) {
        if (widget == box.clickedButton())
            return button;
    }
    return MessageService::escapeButton(buttons);
}

} // namespace

MessageButton MessageService::show(const Message &message)
{
    if (s_script)
        return s_script->respond(message);
    return showBox(message);
}

MessageButton MessageService::show(MessageType type, const QString &text, MessageButtons buttons,
                                   MessageButton defaultButton, const QString &caption)
{
    return show(Message{type, caption, text, buttons, defaultButton});
}

void MessageService::information(const QString &text, const QString &caption)
{
    show(MessageType::Information, text, MessageButton::Ok, MessageButton::Ok, caption);
}

void MessageService::warning(const QString &text, const QString &caption)
{
    show(MessageType::Warning, text, MessageButton::Ok, MessageButton::Ok, caption);
}

void MessageService::error(const QString &text, const QString &caption)
{
    show(MessageType::Error, text, MessageButton::Ok, MessageButton::Ok, caption);
}

bool MessageService::confirm(const QString &text, const QString &caption)
{
    return show(MessageType::Confirmation, text, MessageButton::Yes | MessageButton::No, MessageButton::Yes, caption)
           == MessageButton::Yes;
}

QString MessageService::buttonText(MessageButton button)
{
    for (const ButtonInfo &info : kButtons) {
        if (info.button == button)
            return QString::fromUtf8(info.text);
    }
    return {};
}

QString MessageService::defaultCaption(MessageType type)
{
    switch (type) {
    case MessageType::Warning:
        return QStringLiteral("Warnung");
    case MessageType::Error:
        return QStringLiteral("Fehler");
    case MessageType::Information:
        return QStringLiteral("Information");
    case MessageType::Confirmation:
        return QStringLiteral("Bestätigen");
    case MessageType::Custom:
        break;
    }
    const ApplicationObject *app = ApplicationObject::current();
    return app ? app->title() : QString();
}

MessageButton MessageService::escapeButton(MessageButtons buttons)
{
    for (MessageButton button : {MessageButton::Cancel, MessageButton::No, MessageButton::Abort, MessageButton::Ok}) {
        if (buttons.testFlag(button))
            return button;
    }
    return firstButton(buttons);
}

MessageScript::MessageScript()
    : m_previous(s_script)
{
    s_script = this;
}

MessageScript::~MessageScript()
{
    s_script = m_previous;
}

MessageScript &MessageScript::answer(MessageButton button)
{
    m_answers.append(button);
    return *this;
}

QStringList MessageScript::texts() const
{
    QStringList texts;
    for (const Message &message : m_messages)
        texts.append(message.text);
    return texts;
}

MessageButton MessageScript::respond(const Message &message)
{
    m_messages.append(message);
    if (!m_answers.isEmpty())
        return m_answers.takeFirst();
    const MessageButtons buttons = message.buttons ? message.buttons : MessageButtons(MessageButton::Ok);
    if (message.defaultButton != MessageButton::None && buttons.testFlag(message.defaultButton))
        return message.defaultButton;
    return firstButton(buttons);
}

} // namespace ui
