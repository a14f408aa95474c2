// The program's icon: the pictures compiled in as runs of pixels (made at
// build time from the icon's drawings), each laid out as an image only when
// its size is asked for.
#pragma once

#include <QIcon>
#include <QIconEngine>
#include <QImage>
#include <QList>
#include <QSize>

namespace rs {

// The picture drawn for SIZE x SIZE pixels, in Format_ARGB32 (not
// premultiplied), exactly as rendered at build time; a null image when no
// picture has that size. Every size the icon theme installs has one.
QImage ProgramIconPicture(int size);

// The icon's sizes that have a picture of their own, from the smallest.
QList<QSize> ProgramIconPictureSizes();

// An icon engine over the compiled-in pictures. It keeps nothing: each
// pixmap is laid out from its runs when asked for.
//
// Its available sizes are those from 16 to 128 pixels, the sizes a window
// manager shows (title bar, task bar, task switcher): on X11 Qt lays out
// every available size and sends it to the X server in the window's
// _NET_WM_ICON when the window is created, so a size listed there is made
// at every start. The larger picture (256) is given when asked for; large
// views (a file manager, a software centre) take it from the installed icon
// theme.
//
// An asked size with a picture gets that picture; another size gets the
// next larger picture scaled down to it, and a size beyond the largest the
// largest (pixmaps are not scaled up, as with Qt's own icons).
class ProgramIconEngine final : public QIconEngine {
public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override;
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override;
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override;
    QString key() const override;
    QIconEngine* clone() const override;
    bool isNull() override;
};

// The program's icon, on a ProgramIconEngine.
QIcon MakeProgramIcon();

}  // namespace rs
