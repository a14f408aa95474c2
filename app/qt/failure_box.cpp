#include "failure_box.h"

#include <QAccessible>
#include <QApplication>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTextDocument>
#include <QTextEdit>
#include <QWindow>
#include <QtMath>

#include <algorithm>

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

void FailureBox::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Assistive technologies announce the box as an alert, as they do a
    // system message box.
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

}  // namespace rs
