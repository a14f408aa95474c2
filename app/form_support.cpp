#include "form_support.h"

#include <QEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QScrollArea>
#include <QWidget>
#include <QWindow>

#include <cstdlib>

namespace rs {

int MulDivRounded(int a, int b, int c) {
    const long long product = static_cast<long long>(a) * b;
    const long long half = std::llabs(static_cast<long long>(c)) / 2;
    const bool negative = (product < 0) != (c < 0);
    const long long magnitude = (std::llabs(product) + half) / std::llabs(static_cast<long long>(c));
    return static_cast<int>(negative ? -magnitude : magnitude);
}

double ScreenDpi() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->logicalDotsPerInch() : kDesignedDpi;
}

QFont FormFont(double dpi) {
    QFont font;
    // "MS Serif" first; where it is missing, Times-like serif faces, which
    // are nearest to it in design, then any serif face.
    font.setFamilies({QStringLiteral("MS Serif"), QStringLiteral("Liberation Serif"),
                      QStringLiteral("Nimbus Roman"), QStringLiteral("Times New Roman"),
                      QStringLiteral("DejaVu Serif")});
    font.setStyleHint(QFont::Serif);
    font.setBold(true);
    const int density = qRound(dpi);
    font.setPixelSize(density == kDesignedDpi
                          ? kDesignedFontPixels
                          : MulDivRounded(kDesignedFontPixels, density, kDesignedDpi));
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
    const auto scale = [textHeight](int edge) {
        return MulDivRounded(edge, textHeight, kDesignedTextHeight);
    };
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

namespace {

bool CanTakeTabFocus(const QWidget* widget, const QWidget* window) {
    return widget->window() == window && (widget->focusPolicy() & Qt::TabFocus) &&
           widget->isEnabled() && widget->isVisibleTo(window);
}

// Moves the focus to the next or previous control of the form's tab order,
// wrapping around.
void MoveFocus(QWidget* from, bool forward) {
    const QWidget* window = from->window();
    QWidget* candidate = from;
    do {
        candidate = forward ? candidate->nextInFocusChain() : candidate->previousInFocusChain();
    } while (candidate != from && !CanTakeTabFocus(candidate, window));
    if (candidate != from) candidate->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

// The keyboard behaviour of a form's controls:
// - on a button, the arrow keys move the focus through the tab order
//   (Right and Down forward, Left and Up backward);
// - an edit box that gets the focus other than by a mouse click (or the
//   window's reactivation) selects its whole text;
// - a key that no control used does nothing: it does not scroll the client
//   area and reaches no default or cancel button.
class FormKeyboard : public QObject {
public:
    FormKeyboard(QObject* parent, QScrollArea* scroller) : QObject(parent), scroller_(scroller) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        bool handled = false;
        CallHandler([&] { handled = Filter(watched, event); });
        return handled;
    }

private:
    bool Filter(QObject* watched, QEvent* event) {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            if (auto* button = qobject_cast<QAbstractButton*>(watched)) {
                if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
                switch (key->key()) {
                    case Qt::Key_Right:
                    case Qt::Key_Down:
                        MoveFocus(button, true);
                        return true;
                    case Qt::Key_Left:
                    case Qt::Key_Up:
                        MoveFocus(button, false);
                        return true;
                    default:
                        return false;
                }
            }
            return watched == scroller_;
        }
        if (event->type() == QEvent::FocusIn) {
            if (auto* edit = qobject_cast<QLineEdit*>(watched)) {
                const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
                if (reason != Qt::MouseFocusReason && reason != Qt::ActiveWindowFocusReason &&
                    reason != Qt::PopupFocusReason) {
                    edit->selectAll();
                }
            }
        }
        return false;
    }

    QScrollArea* scroller_;
};

// Gives the outer window its stored size once the window manager's frame
// is known: the client area is the outer size less the frame. Without a
// window manager there is no frame and the client area keeps the full size.
class OuterSizeFit : public QObject {
public:
    explicit OuterSizeFit(QWidget* form) : QObject(form), form_(form) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == form_ && !fitted_) {
            switch (event->type()) {
                case QEvent::Show:
                case QEvent::Move:
                case QEvent::Resize:
                case QEvent::WindowActivate:
                case QEvent::UpdateRequest:
                    CallHandler([&] { Fit(); });
                    break;
                default:
                    break;
            }
        }
        return false;
    }

private:
    void Fit() {
        const QWindow* window = form_->windowHandle();
        if (window == nullptr || !form_->isVisible()) return;
        const QMargins frame = window->frameMargins();
        if (frame.isNull()) return;
        fitted_ = true;
        const QSize client(kOuterSize.width() - frame.left() - frame.right(),
                           kOuterSize.height() - frame.top() - frame.bottom());
        if (form_->size() != client) form_->resize(client);
    }

    QWidget* form_;
    bool fitted_ = false;
};

}  // namespace

void PrepareForm(QWidget* form, QScrollArea* scroller, QWidget* clientArea, double dpi) {
    const QFont font = FormFont(dpi);
    form->setFont(font);
    ScaleControls(clientArea, font);

    // The client area shows the form's background colour, scrolled or not.
    scroller->viewport()->setBackgroundRole(QPalette::Window);
    clientArea->setBackgroundRole(QPalette::Window);

    auto* keyboard = new FormKeyboard(form, scroller);
    scroller->installEventFilter(keyboard);
    for (QWidget* control : clientArea->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        control->installEventFilter(keyboard);
    }

    // The first control of the tab order has the focus when the window
    // becomes active, its text selected.
    MoveFocus(form, true);
    if (auto* edit = qobject_cast<QLineEdit*>(form->focusWidget())) edit->selectAll();

    form->move(kOuterPosition);
    form->resize(kOuterSize);
    form->installEventFilter(new OuterSizeFit(form));
}

void PrepareForm(QWidget* form, QScrollArea* scroller, QWidget* clientArea) {
    PrepareForm(form, scroller, clientArea, ScreenDpi());
}

}  // namespace rs
