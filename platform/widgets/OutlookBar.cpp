#include "platform/widgets/OutlookBar.h"

#include "platform/widgets/ImageButton.h"

#include <QVBoxLayout>

TfcOutlookBar::TfcOutlookBar(QWidget *parent)
    : QWidget(parent)
    , m_layout(new QVBoxLayout(this))
{
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(2);
    m_layout->addStretch(1);
}

int TfcOutlookBar::addGroup(TfcImageBtn *groupButton)
{
    const int index = int(m_groups.size());
    groupButton->setParent(this);
    groupButton->setCheckable(true);
    auto *panel = new QWidget(this);
    panel->setObjectName(groupButton->objectName() + QStringLiteral("Panel"));
    auto *commands = new QVBoxLayout(panel);
    commands->setContentsMargins(0, 4, 0, 4);
    commands->setSpacing(4);
    commands->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    panel->setVisible(false);
    // Group button, then its panel; the stretch stays last.
    m_layout->insertWidget(m_layout->count() - 1, groupButton, 0, Qt::AlignHCenter);
    m_layout->insertWidget(m_layout->count() - 1, panel, 0);
    m_groups.append({groupButton, panel, commands});
    connect(groupButton, &QAbstractButton::clicked, this, [this, index] { setCurrentGroup(index); });
    if (m_current < 0)
        setCurrentGroup(index);
    return index;
}

void TfcOutlookBar::addCommand(int group, TfcImageBtn *command)
{
    if (group < 0 || group >= m_groups.size())
        return;
    m_groups[group].commands->addWidget(command, 0, Qt::AlignHCenter);
}

TfcImageBtn *TfcOutlookBar::groupButton(int group) const
{
    return group >= 0 && group < m_groups.size() ? m_groups[group].button : nullptr;
}

QWidget *TfcOutlookBar::groupPanel(int group) const
{
    return group >= 0 && group < m_groups.size() ? m_groups[group].panel : nullptr;
}

void TfcOutlookBar::setCurrentGroup(int group)
{
    if (group < 0 || group >= m_groups.size())
        return;
    const bool changedGroup = group != m_current;
    m_current = group;
    for (int i = 0; i < m_groups.size(); ++i) {
        m_groups[i].button->setChecked(i == group);
        m_groups[i].panel->setVisible(i == group);
    }
    if (changedGroup)
        emit changed(group);
}
