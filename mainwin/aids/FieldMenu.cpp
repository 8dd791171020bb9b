#include "mainwin/aids/FieldMenu.h"

#include "mainwin/aids/AidSupport.h"

#include "platform/widgets/dbcontrols/DBComboBox.h"
#include "platform/widgets/dbcontrols/DBDateEdit.h"
#include "platform/widgets/dbcontrols/DBEdit.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>

FieldMenu::FieldMenu(QMenu *menu, QObject *parent)
    : QObject(parent)
    , m_menu(menu)
{
}

void FieldMenu::attach(QWidget *control)
{
    if (!control || isAttached(control))
        return;
    m_attached.append(control);
    // The date picker's inner edit would offer its own menu.
    QList<QWidget *> parts{control};
    for (QLineEdit *edit : control->findChildren<QLineEdit *>())
        parts.append(edit);
    for (QWidget *part : parts) {
        part->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(part, &QWidget::customContextMenuRequested, this,
                [this, control, part](const QPoint &pos) { open(control, part->mapToGlobal(pos)); });
    }
}

bool FieldMenu::isAttached(const QWidget *control) const
{
    for (const QPointer<QWidget> &attached : m_attached)
        if (attached == control)
            return true;
    return false;
}

void FieldMenu::prepareFor(QWidget *control)
{
    m_control = control;
    if (onPopup)
        aidGuarded([&] { onPopup(control); });
}

void FieldMenu::open(QWidget *control, const QPoint &globalPos)
{
    prepareFor(control);
    m_menu->popup(globalPos);
}

QAction *FieldMenu::addItem(const QString &name, const QString &caption, std::function<void()> handler)
{
    QAction *action = m_menu->addAction(caption);
    action->setObjectName(name);
    connect(action, &QAction::triggered, this, [handler = std::move(handler)] { aidGuarded(handler); });
    return action;
}

QAction *FieldMenu::item(const QString &name) const
{
    for (QAction *action : m_menu->actions())
        if (action->objectName() == name)
            return action;
    return nullptr;
}

QList<QAction *> AddEditItems(FieldMenu &menu, const QString &nameSuffix)
{
    const struct
    {
        const char *name;
        QString caption;
        EditCommand command;
    } items[] = {
        {"Cut", QStringLiteral("Ausschneiden"), EditCommand::Cut},
        {"Copy", QStringLiteral("Kopieren"), EditCommand::Copy},
        {"Paste", QStringLiteral("Einfügen"), EditCommand::Paste},
        {"SelectAll", QStringLiteral("Alles markieren"), EditCommand::SelectAll},
    };
    QList<QAction *> actions;
    for (const auto &entry : items) {
        const EditCommand command = entry.command;
        actions.append(menu.addItem(QString::fromLatin1(entry.name) + nameSuffix, entry.caption,
                                    [&menu, command] { RunEditCommand(menu.popupControl(), command); }));
    }
    return actions;
}

namespace {

void runOnLineEdit(QLineEdit *edit, EditCommand command)
{
    switch (command) {
    case EditCommand::Cut: edit->cut(); break;
    case EditCommand::Copy: edit->copy(); break;
    case EditCommand::Paste: edit->paste(); break;
    case EditCommand::SelectAll: edit->selectAll(); break;
    }
}

// A list without free text: it copies what it shows and takes over a pasted
// item (its shown or its stored text); there is nothing to cut or select.
void runOnList(ui::DBComboBox *list, EditCommand command)
{
    QClipboard *clipboard = QApplication::clipboard();
    switch (command) {
    case EditCommand::Cut:
    case EditCommand::Copy: clipboard->setText(list->currentText()); break;
    case EditCommand::Paste: {
        const QString text = clipboard->text().trimmed();
        const QStringList shown = list->items();
        const QStringList stored = list->values();
        for (int i = 0; i < shown.size(); ++i) {
            if (shown[i].trimmed() == text || stored.value(i) == text) {
                list->setCurrentIndex(i);
                emit list->activated(i);
                break;
            }
        }
        break;
    }
    case EditCommand::SelectAll: break;
    }
}

} // namespace

void RunEditCommand(QWidget *control, EditCommand command)
{
    if (auto *edit = qobject_cast<ui::DBEdit *>(control))
        runOnLineEdit(edit, command);
    else if (auto *picker = qobject_cast<ui::DBDateEdit *>(control))
        runOnLineEdit(picker->lineEdit(), command);
    else if (auto *list = qobject_cast<ui::DBComboBox *>(control))
        runOnList(list, command);
}
