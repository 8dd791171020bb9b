#pragma once

#include <QByteArray>
#include <QDialog>

class QBuffer;
class QLabel;
class QMovie;

// Plays an animated GIF in a modal window, looping as the file says.
class TGifPlayer : public QDialog
{
public:
    TGifPlayer(const QByteArray &gif, QWidget *parent = nullptr);
    ~TGifPlayer() override;

    QMovie *movie() const { return m_movie; }

private:
    QByteArray m_bytes;
    QBuffer *m_buffer = nullptr;
    QMovie *m_movie = nullptr;
    QLabel *m_label = nullptr;
};
