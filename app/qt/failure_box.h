// The message box that shows a failure: the failure text, the application
// title as caption, the stop icon and one OK button, made to fit the screen.
#pragma once

#include <QDialog>
#include <QMargins>
#include <QString>

class QDialogButtonBox;
class QLabel;
class QPushButton;
class QScreen;
class QTextEdit;

namespace rs {

// The stop icon's size at the designed density; it scales as the form does.
inline constexpr int kDesignedStopIconPixels = 32;
// Beyond this width at the designed density a text is wrapped rather than
// widening the box further.
inline constexpr int kDesignedWrapWidth = 500;

// The width a top-level window needs for the window manager to show the
// caption in full: the caption in the title font, and beside it the title
// bar's window-menu icon and its minimise, maximise and close buttons.
int CaptionNeed(const QString& caption);

class FailureBox : public QDialog {
public:
    // A modal box for the whole program, over the given window, laid out
    // for a screen density. The text is shown as it is, never as markup.
    FailureBox(const QString& text, QWidget* parent, double dpi);

    QString Text() const;
    // The stop icon as shown.
    QPixmap Icon() const;
    QPushButton* OkButton() const { return ok_; }
    // The text's own area, which scrolls when the text is taller than the
    // screen leaves room for.
    QTextEdit* TextArea() const { return text_; }

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Sizes the box for its text, caption and the screen it appears on,
    // inside the expected frame, and places it over its window.
    void FitScreen();
    QScreen* TargetScreen() const;

    double dpi_;
    // The window manager's frame, expected until it is known.
    QMargins frame_;
    bool frameKnown_ = false;

    QLabel* icon_;
    QTextEdit* text_;
    QDialogButtonBox* buttons_;
    QPushButton* ok_;
};

}  // namespace rs
