#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QAction;
class QMenu;
class QPoint;
class QWidget;

// A context menu that several controls share and that knows the control it
// was opened on. Opening it runs the popup handler first, which sets the
// items' checked and enabled states for that control.
class FieldMenu : public QObject
{
    Q_OBJECT

public:
    explicit FieldMenu(QMenu *menu, QObject *parent = nullptr);

    QMenu *menu() const { return m_menu; }
    // The control the menu was last opened on; nullptr when it is gone.
    QWidget *popupControl() const { return m_control; }

    // A right click on the control (or on an edit inside it) opens the menu.
    void attach(QWidget *control);
    bool isAttached(const QWidget *control) const;
    // What opening the menu on the control does before it shows: remembers
    // the control and runs the popup handler.
    void prepareFor(QWidget *control);

    QAction *addItem(const QString &name, const QString &caption, std::function<void()> handler);
    QAction *item(const QString &name) const;

    std::function<void(QWidget *control)> onPopup;

private:
    void open(QWidget *control, const QPoint &globalPos);

    QMenu *m_menu;
    QPointer<QWidget> m_control;
    QList<QPointer<QWidget>> m_attached;
};

// The four edit items of the field menus and what they do on a control.
enum class EditCommand { Cut, Copy, Paste, SelectAll };

// "Ausschneiden", "Kopieren", "Einfügen", "Alles markieren", each working on
// the control the menu was opened on; named Cut, Copy, Paste and SelectAll
// followed by the suffix.
QList<QAction *> AddEditItems(FieldMenu &menu, const QString &nameSuffix);
// The clipboard and selection command on a data-aware edit, a date picker
// or a fixed list (which copies its shown text and takes over a pasted item);
// other controls ignore it.
void RunEditCommand(QWidget *control, EditCommand command);
