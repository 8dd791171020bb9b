#include "platform/widgets/dbcontrols/DataControl.h"

#include "platform/widgets/ApplicationObject.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPalette>
#include <QTimer>
#include <QWidget>

namespace ui {

class DataControl::Filter : public QObject {
public:
    explicit Filter(DataControl& control) : m_control(control) {}
    bool eventFilter(QObject* watched, QEvent* event) override { return m_control.filterEvent(watched, event); }

private:
    DataControl& m_control;
};

DataControl::DataControl(QWidget* widget) : m_widget(widget), m_filter(std::make_unique<Filter>(*this))
{
    m_widget->installEventFilter(m_filter.get());
    m_link.onDataChange = [this] {
        ++m_displaying;
        try {
            displayValue();
        } catch (...) {
            --m_displaying;
            throw;
        }
        --m_displaying;
        updateLook();
    };
    m_link.onActiveChange = [this] { updateLook(); };
    m_link.onEditingChange = [this] { updateLook(); };
    m_link.onUpdateData = [this] {
        if (data::Field* f = field()) {
            try {
                writeValue(*f);
            } catch (...) {
                // The post that asked for the value fails; the user corrects it here.
                takeFocusBack();
                throw;
            }
        }
    };
    m_link.onFocusControl = [this] {
        if (m_widget->isEnabled() && m_widget->isVisible())
            m_widget->setFocus(Qt::OtherFocusReason);
    };
}

DataControl::~DataControl()
{
    m_widget->removeEventFilter(m_filter.get());
    m_link.onDataChange = nullptr;
    m_link.onActiveChange = nullptr;
    m_link.onEditingChange = nullptr;
    m_link.onUpdateData = nullptr;
    m_link.onFocusControl = nullptr;
}

void DataControl::setDataSource(data::DataSource* source)
{
    m_link.setDataSource(source);
    refresh();
}

void DataControl::setDataField(const QString& name)
{
    m_link.setFieldName(name);
    refresh();
}

void DataControl::setReadOnly(bool readOnly)
{
    m_link.setReadOnly(readOnly);
    updateLook();
}

void DataControl::refresh()
{
    m_link.reset();
    updateLook();
}

bool DataControl::updateRecord()
{
    try {
        m_link.updateRecord();
        return true;
    } catch (...) {
        reportException();
        takeFocusBack();
        return false;
    }
}

void DataControl::reset()
{
    m_link.reset();
}

void DataControl::applyReadOnlyLook(bool readOnly)
{
    QPalette palette = m_widget->palette();
    const QPalette standard = QApplication::palette(m_widget);
    palette.setBrush(QPalette::Base, readOnly ? standard.brush(QPalette::Window) : standard.brush(QPalette::Base));
    m_widget->setPalette(palette);
}

bool DataControl::isEditKey(const QKeyEvent& event) const
{
    if (event.matches(QKeySequence::Paste) || event.matches(QKeySequence::Cut) || event.matches(QKeySequence::Undo)
        || event.matches(QKeySequence::Redo) || event.matches(QKeySequence::Delete)
        || event.matches(QKeySequence::DeleteEndOfWord) || event.matches(QKeySequence::DeleteStartOfWord)
        || event.matches(QKeySequence::DeleteEndOfLine))
        return true;
    switch (event.key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete: return true;
    default: break;
    }
    const Qt::KeyboardModifiers mods = event.modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    if (mods != Qt::NoModifier && mods != (Qt::ControlModifier | Qt::AltModifier) && mods != Qt::GroupSwitchModifier)
        return false;
    const QString text = event.text();
    return !text.isEmpty() && text.at(0).isPrint();
}

bool DataControl::ownsWidget(const QWidget* widget) const
{
    return widget && (widget == m_widget || m_widget->isAncestorOf(widget));
}

bool DataControl::beginEdit()
{
    if (!canModify()) {
        m_link.reset();
        return false;
    }
    if (m_link.isEditing())
        return true;
    try {
        m_link.edit();
    } catch (...) {
        reportException();
    }
    if (!m_link.isEditing()) {
        m_link.reset();
        return false;
    }
    return true;
}

void DataControl::userChanged(const std::function<void()>& restoreContent)
{
    if (isDisplaying())
        return;
    if (!m_link.isEditing() || !canModify()) {
        if (!beginEdit())
            return;
        if (restoreContent) {
            ++m_displaying;
            restoreContent();
            --m_displaying;
        }
    }
    m_link.modified();
}

void DataControl::watch(QWidget* part)
{
    part->installEventFilter(m_filter.get());
}

void DataControl::takeFocusBack()
{
    QPointer<QWidget> widget(m_widget);
    // Not inside the focus change that is running: after it.
    QTimer::singleShot(0, m_widget, [widget] {
        if (widget && widget->isEnabled() && widget->isVisible())
            widget->setFocus(Qt::OtherFocusReason);
    });
}

void DataControl::updateLook()
{
    const bool readOnly = !canModify();
    if (m_lookApplied && readOnly == m_lookReadOnly)
        return;
    m_lookApplied = true;
    m_lookReadOnly = readOnly;
    applyReadOnlyLook(readOnly);
}

bool DataControl::filterEvent(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::FocusIn: {
        const auto* focus = static_cast<QFocusEvent*>(event);
        if (focus->reason() != Qt::PopupFocusReason && focus->reason() != Qt::ActiveWindowFocusReason) {
            if (!isModified())
                m_link.reset(); // an edit shows its edit text while it has the focus
            emit m_events.entered();
        }
        break;
    }
    case QEvent::FocusOut: {
        const auto* focus = static_cast<QFocusEvent*>(event);
        if (focus->reason() == Qt::PopupFocusReason || focus->reason() == Qt::ActiveWindowFocusReason)
            break;
        if (ownsWidget(QApplication::focusWidget()))
            break;
        if (updateRecord()) {
            if (!isModified())
                m_link.reset(); // back to the display text
            emit m_events.exited();
        }
        break;
    }
    case QEvent::KeyPress: {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape && key->modifiers() == Qt::NoModifier) {
            if (isModified()) {
                m_link.reset();
                return true;
            }
            break;
        }
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && isModified()) {
            if (!updateRecord())
                return true;
            break;
        }
        if (isEditKey(*key) && !beginEdit())
            return true;
        break;
    }
    case QEvent::ShortcutOverride: {
        // Escape with a pending change belongs to the control, not to a dialog's cancel button.
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Escape && isModified()) {
            event->accept();
            return true;
        }
        break;
    }
    case QEvent::Drop:
    case QEvent::InputMethod:
        if (!beginEdit())
            return true;
        break;
    default: break;
    }
    (void)watched;
    return false;
}

bool isListMoveKey(const QKeyEvent& event)
{
    switch (event.key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End: return event.modifiers() == Qt::NoModifier;
    default: return false;
    }
}

Qt::Alignment qtAlignment(data::Alignment alignment)
{
    switch (alignment) {
    case data::Alignment::Right: return Qt::AlignRight | Qt::AlignVCenter;
    case data::Alignment::Center: return Qt::AlignHCenter | Qt::AlignVCenter;
    case data::Alignment::Left: break;
    }
    return Qt::AlignLeft | Qt::AlignVCenter;
}

} // namespace ui
