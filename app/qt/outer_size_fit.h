// The place and size of the form's outer window, frame and title bar
// included.
#pragma once

#include <QObject>
#include <QPoint>
#include <QSize>

#include "app/form/form_design.h"

class QEvent;
class QWidget;

namespace rs {

// Screen position and size of the outer window, frame and title bar included.
inline constexpr QPoint kOuterPosition{kOuterLeft, kOuterTop};
inline constexpr QSize kOuterSize{kOuterWidth, kOuterHeight};

// Puts the form at its stored position with its stored outer size: until
// the window manager's frame is known the client area takes the whole size;
// once it is known, the client area becomes the outer size less the frame.
// Without a window manager there is no frame and the client area keeps the
// full size.
class OuterSizeFit : public QObject {
public:
    // Places the form and follows it until the frame is known. Owned by the
    // form.
    explicit OuterSizeFit(QWidget* form);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Fit();

    QWidget* form_;
    bool fitted_ = false;
};

}  // namespace rs
