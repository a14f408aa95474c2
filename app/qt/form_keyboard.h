// The keyboard behaviour that the form adds to Qt's own.
//
// Qt's buttons already move the focus through the tab order with the arrow
// keys, and its edit boxes select their whole text when Tab or an arrow key
// on a button brings the focus to them. What Qt does not do:
// - a key that no control used would scroll the client area (the scroll
//   area takes the arrow and page keys); here it does nothing;
// - the first focus: the window's first control in tab order has the focus
//   when the window becomes active, with its whole text selected.
#pragma once

#include <QObject>

class QEvent;
class QScrollArea;
class QWidget;

namespace rs {

class FormKeyboard : public QObject {
public:
    // Takes over the keys that reach the form's client scroller and gives
    // the focus to the first control of the form's tab order. Owned by the
    // form.
    FormKeyboard(QWidget* form, QScrollArea* scroller);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static void FocusFirstControl(QWidget* form);

    QScrollArea* scroller_;
};

}  // namespace rs
