#include "common/picture.h"

#include <QPainter>

namespace vortan {

Picture::Picture(QWidget* parent, const char* name, QRect geometry, Draw draw)
    : QWidget(parent), draw_(std::move(draw))
{
    setObjectName(QString::fromLatin1(name));
    setGeometry(geometry);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
}

void Picture::paintEvent(QPaintEvent* /*event*/)
{
    QPainter painter(this);
    draw_(painter);
}

}  // namespace vortan
