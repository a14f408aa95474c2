#include "form_keyboard.h"

#include <QEvent>
#include <QLineEdit>
#include <QScrollArea>
#include <QWidget>

namespace rs {

FormKeyboard::FormKeyboard(QWidget* form, QScrollArea* scroller) : QObject(form), scroller_(scroller) {
    scroller->installEventFilter(this);
    FocusFirstControl(form);
}

bool FormKeyboard::eventFilter(QObject* watched, QEvent* event) {
    // A key reaches the scroller only when the control that had the focus
    // did not use it.
    return watched == scroller_ && event->type() == QEvent::KeyPress;
}

void FormKeyboard::FocusFirstControl(QWidget* form) {
    for (QWidget* candidate = form->nextInFocusChain(); candidate != form; candidate = candidate->nextInFocusChain()) {
        if (candidate->window() == form && (candidate->focusPolicy() & Qt::TabFocus) && candidate->isEnabled() &&
            candidate->isVisibleTo(form)) {
            // The window is not shown yet: this makes the control the one
            // that gets the focus when the window becomes active, a
            // focus for which Qt selects nothing by itself.
            candidate->setFocus(Qt::TabFocusReason);
            if (auto* edit = qobject_cast<QLineEdit*>(candidate)) edit->selectAll();
            return;
        }
    }
}

}  // namespace rs
