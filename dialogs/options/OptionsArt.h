#pragma once

#include <QList>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QString>

// The pictures of the options dialog, drawn by code.
namespace dlg::art {

// A text that the background carries: a heading or the label of a control.
struct BackgroundLabel
{
    QString text;
    QRect place;
    bool heading = false;
};

// The dialog's background: a framed panel with its title and the labels of
// its controls; the fields lie in dark wells at the given places.
QPixmap optionsBackground(QSize size, const QString &title, const QList<BackgroundLabel> &labels,
                          const QList<QRect> &wells);

// A toggle switch, on (lit, "AN") or off ("AUS").
QPixmap switchPicture(bool on, QSize size);

} // namespace dlg::art
