/*
 * Gives the form its full outer size first, then filters its events until a frame is reported and
 * shrinks the client area once.
 */
#include "outer_size_fit.h"

#include <QEvent>
#include <QWidget>
#include <QWindow>

#include "application.h"

namespace rs {

OuterSizeFit::OuterSizeFit(QWidget* form) : QObject(form), form_(form) {
    form->move(kOuterPosition);
    form->resize(kOuterSize);
    form->installEventFilter(this);
}

bool OuterSizeFit::eventFilter(QObject* watched, QEvent* event) {
    if (watched == form_ && !fitted_) {
        switch (event->type()) {
            case QEvent::Show:
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::WindowActivate:
            case QEvent::UpdateRequest: CallHandler([&] { Fit(); }); break;
            default: break;
        }
    }
    // The event is only observed; the form still receives it.
    return false;
}

void OuterSizeFit::Fit() {
    const QWindow* window = form_->windowHandle();
    if (window == nullptr || !form_->isVisible()) return;
    const QMargins frame = window->frameMargins();
    // With all margins zero, fitted_ stays false, so a later event tries again.
    if (frame.isNull()) return;
    // Set before resizing, because the Resize event this causes would otherwise enter Fit again.
    fitted_ = true;
    const QSize client(kOuterSize.width() - frame.left() - frame.right(),
                       kOuterSize.height() - frame.top() - frame.bottom());
    if (form_->size() != client) form_->resize(client);
}

}  // namespace rs
