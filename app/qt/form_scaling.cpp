#include "form_scaling.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QStringList>
#include <QWidget>

#include <cstdlib>

namespace rs {

int MulDivRounded(int a, int b, int c) {
    const long long product = static_cast<long long>(a) * b;
    const long long half = std::llabs(static_cast<long long>(c)) / 2;
    const bool negative = (product < 0) != (c < 0);
    const long long magnitude = (std::llabs(product) + half) / std::llabs(static_cast<long long>(c));
    return static_cast<int>(negative ? -magnitude : magnitude);
}

int ScaledToDpi(int designedPixels, double dpi) {
    const int density = qRound(dpi);
    return density == kDesignedDpi ? designedPixels : MulDivRounded(designedPixels, density, kDesignedDpi);
}

double ScreenDpi() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->logicalDotsPerInch() : kDesignedDpi;
}

QFont FormFont(double dpi) {
    // "MS Serif" first; where it is missing, Times-like serif faces, which
    // are nearest to it in design, then any serif face.
    static const QStringList preferred = {QStringLiteral("MS Serif"), QStringLiteral("Liberation Serif"),
                                          QStringLiteral("Nimbus Roman"), QStringLiteral("Times New Roman"),
                                          QStringLiteral("DejaVu Serif")};
    // Only the faces that are installed: for a face that is not, Qt would
    // first search the system's substitutes for it, at the cost of a sixth
    // of the program's start-up, before trying the next one in the list.
    // (The list of installed faces, not QFontDatabase::hasFamily, which asks
    // the system for substitutes of a missing face as well.)
    const QStringList installed = QFontDatabase::families();
    QStringList families;
    for (const QString& family : preferred) {
        if (installed.contains(family, Qt::CaseInsensitive)) families << family;
    }
    QFont font;
    // None installed: Qt's search for a substitute finds the nearest serif.
    font.setFamilies(families.isEmpty() ? preferred : families);
    font.setStyleHint(QFont::Serif);
    font.setBold(true);
    font.setPixelSize(ScaledToDpi(kDesignedFontPixels, dpi));
    return font;
}

int TextHeight(const QFont& font) {
    // The height of a line of text: ascent plus descent, the same for "0"
    // as for any other text in the font.
    return QFontMetrics(font).height();
}

void ScaleControls(QWidget* clientArea, const QFont& font) {
    clientArea->setFont(font);
    const QFontMetrics metrics(font);
    const int textHeight = TextHeight(font);
    const auto scale = [textHeight](int edge) { return MulDivRounded(edge, textHeight, kDesignedTextHeight); };
    QRect extent;
    const auto controls = clientArea->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* control : controls) {
        QRect place = control->geometry();
        if (textHeight != kDesignedTextHeight) {
            const int left = scale(place.x());
            const int top = scale(place.y());
            const int right = scale(place.x() + place.width());
            const int bottom = scale(place.y() + place.height());
            place = QRect(left, top, right - left, bottom - top);
        }
        if (qobject_cast<QLineEdit*>(control)) {
            place.setHeight(textHeight + kEditBorderAllowance);
        } else if (auto* label = qobject_cast<QLabel*>(control)) {
            place.setSize(QSize(metrics.horizontalAdvance(label->text()), textHeight));
        }
        control->setGeometry(place);
        extent |= place;
    }
    clientArea->setFixedSize(extent.x() + extent.width(), extent.y() + extent.height());
}

}  // namespace rs
