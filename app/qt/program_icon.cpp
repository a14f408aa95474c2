#include "program_icon.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleOption>

#include <algorithm>
#include <cstdint>

// Building the pictures from these runs needs no image reader at all;
// reading the same pictures from files or Qt resources would first load and
// query every image-format plugin.
#include "program_icon_pixels.h"

namespace rs {
namespace {

// The largest size in the window manager's list (availableSizes).
constexpr int kLargestListedSize = 128;

const program_icon::Picture* PictureOfSize(int size) {
    for (const program_icon::Picture& picture : program_icon::kPictures)
        if (picture.size == size) return &picture;
    return nullptr;
}

// The picture to make SIZE from: the smallest not smaller than SIZE, or the
// largest of all.
const program_icon::Picture& PictureFor(int size) {
    for (const program_icon::Picture& picture : program_icon::kPictures)
        if (picture.size >= size) return picture;
    return std::end(program_icon::kPictures)[-1];
}

int LargestSize() { return std::end(program_icon::kPictures)[-1].size; }

// The side of the square pixmap given for an asked size: the shorter side,
// no larger than the largest picture.
int GivenSide(const QSize& size) { return std::min({size.width(), size.height(), LargestSize()}); }

QImage LaidOut(const program_icon::Picture& picture) {
    QImage image(picture.size, picture.size, QImage::Format_ARGB32);
    if (image.isNull()) return image;  // no memory for it
    // The rows of a 32-bit image have no padding: the pixels are one run of
    // words from the top left.
    auto* pixel = reinterpret_cast<std::uint32_t*>(image.bits());
    for (int run = 0; run < picture.runs; ++run) pixel = std::fill_n(pixel, picture.lengths[run], picture.words[run]);
    return image;
}

// The pixmap keeps the image's format (Qt would premultiply it otherwise),
// so that Qt's X11 platform copies the words into _NET_WM_ICON unconverted.
QPixmap PixmapOf(QImage image) { return QPixmap::fromImage(std::move(image), Qt::NoFormatConversion); }

}  // namespace

QImage ProgramIconPicture(int size) {
    const program_icon::Picture* picture = PictureOfSize(size);
    return picture != nullptr ? LaidOut(*picture) : QImage();
}

QList<QSize> ProgramIconPictureSizes() {
    QList<QSize> sizes;
    for (const program_icon::Picture& picture : program_icon::kPictures)
        sizes.append(QSize(picture.size, picture.size));
    return sizes;
}

void ProgramIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) {
    const QPixmap picture = pixmap(rect.size(), mode, state);
    if (picture.isNull()) return;
    // Centred in the rectangle, as Qt paints its own icons.
    QRect target(QPoint(), picture.size());
    target.moveCenter(rect.center());
    painter->drawPixmap(target, picture);
}

QSize ProgramIconEngine::actualSize(const QSize& size, QIcon::Mode, QIcon::State) {
    const int side = GivenSide(size);
    return side > 0 ? QSize(side, side) : QSize();
}

QPixmap ProgramIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State) {
    const int side = GivenSide(size);
    if (side <= 0) return QPixmap();
    const program_icon::Picture& picture = PictureFor(side);
    QImage image = LaidOut(picture);
    if (picture.size != side)
        image = image.scaled(side, side, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                    .convertToFormat(QImage::Format_ARGB32);
    QPixmap made = PixmapOf(std::move(image));
    // A disabled or selected icon is drawn the way the style draws those of
    // its own icons.
    if ((mode == QIcon::Disabled || mode == QIcon::Selected) &&
        qobject_cast<QApplication*>(QCoreApplication::instance())) {
        QStyleOption option;
        option.palette = QApplication::palette();
        made = QApplication::style()->generatedIconPixmap(mode, made, &option);
    }
    return made;
}

QList<QSize> ProgramIconEngine::availableSizes(QIcon::Mode, QIcon::State) {
    QList<QSize> sizes;
    for (const program_icon::Picture& picture : program_icon::kPictures)
        if (picture.size <= kLargestListedSize) sizes.append(QSize(picture.size, picture.size));
    return sizes;
}

QString ProgramIconEngine::key() const { return QStringLiteral("rs::ProgramIconEngine"); }

QIconEngine* ProgramIconEngine::clone() const { return new ProgramIconEngine; }

bool ProgramIconEngine::isNull() { return false; }

QIcon MakeProgramIcon() { return QIcon(new ProgramIconEngine); }

}  // namespace rs
