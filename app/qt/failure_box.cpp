#include "failure_box.h"

#include <QAccessible>
#include <QApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTextDocument>
#include <QTextEdit>
#include <QWindow>
#include <QtMath>

#include <xcb/xcb.h>

#include <algorithm>
#include <cstdlib>

#include "form_scaling.h"
#include "program_icon.h"

namespace rs {

namespace {

QPixmap StopIcon(const QStyle* style, int size) {
    const QIcon icon = style->standardIcon(QStyle::SP_MessageBoxCritical);
    QPixmap picture = icon.pixmap(QSize(size, size));
    // An icon made of fixed-size pictures gives none larger than its
    // largest; the stop icon is scaled up like the rest of the box.
    if (picture.size() != QSize(size, size)) {
        picture = picture.scaled(size, size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    return picture;
}

// The frame the window manager puts around a top-level window, as far as it
// is known before the box is shown: that of the window the box belongs to,
// or else of any window of the program that is shown.
QMargins ExpectedFrame(const QWidget* parent) {
    QWidgetList candidates = QApplication::topLevelWidgets();
    if (parent != nullptr) candidates.prepend(parent->window());
    for (const QWidget* window : candidates) {
        if (window->isVisible() && window->windowHandle() != nullptr) {
            const QMargins frame = window->windowHandle()->frameMargins();
            if (!frame.isNull()) return frame;
        }
    }
    return {};
}

// The key of the box's own keys that a keyboard symbol stands for, or 0:
// the keys that press, leave or move within the box.
int BoxKeyOf(xcb_keysym_t symbol) {
    switch (symbol) {
        case 0xff0d: return Qt::Key_Return;
        case 0xff8d: return Qt::Key_Enter;
        case 0xff1b: return Qt::Key_Escape;
        case 0x0020: return Qt::Key_Space;
        case 0xff09: return Qt::Key_Tab;
        case 0xfe20: return Qt::Key_Backtab;
        default: return 0;
    }
}

// The first keyboard symbol of a key code (the one without Shift).
xcb_keysym_t SymbolOf(xcb_connection_t* connection, xcb_keycode_t code, bool shifted) {
    xcb_get_keyboard_mapping_reply_t* reply =
        xcb_get_keyboard_mapping_reply(connection, xcb_get_keyboard_mapping(connection, code, 1), nullptr);
    if (reply == nullptr) return 0;
    const xcb_keysym_t* symbols = xcb_get_keyboard_mapping_keysyms(reply);
    const int count = xcb_get_keyboard_mapping_keysyms_length(reply);
    xcb_keysym_t symbol = 0;
    if (shifted && count > 1 && symbols[1] != 0) symbol = symbols[1];
    else if (count > 0) symbol = symbols[0];
    std::free(reply);
    return symbol;
}

}  // namespace

int CaptionNeed(const QString& caption) {
    // Window managers draw the caption in their own font, commonly bold, at
    // about the size of the system's title font.
    QFont font = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    font.setBold(true);
    const QFontMetrics metrics(font);
    // Each title-bar button is about as wide as the title bar is high; the
    // fifth share is for the frame's borders and the space around the text.
    const int button = metrics.height() * 3 / 2;
    return metrics.horizontalAdvance(caption) + 5 * button;
}

FailureBox::FailureBox(const QString& text, QWidget* parent, double dpi)
    : QDialog(parent), dpi_(dpi), frame_(ExpectedFrame(parent)) {
    setWindowTitle(QCoreApplication::applicationName());
    // The program's icon, as the window's own (no application icon is set).
    setWindowIcon(MakeProgramIcon());
    setWindowModality(Qt::ApplicationModal);
    // No "What's this" button and no size grip: a message box.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setSizeGripEnabled(false);

    icon_ = new QLabel(this);
    icon_->setPixmap(StopIcon(style(), ScaledToDpi(kDesignedStopIconPixels, dpi)));
    icon_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // A read-only text area rather than a label: it wraps a text without
    // blanks anywhere, scrolls when the text is taller than the screen, and
    // lets the reader select and copy the whole text.
    text_ = new QTextEdit(this);
    text_->setReadOnly(true);
    text_->setAcceptRichText(false);
    text_->setPlainText(text);
    text_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    text_->setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    text_->setFrameShape(QFrame::NoFrame);
    text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    text_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    text_->document()->setDocumentMargin(0);
    // The text lies on the box's background, as a message box's does.
    text_->viewport()->setAutoFillBackground(false);
    text_->setBackgroundRole(QPalette::Window);
    text_->setAccessibleName(windowTitle());

    buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons_->setCenterButtons(style()->styleHint(QStyle::SH_MessageBox_CenterButtons, nullptr, this));
    ok_ = buttons_->button(QDialogButtonBox::Ok);
    ok_->setDefault(true);
    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* grid = new QGridLayout(this);
    grid->addWidget(icon_, 0, 0, Qt::AlignTop);
    grid->addWidget(text_, 0, 1);
    grid->addWidget(buttons_, 1, 0, 1, 2);
    grid->setSizeConstraint(QLayout::SetFixedSize);

    FitScreen();
    ok_->setFocus(Qt::OtherFocusReason);
}

FailureBox::~FailureBox() { QCoreApplication::instance()->removeNativeEventFilter(&keys_); }

QString FailureBox::Text() const { return text_->toPlainText(); }

QPixmap FailureBox::Icon() const { return icon_->pixmap(); }

QScreen* FailureBox::TargetScreen() const {
    const QWidget* parent = parentWidget();
    QScreen* screen = parent != nullptr ? parent->screen() : nullptr;
    return screen != nullptr ? screen : QGuiApplication::primaryScreen();
}

void FailureBox::FitScreen() {
    auto* grid = static_cast<QGridLayout*>(layout());
    const QMargins margins = grid->contentsMargins();
    const int spacingX = std::max(grid->horizontalSpacing(), 0);
    const int spacingY = std::max(grid->verticalSpacing(), 0);

    // The room the screen leaves for the box inside its frame.
    const QScreen* screen = TargetScreen();
    const QRect available = screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    const int roomWidth = available.width() - frame_.left() - frame_.right();
    const int roomHeight = available.height() - frame_.top() - frame_.bottom();

    const QSize iconSize = icon_->sizeHint();
    const int besideText = margins.left() + iconSize.width() + spacingX + margins.right();
    const int scrollBarWidth = text_->verticalScrollBar()->sizeHint().width();
    const QSize buttonsSize = buttons_->sizeHint();
    const int aroundText = margins.top() + spacingY + buttonsSize.height() + margins.bottom();

    // The text laid out as the text area lays it out.
    QTextDocument measure;
    measure.setDefaultFont(text_->font());
    measure.setDocumentMargin(text_->document()->documentMargin());
    measure.setDefaultTextOption(text_->document()->defaultTextOption());
    measure.setPlainText(text_->toPlainText());

    // The text's width: its longest line, up to the wrap width; then as wide
    // as the caption or the button row need; never wider than the room.
    const int naturalWidth = qCeil(measure.idealWidth());
    int textWidth = std::min(naturalWidth, ScaledToDpi(kDesignedWrapWidth, dpi_));
    textWidth = std::max({textWidth, CaptionNeed(windowTitle()) - besideText,
                          margins.left() + buttonsSize.width() + margins.right() - besideText});
    textWidth = std::max(std::min(textWidth, roomWidth - besideText), 1);

    // Its height: all of the wrapped text where the room allows, or else
    // what is left, with a scroll bar that takes its width from the text.
    measure.setTextWidth(textWidth);
    const int fullHeight = qCeil(measure.size().height());
    const int roomForText = std::max(roomHeight - aroundText, iconSize.height());
    int textHeight = std::max(fullHeight, iconSize.height());
    if (textHeight > roomForText) {
        textHeight = roomForText;
        textWidth = std::max(std::min(textWidth + scrollBarWidth, roomWidth - besideText), 1);
    }
    text_->setFixedSize(textWidth, textHeight);
    grid->activate();

    // Over the middle of the window the box belongs to, moved inside the
    // available area where it would stick out.
    const QSize outer = size().grownBy(frame_);
    const QWidget* owner = parentWidget() != nullptr ? parentWidget()->window() : nullptr;
    QPoint centre = owner != nullptr && owner->isVisible() ? owner->frameGeometry().center() : available.center();
    QPoint topLeft = centre - QPoint(outer.width() / 2, outer.height() / 2);
    topLeft.setX(
        std::clamp(topLeft.x(), available.left(), std::max(available.left(), available.right() + 1 - outer.width())));
    topLeft.setY(
        std::clamp(topLeft.y(), available.top(), std::max(available.top(), available.bottom() + 1 - outer.height())));
    move(topLeft);
}

bool FailureBox::event(QEvent* event) {
    // Once the window manager's frame is known, the box is fitted again
    // when it differs from the one expected.
    if (!frameKnown_ && windowHandle() != nullptr && isVisible()) {
        switch (event->type()) {
            case QEvent::Show:
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::UpdateRequest: {
                const QMargins frame = windowHandle()->frameMargins();
                if (!frame.isNull()) {
                    frameKnown_ = true;
                    if (frame != frame_) {
                        frame_ = frame;
                        FitScreen();
                    }
                }
                break;
            }
            default: break;
        }
    }
    return QDialog::event(event);
}

bool KeysToTheBox::nativeEventFilter(const QByteArray& eventType, void* message, qintptr* /*result*/) {
    if (eventType != "xcb_generic_event_t" || !box_->isVisible()) return false;
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr) return false;
    // A key sent again has the send-event bit set and is not looked at: if
    // it still misses the box, it is not sent round once more.
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if (event->response_type != XCB_KEY_PRESS && event->response_type != XCB_KEY_RELEASE) return false;
    const auto* key = static_cast<const xcb_key_press_event_t*>(message);
    const auto boxWindow = static_cast<xcb_window_t>(box_->winId());
    if (key->event == boxWindow) return false;
    const QWidget* target = QWidget::find(static_cast<WId>(key->event));
    if (target == nullptr || target->window() == box_) return false;

    xcb_connection_t* connection = x11->connection();
    QWidget* box = box_->window();
    // The box takes the keyboard, as it would have when it appeared.
    box->activateWindow();

    // The keys that press OK, close the box or move within it are handed
    // over at once, so that a click right after them finds the box as they
    // left it (closed, after Enter) rather than still open.
    const bool shifted = (key->state & XCB_MOD_MASK_SHIFT) != 0;
    const bool commandHeld = (key->state & (XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1 | XCB_MOD_MASK_4)) != 0;
    const int boxKey = commandHeld ? 0 : BoxKeyOf(SymbolOf(connection, key->detail, shifted));
    if (boxKey != 0) {
        QWidget* receiver = box->focusWidget() != nullptr ? box->focusWidget() : box;
        const QString text = boxKey == Qt::Key_Space     ? QStringLiteral(" ")
                             : boxKey == Qt::Key_Tab     ? QStringLiteral("\t")
                             : boxKey == Qt::Key_Escape  ? QStringLiteral("\x1b")
                             : boxKey == Qt::Key_Backtab ? QString()
                                                         : QStringLiteral("\r");
        QKeyEvent handedOver(event->response_type == XCB_KEY_PRESS ? QEvent::KeyPress : QEvent::KeyRelease, boxKey,
                             shifted ? Qt::ShiftModifier : Qt::NoModifier, text);
        QCoreApplication::sendEvent(receiver, &handedOver);
        return true;
    }

    // Any other key (a letter, Ctrl+C in the text) is sent to the box
    // again; the server hands it over after the box has the keyboard.
    xcb_key_press_event_t forBox = *key;
    forBox.event = boxWindow;
    forBox.child = XCB_NONE;
    forBox.event_x = 0;
    forBox.event_y = 0;
    // With no event mask the server hands the event to the client that
    // made the window: this program.
    xcb_send_event(connection, 0, boxWindow, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&forBox));
    xcb_flush(connection);
    return true;
}

void FailureBox::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    QCoreApplication::instance()->installNativeEventFilter(&keys_);
    // Assistive technologies announce the box as an alert, as they do a
    // system message box.
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

void FailureBox::hideEvent(QHideEvent* event) {
    QCoreApplication::instance()->removeNativeEventFilter(&keys_);
    QDialog::hideEvent(event);
}

}  // namespace rs
