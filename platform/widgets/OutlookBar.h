#pragma once

#include <QList>
#include <QWidget>

class QVBoxLayout;
class TfcImageBtn;

// A bar of command groups: one button per group, and under the open group's
// button the panel with that group's command buttons. Opening another group
// shows its panel and hides the others.
class TfcOutlookBar : public QWidget
{
    Q_OBJECT

public:
    explicit TfcOutlookBar(QWidget *parent = nullptr);

    // Adds a group opened by the button (the bar takes it); returns its index.
    int addGroup(TfcImageBtn *groupButton);
    // Adds a command button to the group's panel (the bar takes it).
    void addCommand(int group, TfcImageBtn *command);
    int groupCount() const { return int(m_groups.size()); }
    TfcImageBtn *groupButton(int group) const;
    QWidget *groupPanel(int group) const;

    int currentGroup() const { return m_current; }
    void setCurrentGroup(int group);

signals:
    void changed(int group);

private:
    struct Group
    {
        TfcImageBtn *button;
        QWidget *panel;
        QVBoxLayout *commands;
    };
    QList<Group> m_groups;
    QVBoxLayout *m_layout;
    int m_current = -1;
};
