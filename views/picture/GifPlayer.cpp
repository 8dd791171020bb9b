#include "views/picture/GifPlayer.h"

#include <QBuffer>
#include <QLabel>
#include <QMovie>
#include <QVBoxLayout>

TGifPlayer::TGifPlayer(const QByteArray &gif, QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), m_bytes(gif)
{
    setObjectName(QStringLiteral("GifPlayer"));
    setWindowTitle(QStringLiteral("Vorschau"));
    m_buffer = new QBuffer(&m_bytes, this);
    m_buffer->open(QIODevice::ReadOnly);
    m_movie = new QMovie(m_buffer, "gif", this);
    m_movie->setCacheMode(QMovie::CacheNone);
    m_label = new QLabel(this);
    m_label->setAlignment(Qt::AlignCenter);
    m_label->setMovie(m_movie);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_label);
    m_movie->jumpToFrame(0);
    m_label->setMinimumSize(m_movie->currentImage().size());
    m_movie->start();
}

TGifPlayer::~TGifPlayer()
{
    m_movie->stop();
}
