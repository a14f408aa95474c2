// The message box that shows a failure: the failure text, the application
// title as caption, the stop icon and one OK button, made to fit the screen.
#pragma once

#include <QAbstractNativeEventFilter>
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

// While a box is shown, hands it the keys that the X server delivered to
// another window of the program: a window that the box blocks, which had the
// keyboard because the box had not yet taken it over (it does so only once
// the server has told the program that the box is on the screen, which on a
// busy machine comes after an Enter typed as soon as the box appeared) or
// because the keyboard was moved there. Qt drops keys sent to a blocked
// window: the box would stay open and take every click meant for the window.
// The box then takes the keyboard; Enter, Escape, Space and Tab reach it at
// once, any other key is sent to it again through the server.
class KeysToTheBox : public QAbstractNativeEventFilter {
public:
    explicit KeysToTheBox(const QWidget* box) : box_(box) {}
    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    const QWidget* box_;
};

class FailureBox : public QDialog {
public:
    // A modal box for the whole program, over the given window, laid out
    // for a screen density. The text is shown as it is, never as markup.
    FailureBox(const QString& text, QWidget* parent, double dpi);
    ~FailureBox() override;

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
    void hideEvent(QHideEvent* event) override;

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
    KeysToTheBox keys_{this};
};

}  // namespace rs
