/*
 * Gives a form its font, scales its controls to match, then attaches two helpers for its keyboard
 * and outer size.
 */
#include "form_preparation.h"

#include <QScrollArea>
#include <QWidget>

#include "form_keyboard.h"
#include "form_scaling.h"
#include "outer_size_fit.h"

namespace rs {

void PrepareForm(QWidget* form, QScrollArea* scroller, QWidget* clientArea, double dpi) {
    const QFont font = FormFont(dpi);
    form->setFont(font);
    ScaleControls(clientArea, font);

    // The client area shows the form's background colour, scrolled or not.
    scroller->viewport()->setBackgroundRole(QPalette::Window);
    clientArea->setBackgroundRole(QPalette::Window);

    // The form is the QObject parent of both helpers and deletes them, so no pointer is kept.
    new FormKeyboard(form, scroller);
    new OuterSizeFit(form);
}

void PrepareForm(QWidget* form, QScrollArea* scroller, QWidget* clientArea) {
    PrepareForm(form, scroller, clientArea, ScreenDpi());
}

}  // namespace rs
