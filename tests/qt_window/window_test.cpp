// Tests of the window program on Qt's offscreen platform: the window's
// description and scaling, its keyboard behaviour, presses of its buttons,
// the failure display, the application title and the regional settings.
#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOption>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <sys/resource.h>
#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <functional>
#include <memory>
#include <stdexcept>

#include "Unit1.h"
#include "application.h"
#include "calc/calculation_run.h"
#include "calc/number_reading.h"
#include "failure_box.h"
#include "files.h"
#include "form_preparation.h"
#include "form_scaling.h"
#include "outer_size_fit.h"
#include "platform/fp_environment.h"
#include "platform/linux/change_watch.h"
#include "program_icon.h"
#include "regional_settings.h"
#include "test_locales.h"
#include "ui_unit1.h"

namespace {

// What a failure message box showed.
struct BoxSeen {
    int count = 0;
    QString text;
    QString title;
    QImage icon;
    Qt::WindowModality modality = Qt::NonModal;
    QStringList buttonTexts;
    // The outer box, its OK button and the screen's available area, in
    // screen coordinates.
    QRect frame;
    QRect okButton;
    QRect available;
    bool okHasFocus = false;
    // The whole text can be brought into view: no line is wider than the
    // text area, and what is taller scrolls.
    bool textReachable = false;
};

enum class Answer { ClickOk, PressReturn };

bool WholeTextReachable(const QTextEdit* area) {
    const QSizeF document = area->document()->size();
    const QScrollBar* vertical = area->verticalScrollBar();
    const bool fitsAcross = document.width() <= area->viewport()->width();
    const int hiddenHeight = qCeil(document.height()) - area->viewport()->height();
    const bool fitsDown = hiddenHeight <= 0 || (vertical->isVisible() && vertical->maximum() >= hiddenHeight);
    return fitsAcross && fitsDown;
}

// Runs an action and answers every message box it opens, recording what
// the box showed.
BoxSeen AnsweringBoxes(const std::function<void()>& action, Answer answer = Answer::ClickOk) {
    BoxSeen seen;
    QTimer timer;
    timer.setInterval(5);
    QObject::connect(&timer, &QTimer::timeout, [&seen, answer] {
        auto* box = dynamic_cast<rs::FailureBox*>(QApplication::activeModalWidget());
        // Once the box has the keyboard: until then keys still reach the window.
        if (box == nullptr || !box->isVisible() || !box->isActiveWindow()) return;
        ++seen.count;
        seen.text = box->Text();
        seen.title = box->windowTitle();
        seen.icon = box->Icon().toImage();
        seen.modality = box->windowModality();
        for (const QAbstractButton* button : box->findChildren<QAbstractButton*>()) {
            seen.buttonTexts << button->text();
        }
        seen.frame = box->frameGeometry();
        seen.okButton = QRect(box->OkButton()->mapToGlobal(QPoint(0, 0)), box->OkButton()->size());
        seen.available = box->screen()->availableGeometry();
        seen.okHasFocus = QApplication::focusWidget() == box->OkButton();
        seen.textReachable = WholeTextReachable(box->TextArea());
        if (answer == Answer::PressReturn) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        } else {
            box->OkButton()->click();
        }
    });
    timer.start();
    action();
    timer.stop();
    return seen;
}

// The stop icon of the style at a size, as the box should show it.
QImage StopIconAt(int size) {
    return QApplication::style()
        ->standardIcon(QStyle::SP_MessageBoxCritical)
        .pixmap(QSize(size, size))
        .toImage()
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QByteArray FileContents(const QString& name) {
    return QByteArray::fromStdString(testsupport::ReadWholeFile(name.toStdString()));
}

void WriteFile(const QString& name, const QByteArray& contents) {
    QFile file(name);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(contents), contents.size());
}

// The rectangles of the description, in client-area pixels at 96 dpi.
struct StoredControl {
    const char* name;
    QRect place;
};
const StoredControl kStoredControls[] = {
    // clang-format off
    {"Label1", {48, 24, 68, 21}},    {"Label2", {48, 72, 63, 21}},
    {"tr", {160, 24, 161, 29}},      {"Button1", {128, 144, 105, 49}},
    {"tepsilon", {160, 72, 153, 29}}, {"Button2", {280, 144, 105, 49}},
    // clang-format on
};

// Counts the close requests that reach a window.
class CloseCounter : public QObject {
public:
    int requests = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Close) ++requests;
        return false;
    }
};

}  // namespace

class WindowTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> scratch_;
    std::unique_ptr<TForm1> form_;

    // A fresh window, shown and active, in an empty working directory.
    void ShowFreshForm() {
        form_ = std::make_unique<TForm1>();
        form_->show();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    }

    QWidget* Control(const QString& name) const { return form_->findChild<QWidget*>(name); }

    // Presses a key on the control that has the focus.
    static void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* focus = QApplication::focusWidget();
        QVERIFY(focus != nullptr);
        QTest::keyClick(focus, key, modifiers);
    }

private Q_SLOTS:
    void init() {
        scratch_ = std::make_unique<QTemporaryDir>();
        QVERIFY(scratch_->isValid());
        QVERIFY(QDir::setCurrent(scratch_->path()));
        rs::SetDecimalSeparator(',');
    }

    void cleanup() {
        form_.reset();
        QDir::setCurrent(QDir::tempPath());
        scratch_.reset();
    }

    // --- The window as described -------------------------------------

    void describedControls_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("className");
        QTest::addColumn<QString>("text");
        // clang-format off
        QTest::newRow("Label1") << "Label1" << "QLabel" << "Number";
        QTest::newRow("Label2") << "Label2" << "QLabel" << "epsilon";
        QTest::newRow("tr") << "tr" << "QLineEdit" << "1,618033989";
        QTest::newRow("Button1") << "Button1" << "QPushButton" << "Calculate !";
        QTest::newRow("tepsilon") << "tepsilon" << "QLineEdit" << "0,001";
        QTest::newRow("Button2") << "Button2" << "QPushButton" << "The end";
        // clang-format on
    }

    void describedControls() {
        QFETCH(QString, name);
        QFETCH(QString, className);
        QFETCH(QString, text);
        ShowFreshForm();
        QWidget* control = Control(name);
        QVERIFY2(control != nullptr, qPrintable(name));
        QCOMPARE(QString::fromLatin1(control->metaObject()->className()), className);
        if (auto* label = qobject_cast<QLabel*>(control)) {
            QCOMPARE(label->text(), text);
            QCOMPARE(label->textFormat(), Qt::PlainText);
            QVERIFY(label->buddy() == nullptr);
        } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
            QCOMPARE(edit->text(), text);
            QVERIFY(!edit->isReadOnly());
            QCOMPARE(edit->maxLength(), 32767);  // Qt's "no limit"
        } else if (auto* button = qobject_cast<QPushButton*>(control)) {
            QCOMPARE(button->text(), text);
            QVERIFY(button->shortcut().isEmpty());
        }
        QVERIFY(!text.contains(QLatin1Char('&')));
        // The window's own members point at the same controls.
        const QWidget* members[] = {form_->Label1,  form_->Label2,   form_->tr,
                                    form_->Button1, form_->tepsilon, form_->Button2};
        QVERIFY(std::find(std::begin(members), std::end(members), control) != std::end(members));
    }

    void windowAtStart() {
        ShowFreshForm();
        QVERIFY(form_->windowTitle().startsWith(QStringLiteral("Riemann series theorem ")));
        QVERIFY(form_->windowTitle().size() > 23);  // a credit follows the blank
        // The outer window, with the frame that the platform reports (the
        // offscreen platform draws a thin one), is at its place and size.
        QTRY_COMPARE(form_->frameGeometry(), QRect(rs::kOuterPosition, rs::kOuterSize));
        QVERIFY(form_->size() != rs::kOuterSize);
        // The focus is in the Number box with its whole text selected.
        QCOMPARE(QApplication::focusWidget(), form_->tr);
        QCOMPARE(form_->tr->selectedText(), QStringLiteral("1,618033989"));
        QVERIFY(!form_->windowIcon().isNull());
        QVERIFY(form_->windowIcon().availableSizes().contains(QSize(32, 32)));
        QVERIFY(!form_->Button1->isDefault());
        QVERIFY(!form_->Button2->isDefault());
    }

    void programIcon() {
        // A picture of its own for each size a window manager asks for, so
        // none is scaled; the 32-pixel one is the 16-colour drawing.
        const QList<QSize> sizes = rs::Application::ProgramIcon().availableSizes();
        QCOMPARE(sizes, (QList<QSize>{{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}, {128, 128}}));
        const QImage picture = rs::Application::ProgramIcon().pixmap(32, 32).toImage();
        QCOMPARE(picture.size(), QSize(32, 32));
        QSet<QRgb> colours;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) colours.insert(picture.pixel(x, y));
        QVERIFY2(colours.size() > 2 && colours.size() <= 16, qPrintable(QString::number(colours.size())));
    }

    // Every size the icon theme installs is served sharp: the icon's pixmap
    // at that size is, pixel for pixel, the rendering the theme installs.
    void programIconSharpAtThemeSizes_data() {
        QTest::addColumn<int>("size");
        for (const QString& size : QStringLiteral(RIEMANN_ICON_THEME_SIZES).split(QLatin1Char(',')))
            QTest::addRow("%s pixels", qPrintable(size)) << size.toInt();
    }

    void programIconSharpAtThemeSizes() {
        QFETCH(int, size);
        const QString path =
            QStringLiteral(RIEMANN_ICON_RENDERINGS) + QStringLiteral("/riemann-series-%1.png").arg(size);
        const QImage rendering = QImage(path).convertToFormat(QImage::Format_ARGB32);
        QVERIFY2(rendering.size() == QSize(size, size), qPrintable(path));
        const QImage served = rs::Application::ProgramIcon().pixmap(size, size).toImage();
        QCOMPARE(served.convertToFormat(QImage::Format_ARGB32), rendering);
        QCOMPARE(rs::ProgramIconPicture(size), rendering);
        QCOMPARE(rs::Application::ProgramIcon().actualSize(QSize(size, size)), QSize(size, size));
    }

    // A size without a picture of its own: the next larger picture scaled
    // down to it, never one scaled up beyond the largest; a rectangle gets
    // the square of its shorter side.
    void programIconOtherSizes_data() {
        QTest::addColumn<QSize>("asked");
        QTest::addColumn<int>("given");
        QTest::addColumn<int>("madeFrom");
        QTest::newRow("between 16 and 24") << QSize(20, 20) << 20 << 24;
        QTest::newRow("between 128 and 256") << QSize(200, 200) << 200 << 256;
        QTest::newRow("below the smallest") << QSize(8, 8) << 8 << 16;
        QTest::newRow("beyond the largest") << QSize(512, 512) << 256 << 256;
        QTest::newRow("wide rectangle") << QSize(48, 32) << 32 << 32;
        QTest::newRow("tall rectangle") << QSize(40, 90) << 40 << 48;
    }

    void programIconOtherSizes() {
        QFETCH(QSize, asked);
        QFETCH(int, given);
        QFETCH(int, madeFrom);
        const QIcon icon = rs::Application::ProgramIcon();
        const QImage served = icon.pixmap(asked).toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(served.size(), QSize(given, given));
        QCOMPARE(icon.actualSize(asked), QSize(given, given));
        const QImage expected = rs::ProgramIconPicture(madeFrom)
                                    .scaled(given, given, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                    .convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(served, expected);
    }

    // The window and the failure box carry the program's icon, the box also
    // without the window as its owner (nothing to take an icon from).
    void windowsHaveProgramIcon() {
        ShowFreshForm();
        const rs::FailureBox box(QStringLiteral("I/O error 32."), nullptr, 96);
        const QImage picture = rs::ProgramIconPicture(32);
        for (const QWidget* window : std::initializer_list<const QWidget*>{form_.get(), &box}) {
            QCOMPARE(window->windowIcon().availableSizes(), rs::Application::ProgramIcon().availableSizes());
            QCOMPARE(window->windowIcon().pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32), picture);
        }
    }

    // A disabled icon is greyed, and a selected one tinted, as the style
    // draws its own icons in that mode, at the same size.
    void programIconInAMode_data() {
        QTest::addColumn<QIcon::Mode>("mode");
        QTest::newRow("disabled") << QIcon::Disabled;
        QTest::newRow("selected") << QIcon::Selected;
    }
    void programIconInAMode() {
        QFETCH(QIcon::Mode, mode);
        const QIcon icon = rs::Application::ProgramIcon();
        const QImage normal = icon.pixmap(QSize(32, 32)).toImage().convertToFormat(QImage::Format_ARGB32);
        const QImage drawn = icon.pixmap(QSize(32, 32), mode).toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(drawn.size(), normal.size());
        QVERIFY(drawn != normal);
        QStyleOption option;
        option.palette = QApplication::palette();
        const QImage styled =
            QApplication::style()
                ->generatedIconPixmap(mode, QPixmap::fromImage(normal, Qt::NoFormatConversion), &option)
                .toImage()
                .convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(drawn, styled);
    }

    // The description's geometry adapted to a font: at the density the
    // layout was made for, with a font whose "0" is 21 pixels high, every
    // control is where the description puts it; with any other height the
    // edges are scaled by height / 21. Edit boxes take their font's height,
    // labels their text's size; the outer window is never scaled.
    void scaling_data() {
        QTest::addColumn<double>("dpi");
        QTest::addColumn<QString>("family");  // empty: the form's own font
        QTest::addColumn<int>("pixelSize");
        // clang-format off
        QTest::newRow("form font at 96 dpi") << 96.0 << QString() << 19;
        QTest::newRow("form font at 120 dpi") << 120.0 << QString() << 24;
        QTest::newRow("form font at 144 dpi") << 144.0 << QString() << 29;
        QTest::newRow("substitute of another height at 96 dpi") << 96.0 << "DejaVu Serif" << 19;
        // clang-format on
    }

    void scaling() {
        QFETCH(double, dpi);
        QFETCH(QString, family);
        QFETCH(int, pixelSize);

        QWidget form;
        Ui::TForm1 description;
        description.setupUi(&form);
        QFont font = rs::FormFont(dpi);
        QCOMPARE(font.pixelSize(), pixelSize);
        QVERIFY(font.bold());
        if (family.isEmpty()) {
            rs::PrepareForm(&form, description.clientScroller, description.clientArea, dpi);
        } else {
            font.setFamilies({family});
            rs::ScaleControls(description.clientArea, font);
        }
        const int height = QFontMetrics(font).height();
        if (family.isEmpty() && dpi == 96.0) {
            // The substitute for "MS Serif" has its metrics: nothing moves.
            QCOMPARE(height, 21);
        } else {
            QVERIFY(height != 21);
        }
        const QFontMetrics metrics(font);
        int extentRight = 0, extentBottom = 0;
        for (const StoredControl& stored : kStoredControls) {
            auto* control = description.clientArea->findChild<QWidget*>(QLatin1String(stored.name));
            QVERIFY(control != nullptr);
            QCOMPARE(control->font().pixelSize(), pixelSize);
            const auto scale = [height](int edge) { return qRound(edge * height / 21.0); };
            const int left = scale(stored.place.left());
            const int top = scale(stored.place.top());
            QRect expected(left, top, scale(stored.place.left() + stored.place.width()) - left,
                           scale(stored.place.top() + stored.place.height()) - top);
            if (auto* label = qobject_cast<QLabel*>(control)) {
                expected.setSize(QSize(metrics.horizontalAdvance(label->text()), height));
            } else if (qobject_cast<QLineEdit*>(control)) {
                expected.setHeight(height + 8);
            }
            QCOMPARE(control->geometry(), expected);
            extentRight = std::max(extentRight, expected.x() + expected.width());
            extentBottom = std::max(extentBottom, expected.y() + expected.height());
        }
        QCOMPARE(description.clientArea->size(), QSize(extentRight, extentBottom));
        if (family.isEmpty()) QCOMPARE(form.size(), rs::kOuterSize);
    }

    void mulDivRounded_data() {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("c");
        QTest::addColumn<int>("result");
        // clang-format off
        QTest::newRow("font height at 120 dpi") << 19 << 120 << 96 << 24;
        QTest::newRow("negative font height") << -19 << 120 << 96 << -24;
        QTest::newRow("edge rounded down") << 128 << 26 << 21 << 158;
        QTest::newRow("edge rounded up") << 193 << 26 << 21 << 239;
        QTest::newRow("half up") << 3 << 1 << 2 << 2;
        QTest::newRow("negative half away from zero") << -3 << 1 << 2 << -2;
        QTest::newRow("large product") << 2000000 << 2000 << 1000 << 4000000;
        // clang-format on
    }

    void mulDivRounded() {
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(int, c);
        QFETCH(int, result);
        QCOMPARE(rs::MulDivRounded(a, b, c), result);
    }

    void scrollBarsWhenSmaller() {
        ShowFreshForm();
        auto* scroller = form_->findChild<QScrollArea*>();
        QVERIFY(scroller != nullptr);
        QVERIFY(!scroller->horizontalScrollBar()->isVisible());
        QVERIFY(!scroller->verticalScrollBar()->isVisible());
        const QRect buttonBefore = form_->Button2->geometry();
        form_->resize(200, 120);
        QTRY_VERIFY(scroller->horizontalScrollBar()->isVisible());
        QVERIFY(scroller->verticalScrollBar()->isVisible());
        QCOMPARE(form_->Button2->geometry(), buttonBefore);
        form_->resize(1000, 700);
        QTRY_VERIFY(!scroller->horizontalScrollBar()->isVisible());
        QCOMPARE(form_->Button2->geometry(), buttonBefore);
        QCOMPARE(form_->Button2->mapTo(form_.get(), QPoint(0, 0)), QPoint(280, 144));
    }

    // --- Keys ------------------------------------------------------------

    void keys_data() {
        QTest::addColumn<QString>("start");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("focusAfter");  // empty: the window closed
        QTest::addColumn<int>("runs");
        const int none = Qt::NoModifier, shift = Qt::ShiftModifier;
        // clang-format off
        QTest::newRow("Tab in tr reaches Calculate") << "tr" << int(Qt::Key_Tab) << none << "Button1" << 0;
        QTest::newRow("Tab on Calculate") << "Button1" << int(Qt::Key_Tab) << none << "tepsilon" << 0;
        QTest::newRow("Tab in tepsilon") << "tepsilon" << int(Qt::Key_Tab) << none << "Button2" << 0;
        QTest::newRow("Tab wraps around") << "Button2" << int(Qt::Key_Tab) << none << "tr" << 0;
        QTest::newRow("Shift+Tab wraps around") << "tr" << int(Qt::Key_Backtab) << shift << "Button2" << 0;
        QTest::newRow("Shift+Tab on The end") << "Button2" << int(Qt::Key_Backtab) << shift << "tepsilon" << 0;
        QTest::newRow("Shift+Tab on Calculate") << "Button1" << int(Qt::Key_Backtab) << shift << "tr" << 0;
        QTest::newRow("Right on Calculate") << "Button1" << int(Qt::Key_Right) << none << "tepsilon" << 0;
        QTest::newRow("Down on Calculate") << "Button1" << int(Qt::Key_Down) << none << "tepsilon" << 0;
        QTest::newRow("Left on Calculate") << "Button1" << int(Qt::Key_Left) << none << "tr" << 0;
        QTest::newRow("Up on Calculate") << "Button1" << int(Qt::Key_Up) << none << "tr" << 0;
        QTest::newRow("Right on The end wraps") << "Button2" << int(Qt::Key_Right) << none << "tr" << 0;
        QTest::newRow("Up on The end") << "Button2" << int(Qt::Key_Up) << none << "tepsilon" << 0;
        QTest::newRow("Right in tr stays") << "tr" << int(Qt::Key_Right) << none << "tr" << 0;
        QTest::newRow("Down in tr stays") << "tr" << int(Qt::Key_Down) << none << "tr" << 0;
        QTest::newRow("Up in tepsilon stays") << "tepsilon" << int(Qt::Key_Up) << none << "tepsilon" << 0;
        QTest::newRow("Enter in tr presses nothing") << "tr" << int(Qt::Key_Return) << none << "tr" << 0;
        QTest::newRow("keypad Enter in tepsilon") << "tepsilon" << int(Qt::Key_Enter) << none << "tepsilon" << 0;
        QTest::newRow("Escape in tr") << "tr" << int(Qt::Key_Escape) << none << "tr" << 0;
        QTest::newRow("Escape on Calculate") << "Button1" << int(Qt::Key_Escape) << none << "Button1" << 0;
        QTest::newRow("Escape on The end") << "Button2" << int(Qt::Key_Escape) << none << "Button2" << 0;
        QTest::newRow("Enter on Calculate") << "Button1" << int(Qt::Key_Return) << none << "Button1" << 1;
        QTest::newRow("Space on Calculate") << "Button1" << int(Qt::Key_Space) << none << "Button1" << 1;
        QTest::newRow("Enter on The end closes") << "Button2" << int(Qt::Key_Return) << none << "" << 0;
        QTest::newRow("Space on The end closes") << "Button2" << int(Qt::Key_Space) << none << "" << 0;
        // clang-format on
    }

    void keys() {
        QFETCH(QString, start);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, focusAfter);
        QFETCH(int, runs);
        ShowFreshForm();
        Control(start)->setFocus(Qt::TabFocusReason);
        QCOMPARE(QApplication::focusWidget(), Control(start));
        QSignalSpy presses(form_->Button1, &QAbstractButton::clicked);
        const QString trBefore = form_->tr->text();
        const QString epsilonBefore = form_->tepsilon->text();
        const BoxSeen box =
            AnsweringBoxes([&] { PressKey(static_cast<Qt::Key>(key), Qt::KeyboardModifiers(modifiers)); });
        QCOMPARE(box.count, 0);
        QCOMPARE(presses.count(), runs);
        QCOMPARE(QFile::exists(QString::fromLatin1(rs::kSummaryName)), runs > 0);
        if (focusAfter.isEmpty()) {
            QVERIFY(!form_->isVisible());
            return;
        }
        QVERIFY(form_->isVisible());
        QCOMPARE(QApplication::focusWidget()->objectName(), focusAfter);
        QCOMPARE(form_->tr->text(), trBefore);
        QCOMPARE(form_->tepsilon->text(), epsilonBefore);
        // The focused button, and only it, is drawn as the default button.
        QCOMPARE(form_->Button1->isDefault(), focusAfter == QLatin1String("Button1"));
        QCOMPARE(form_->Button2->isDefault(), focusAfter == QLatin1String("Button2"));
        // The client area never scrolls by keyboard.
        auto* scroller = form_->findChild<QScrollArea*>();
        QCOMPARE(scroller->verticalScrollBar()->value(), 0);
        QCOMPARE(scroller->horizontalScrollBar()->value(), 0);
    }

    // In a window smaller than its controls, a key that a box does not use
    // (Up, Down and the Page keys; Left and Right move in the text) goes on
    // to the client scroller, which would scroll the form with it; the form
    // takes such keys, so the form stays where it was scrolled to.
    void keysInABoxDoNotScrollASmallWindow_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("key");
        const struct {
            const char* name;
            Qt::Key key;
        } keys[] = {
            {"Up", Qt::Key_Up},
            {"Down", Qt::Key_Down},
            {"Page Up", Qt::Key_PageUp},
            {"Page Down", Qt::Key_PageDown},
        };
        for (const char* box : {"tr", "tepsilon"}) {
            for (const auto& k : keys) {
                QTest::newRow(QStringLiteral("%1 in %2").arg(QLatin1String(k.name), QLatin1String(box)).toUtf8())
                    << QString::fromLatin1(box) << int(k.key);
            }
        }
    }

    void keysInABoxDoNotScrollASmallWindow() {
        QFETCH(QString, box);
        QFETCH(int, key);
        ShowFreshForm();
        auto* scroller = form_->findChild<QScrollArea*>();
        QVERIFY(scroller != nullptr);
        form_->resize(200, 120);
        QScrollBar* vertical = scroller->verticalScrollBar();
        QScrollBar* horizontal = scroller->horizontalScrollBar();
        QTRY_VERIFY(vertical->isVisible() && horizontal->isVisible());
        // Half-way, so that a key could scroll either way.
        vertical->setValue(vertical->maximum() / 2);
        horizontal->setValue(horizontal->maximum() / 2);
        QVERIFY(vertical->value() > 0 && horizontal->value() > 0);
        const int verticalBefore = vertical->value();
        const int horizontalBefore = horizontal->value();
        Control(box)->setFocus(Qt::OtherFocusReason);
        QCOMPARE(QApplication::focusWidget(), Control(box));
        auto* edit = qobject_cast<QLineEdit*>(Control(box));
        QVERIFY(edit != nullptr);
        const QString textBefore = edit->text();
        PressKey(static_cast<Qt::Key>(key));
        QCOMPARE(vertical->value(), verticalBefore);
        QCOMPARE(horizontal->value(), horizontalBefore);
        QCOMPARE(QApplication::focusWidget(), Control(box));
        QCOMPARE(edit->text(), textBefore);
    }

    void spaceInEditTypesBlank() {
        ShowFreshForm();
        form_->tr->setFocus(Qt::TabFocusReason);
        form_->tr->end(false);
        PressKey(Qt::Key_Space);
        QCOMPARE(form_->tr->text(), QStringLiteral("1,618033989 "));
    }

    void editSelectsAllUnlessClicked() {
        ShowFreshForm();
        // Reached by Tab: the whole text is selected.
        form_->Button1->setFocus(Qt::TabFocusReason);
        PressKey(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), form_->tepsilon);
        QCOMPARE(form_->tepsilon->selectedText(), QStringLiteral("0,001"));
        // Reached by an arrow key from a button: selected as well.
        form_->Button2->setFocus(Qt::TabFocusReason);
        PressKey(Qt::Key_Right);
        QCOMPARE(form_->tr->selectedText(), QStringLiteral("1,618033989"));
        // Reached by a mouse click: the click places the cursor, nothing is selected.
        QTest::mouseClick(form_->tepsilon, Qt::LeftButton, Qt::NoModifier, QPoint(10, 10));
        QCOMPARE(QApplication::focusWidget(), form_->tepsilon);
        QCOMPARE(form_->tepsilon->selectedText(), QString());
    }

    // --- Presses ---------------------------------------------------------

    void pressWritesBothFilesAndLeavesWindow() {
        ShowFreshForm();
        form_->tr->setText(QStringLiteral("-0,5"));
        QSignalSpy presses(form_->Button1, &QAbstractButton::clicked);
        const BoxSeen box = AnsweringBoxes([&] { QTest::mouseClick(form_->Button1, Qt::LeftButton); });
        QCOMPARE(presses.count(), 1);
        QCOMPARE(box.count, 0);
        const QString documentName = QString::fromLatin1(rs::kDocumentName);
        const QString summaryName = QString::fromLatin1(rs::kSummaryName);
        const QByteArray document = FileContents(documentName);
        const QByteArray summary = FileContents(summaryName);
        // Byte for byte what a run called directly with the typed numbers writes.
        QVERIFY(QFile::remove(documentName));
        QVERIFY(QFile::remove(summaryName));
        rs::RunCalculation(-0.5, 0.001);
        QCOMPARE(document, FileContents(documentName));
        QCOMPARE(summary, FileContents(summaryName));
        QCOMPARE(form_->tr->text(), QStringLiteral("-0,5"));
        QCOMPARE(form_->tepsilon->text(), QStringLiteral("0,001"));
        QVERIFY(form_->isVisible());
        QCOMPARE(form_->frameGeometry(), QRect(rs::kOuterPosition, rs::kOuterSize));
    }

    void failures_data() {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("epsilon");
        QTest::addColumn<char>("separator");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("filesKept");
        // clang-format off
        QTest::newRow("letters") << "abc" << "0,001" << ',' << "'abc' is not a valid floating point value." << true;
        QTest::newRow("empty box") << "" << "0,001" << ',' << "'' is not a valid floating point value." << true;
        QTest::newRow("three blanks") << "   " << "0,001" << ',' << "'   ' is not a valid floating point value." << true;
        QTest::newRow("default texts under a point")
            << "1,618033989" << "0,001" << '.' << "'1,618033989' is not a valid floating point value." << true;
        QTest::newRow("bad epsilon") << "1,5" << "x%sy" << ',' << "'x%sy' is not a valid floating point value." << true;
        QTest::newRow("both bad: only the Number box")
            << "n" << "e" << ',' << "'n' is not a valid floating point value." << true;
        QTest::newRow("beyond the double range") << "1E309" << "0,001" << ',' << "Floating point overflow." << true;
        QTest::newRow("markup shown literally")
            << "<b>x</b>" << "0,001" << ',' << "'<b>x</b>' is not a valid floating point value." << true;
        QTest::newRow("image markup shown literally")
            << "<img src=a.png>" << "0,001" << ',' << "'<img src=a.png>' is not a valid floating point value." << true;
        // clang-format on
        // These fail inside the run, which may already have created its files.
        // clang-format off
        QTest::newRow("zero tolerance") << "1" << "0" << ',' << "Floating point division by zero." << false;
        QTest::newRow("negative tolerance") << "1" << "-0,001" << ',' << "Invalid floating point operation." << false;
        // clang-format on
    }

    // A failed press shows one modal box (the failure text as plain text, the
    // application title, the critical icon, one OK button); after OK the
    // window and its focus are as before, and a failure in reading a box
    // leaves every file as it was.
    void failures() {
        QFETCH(QString, number);
        QFETCH(QString, epsilon);
        QFETCH(char, separator);
        QFETCH(QString, message);
        QFETCH(bool, filesKept);
        rs::SetDecimalSeparator(separator);
        WriteFile(QString::fromLatin1(rs::kDocumentName), "earlier document\r\n");
        WriteFile(QString::fromLatin1(rs::kSummaryName), "earlier summary\r\n");
        ShowFreshForm();
        form_->tr->setText(number);
        form_->tepsilon->setText(epsilon);
        form_->Button1->setFocus(Qt::TabFocusReason);

        const BoxSeen box = AnsweringBoxes([] { PressKey(Qt::Key_Space); });
        QCOMPARE(box.count, 1);
        QCOMPARE(box.text, message);
        QCOMPARE(box.title, QCoreApplication::applicationName());
        QCOMPARE(box.icon.convertToFormat(QImage::Format_ARGB32_Premultiplied), StopIconAt(32));
        QCOMPARE(box.buttonTexts, QStringList{QStringLiteral("OK")});
        QCOMPARE(box.modality, Qt::ApplicationModal);
        QVERIFY(box.okHasFocus);

        if (filesKept) {
            QCOMPARE(FileContents(QString::fromLatin1(rs::kDocumentName)), QByteArray("earlier document\r\n"));
            QCOMPARE(FileContents(QString::fromLatin1(rs::kSummaryName)), QByteArray("earlier summary\r\n"));
        }
        QVERIFY(form_->isVisible());
        QCOMPARE(form_->tr->text(), number);
        QCOMPARE(form_->tepsilon->text(), epsilon);
        QTRY_COMPARE(QApplication::focusWidget(), form_->Button1);

        // The program goes on: the next press starts afresh.
        const QString point(QChar::fromLatin1(separator));
        form_->tr->setText(QStringLiteral("1") + point + QStringLiteral("5"));
        form_->tepsilon->setText(QStringLiteral("0") + point + QStringLiteral("001"));
        const BoxSeen next = AnsweringBoxes([] { PressKey(Qt::Key_Space); });
        QCOMPARE(next.count, 0);
        QVERIFY(FileContents(QString::fromLatin1(rs::kSummaryName)).contains("1.5"));
    }

    // Whatever leaves a handler is caught where Qt calls in and shown with
    // the full-stop rule: a stop is added after a character above '.'.
    void failureText_data() {
        QTest::addColumn<QString>("thrown");
        QTest::addColumn<bool>("standardException");
        QTest::addColumn<QString>("shown");
        // clang-format off
        QTest::newRow("ends in a letter") << "Disk full" << false << "Disk full.";
        QTest::newRow("ends in a digit") << "I/O error 5" << false << "I/O error 5.";
        QTest::newRow("ends in a full stop") << "Stopped." << false << "Stopped.";
        QTest::newRow("ends in a blank") << "trailing " << false << "trailing ";
        QTest::newRow("ends in an exclamation mark") << "Calculate !" << false << "Calculate !";
        QTest::newRow("ends in a hyphen") << "half-" << false << "half-";
        QTest::newRow("ends in a slash") << "a/" << false << "a/.";
        QTest::newRow("empty") << "" << false << "";
        QTest::newRow("standard exception") << "bad allocation" << true << "bad allocation.";
        // clang-format on
    }

    void failureText() {
        QFETCH(QString, thrown);
        QFETCH(bool, standardException);
        QFETCH(QString, shown);
        ShowFreshForm();
        const std::string message = thrown.toStdString();
        const BoxSeen box = AnsweringBoxes([&] {
            rs::CallHandler([&] {
                if (standardException) throw std::runtime_error(message);
                throw rs::Exception(message);
            });
        });
        QCOMPARE(box.count, 1);
        QCOMPARE(box.text, shown);
    }

    // The box fits the screen whatever the text: it never leaves the
    // available area, its OK button lies inside it with the focus and takes
    // Return, and the whole text can be brought into view, unchanged.
    void failureBoxFitsScreen_data() {
        QTest::addColumn<QString>("number");
        // clang-format off
        QTest::newRow("short text") << "abc";
        QTest::newRow("words filling far more lines than the screen holds") << QStringLiteral("abc ").repeated(2500);
        QTest::newRow("digits without a blank") << QStringLiteral("1234567890").repeated(1000) + QStringLiteral("x");
        QTest::newRow("a word wider than the screen among short ones")
            << QStringLiteral("a b ") + QStringLiteral("9").repeated(400) + QStringLiteral(" c d");
        // clang-format on
    }

    void failureBoxFitsScreen() {
        QFETCH(QString, number);
        ShowFreshForm();
        form_->tr->setText(number);
        const BoxSeen box =
            AnsweringBoxes([this] { QTest::mouseClick(form_->Button1, Qt::LeftButton); }, Answer::PressReturn);
        QCOMPARE(box.count, 1);
        QCOMPARE(box.text, QStringLiteral("'") + number + QStringLiteral("' is not a valid floating point value."));
        const auto describe = [&box] {
            const auto rect = [](const QRect& r) {
                return QStringLiteral("%1x%2+%3+%4").arg(r.width()).arg(r.height()).arg(r.x()).arg(r.y());
            };
            return QStringLiteral("box %1, OK %2, screen %3")
                .arg(rect(box.frame), rect(box.okButton), rect(box.available));
        };
        QVERIFY2(box.available.contains(box.frame), qPrintable(describe()));
        QVERIFY2(box.frame.contains(box.okButton), qPrintable(describe()));
        QVERIFY(box.okHasFocus);
        QVERIFY(box.textReachable);
        // Return closed the box and the program goes on.
        QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
        QVERIFY(form_->isVisible());
    }

    // A short message makes a box as wide as its caption needs: the
    // caption in the title font, bold as window managers draw it, and room
    // for at least four title-bar buttons as wide as the text is high. A
    // caption too wide for the screen makes it as wide as the screen allows.
    void failureBoxCaptionWidth_data() {
        QTest::addColumn<QString>("caption");
        // clang-format off
        QTest::newRow("the program's title") << "riemann-series";
        QTest::newRow("a title wider than the screen") << QStringLiteral("riemann-series").repeated(40);
        // clang-format on
    }

    void failureBoxCaptionWidth() {
        QFETCH(QString, caption);
        const QString programTitle = QCoreApplication::applicationName();
        QCoreApplication::setApplicationName(caption);
        rs::FailureBox box(QStringLiteral("I/O error 32."), nullptr, 96);
        QCoreApplication::setApplicationName(programTitle);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QCOMPARE(box.windowTitle(), caption);

        QFont titleFont = QFontDatabase::systemFont(QFontDatabase::TitleFont);
        titleFont.setBold(true);
        const QFontMetrics title(titleFont);
        const int captionRoom = title.horizontalAdvance(caption) + 4 * title.height();
        // Without the caption the message alone would make a narrower box.
        QVERIFY(QFontMetrics(box.font()).horizontalAdvance(QStringLiteral("I/O error 32.")) + 32 < captionRoom);
        const QRect available = box.screen()->availableGeometry();
        QVERIFY2(box.frameGeometry().width() <= available.width(), qPrintable(QString::number(box.width())));
        QVERIFY2(box.width() >= std::min(captionRoom, available.width() - 2 * 20),
                 qPrintable(QStringLiteral("%1 < %2").arg(box.width()).arg(captionRoom)));
        box.OkButton()->click();
        QVERIFY(!box.isVisible());
    }

    // The stop icon scales with the density as the form's font does:
    // 32 pixels at 96 dpi, 32 * dpi / 96 rounded otherwise.
    void failureBoxIconScales_data() {
        QTest::addColumn<double>("dpi");
        QTest::addColumn<int>("size");
        // clang-format off
        QTest::newRow("96 dpi") << 96.0 << 32;
        QTest::newRow("120 dpi") << 120.0 << 40;
        QTest::newRow("144 dpi") << 144.0 << 48;
        QTest::newRow("192 dpi") << 192.0 << 64;
        // clang-format on
    }

    void failureBoxIconScales() {
        QFETCH(double, dpi);
        QFETCH(int, size);
        rs::FailureBox box(QStringLiteral("I/O error 32."), nullptr, dpi);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        const QImage icon = box.Icon().toImage();
        QCOMPARE(icon.size(), QSize(size, size));
        // The stop icon itself, scaled: brought back to 32 pixels it matches
        // the style's picture nearly everywhere.
        const QImage back = icon.scaled(32, 32, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QImage stop = StopIconAt(32);
        int differing = 0;
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                const QRgb a = back.pixel(x, y), b = stop.pixel(x, y);
                if (std::abs(qAlpha(a) - qAlpha(b)) > 64 || std::abs(qRed(a) - qRed(b)) > 64) ++differing;
            }
        QVERIFY2(differing < 32 * 32 / 10, qPrintable(QString::number(differing)));
        // The icon is shown at its size in the box.
        const auto* shown = box.findChild<QLabel*>();
        QVERIFY(shown != nullptr);
        QVERIFY(shown->width() >= size && shown->height() >= size);
        box.OkButton()->click();
    }

    // --- Closing ---------------------------------------------------------

    // "The end" takes the path of the title bar's close button: a close
    // request that is granted (the program's end is tested on a real server).
    void theEndRequestsClose() {
        ShowFreshForm();
        CloseCounter closes;
        form_->installEventFilter(&closes);
        const BoxSeen box = AnsweringBoxes([this] { QTest::mouseClick(form_->Button2, Qt::LeftButton); });
        QCOMPARE(box.count, 0);
        QCOMPARE(closes.requests, 1);
        QVERIFY(!form_->isVisible());
    }

    // --- Application title -----------------------------------------------

    void applicationTitle_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        // clang-format off
        QTest::newRow("the program") << "/work/build/bin/riemann-series" << "riemann-series";
        QTest::newRow("copy with two dots") << "/opt/SERIES.V2" << "Series";
        QTest::newRow("three parts") << "/opt/SERIES.V2.EXE" << "Series";
        QTest::newRow("dot in a folder only") << "/a.b/MiXeD" << "Mixed";
        QTest::newRow("first character keeps its case") << "/x/rIEMANN" << "riemann";
        QTest::newRow("name starting with a dot") << "/x/.hidden" << "";
        QTest::newRow("non-ASCII letters") << QStringLiteral("/x/ÄÖÜ.bin") << QStringLiteral("Äöü");
        QTest::newRow("no folder") << "Prog" << "Prog";
        // clang-format on
    }

    void applicationTitle() {
        QFETCH(QString, path);
        QFETCH(QString, title);
        QCOMPARE(rs::ApplicationTitleFromPath(path), title);
    }

    void runningApplicationTitle() {
        QCOMPARE(QCoreApplication::applicationName(), QStringLiteral("window_tests"));
        // No display name of its own, so Qt appends nothing to captions.
        QCOMPARE(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());
    }

    // --- Regional settings -----------------------------------------------

    void parseLocaleConfiguration() {
        const rs::LocaleVariables parsed = rs::ParseLocaleConfiguration(
            "# written by localectl\n"
            "LANG=en_GB.UTF-8\n"
            "\n"
            "  LC_NUMERIC=\"de_DE.UTF-8\"  \n"
            "export LC_TIME='fr_FR.UTF-8'\n"
            "PATH=/bin\n"
            "LC_PAPER\n"
            "=x\n");
        const rs::LocaleVariables expected = {
            {"LANG", "en_GB.UTF-8"}, {"LC_NUMERIC", "de_DE.UTF-8"}, {"LC_TIME", "fr_FR.UTF-8"}};
        QVERIFY(parsed == expected);
    }

    // The user's own file is $XDG_CONFIG_HOME/locale.conf, where the variable
    // holds an absolute path; unset, empty or relative (which the XDG base
    // directory rules call invalid) it is ~/.config/locale.conf. The
    // system's files follow.
    void localeConfigurationSources_data() {
        QTest::addColumn<QByteArray>("configHome");  // null: not set
        QTest::addColumn<QString>("userFile");
        const QString inHome = QDir::homePath() + QStringLiteral("/.config/locale.conf");
        QTest::newRow("not set") << QByteArray() << inHome;
        QTest::newRow("empty") << QByteArray("") << inHome;
        QTest::newRow("absolute") << QByteArray("/srv/settings") << QStringLiteral("/srv/settings/locale.conf");
        QTest::newRow("relative") << QByteArray("settings") << inHome;
        QTest::newRow("relative to the working folder") << QByteArray("./settings") << inHome;
    }
    void localeConfigurationSources() {
        QFETCH(QByteArray, configHome);
        QFETCH(QString, userFile);
        const bool wasSet = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
        const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
        const auto restore = qScopeGuard([&] {
            if (wasSet) {
                qputenv("XDG_CONFIG_HOME", saved);
            } else {
                qunsetenv("XDG_CONFIG_HOME");
            }
        });
        if (configHome.isNull()) {
            qunsetenv("XDG_CONFIG_HOME");
        } else {
            qputenv("XDG_CONFIG_HOME", configHome);
        }
        const QStringList sources = rs::RegionalSettingsWatcher::DefaultSources();
        QCOMPARE(sources,
                 QStringList({userFile, QStringLiteral("/etc/locale.conf"), QStringLiteral("/etc/default/locale")}));
    }

    // The first source that names a locale variable decides. One that does
    // not exist, or exists but names none (empty, comments, other
    // variables), leaves the choice to the next.
    void localeConfigurationPrecedence_data() {
        QTest::addColumn<QByteArray>("first");  // null: no such file
        QTest::addColumn<QByteArray>("numeric");
        QTest::addColumn<char>("separator");
        QTest::newRow("no first file") << QByteArray() << QByteArray("de_DE.UTF-8") << ',';
        QTest::newRow("an empty first file") << QByteArray("") << QByteArray("de_DE.UTF-8") << ',';
        QTest::newRow("a first file without locale variables")
            << QByteArray("# no locale of the user's own\nPATH=/usr/bin\n") << QByteArray("de_DE.UTF-8") << ',';
        QTest::newRow("a first file with a locale variable") << QByteArray("LANG=C.UTF-8\n") << QByteArray() << '.';
    }
    void localeConfigurationPrecedence() {
        QFETCH(QByteArray, first);
        QFETCH(QByteArray, numeric);
        QFETCH(char, separator);
        const std::string localeProblem = testsupport::TestLocaleProblem("de_DE.UTF-8");
        if (!localeProblem.empty()) QFAIL(localeProblem.c_str());
        QTemporaryDir config;
        const QString firstFile = config.filePath(QStringLiteral("user/locale.conf"));
        const QString secondFile = config.filePath(QStringLiteral("locale.conf"));
        const QByteArray savedLang = qgetenv("LANG");
        const auto restore = qScopeGuard([&] {
            qunsetenv("LC_NUMERIC");
            qputenv("LANG", savedLang);
            rs::LoadDecimalSeparator();
        });
        qunsetenv("LC_ALL");
        qunsetenv("LC_NUMERIC");
        qputenv("LANG", "C.UTF-8");
        rs::LoadDecimalSeparator();

        rs::RegionalSettingsWatcher watcher({firstFile, secondFile});
        QSignalSpy applied(&watcher, &rs::RegionalSettingsWatcher::Applied);
        if (!first.isNull()) {
            QVERIFY(QDir().mkpath(QFileInfo(firstFile).absolutePath()));
            WriteFile(firstFile, first);
        }
        WriteFile(secondFile, "LANG=C.UTF-8\nLC_NUMERIC=de_DE.UTF-8\n");
        watcher.Reread();
        QCOMPARE(applied.count(), 1);
        QCOMPARE(qgetenv("LANG"), QByteArray("C.UTF-8"));
        QCOMPARE(qgetenv("LC_NUMERIC"), numeric);
        QCOMPARE(rs::DecimalSeparator(), separator);
    }

    // The watcher follows a change of the user's locale configuration while
    // the program runs: an edit in place, a replacement by renaming, and
    // the removal of the file, each followed by a press of "Calculate !".
    void followsLocaleConfiguration() {
        const std::string localeProblem = testsupport::TestLocaleProblem("de_DE.UTF-8");
        if (!localeProblem.empty()) QFAIL(localeProblem.c_str());
        QTemporaryDir config;
        const QString userFile = config.filePath(QStringLiteral("locale.conf"));
        WriteFile(userFile, "LANG=C.UTF-8\n");
        const QByteArray savedLang = qgetenv("LANG");
        qunsetenv("LC_ALL");
        qunsetenv("LC_NUMERIC");
        qputenv("LANG", "C.UTF-8");
        rs::LoadDecimalSeparator();
        QCOMPARE(rs::DecimalSeparator(), '.');

        rs::RegionalSettingsWatcher watcher({userFile, config.filePath(QStringLiteral("absent/locale.conf"))});
        QSignalSpy applied(&watcher, &rs::RegionalSettingsWatcher::Applied);
        ShowFreshForm();
        const auto press = [this] {
            return AnsweringBoxes([this] { QTest::mouseClick(form_->Button1, Qt::LeftButton); });
        };
        QCOMPARE(press().text, QStringLiteral("'1,618033989' is not a valid floating point value."));

        // Edited in place: the comma of German numbers.
        {
            QFile file(userFile);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Append));
            file.write("LC_NUMERIC=de_DE.UTF-8\n");
        }
        QVERIFY(applied.wait(5000));
        QCOMPARE(rs::DecimalSeparator(), ',');
        QCOMPARE(qgetenv("LC_NUMERIC"), QByteArray("de_DE.UTF-8"));
        QCOMPARE(press().count, 0);
        QVERIFY(QFile::exists(QString::fromLatin1(rs::kSummaryName)));

        // Replaced by renaming, as editors and localectl write it.
        const QString replacement = config.filePath(QStringLiteral("locale.conf.new"));
        WriteFile(replacement, "LANG=C.UTF-8\n");
        QVERIFY(std::rename(qPrintable(replacement), qPrintable(userFile)) == 0);
        QVERIFY(applied.wait(5000));
        QCOMPARE(rs::DecimalSeparator(), '.');
        QVERIFY(qgetenv("LC_NUMERIC").isEmpty());
        QCOMPARE(press().count, 1);

        // Edited again after the rename: still watched.
        WriteFile(userFile, "LC_NUMERIC=de_DE.UTF-8\n");
        QVERIFY(applied.wait(5000));
        QCOMPARE(rs::DecimalSeparator(), ',');

        // Removed: the locale of the start-up environment comes back.
        QVERIFY(QFile::remove(userFile));
        QVERIFY(applied.wait(5000));
        QCOMPARE(qgetenv("LANG"), QByteArray("C.UTF-8"));
        QVERIFY(qgetenv("LC_NUMERIC").isEmpty());
        QCOMPARE(rs::DecimalSeparator(), '.');

        qputenv("LANG", savedLang);
    }

    // Where the system gives no change watch (here: no descriptor left when
    // the watcher is made), the watcher reads the configuration again every
    // second: a file created later and then edited is followed all the same.
    void followsLocaleConfigurationWithoutChangeWatch() {
        QTemporaryDir config;
        const QString userFile = config.filePath(QStringLiteral("locale.conf"));
        const QByteArray savedLang = qgetenv("LANG");
        qunsetenv("LC_ALL");
        qunsetenv("LC_NUMERIC");
        qputenv("LANG", "C.UTF-8");

        rlimit saved{};
        QVERIFY(getrlimit(RLIMIT_NOFILE, &saved) == 0);
        const int lowestFree = dup(0);
        QVERIFY(lowestFree >= 0);
        close(lowestFree);
        rlimit none = saved;
        none.rlim_cur = static_cast<rlim_t>(lowestFree);
        QVERIFY(setrlimit(RLIMIT_NOFILE, &none) == 0);
        const bool watchRefused = rs::os::OpenChangeWatch() == rs::os::kNoChangeWatch;
        auto watcher = std::make_unique<rs::RegionalSettingsWatcher>(QStringList{userFile});
        QVERIFY(setrlimit(RLIMIT_NOFILE, &saved) == 0);
        QVERIFY(watchRefused);
        QSignalSpy applied(watcher.get(), &rs::RegionalSettingsWatcher::Applied);

        WriteFile(userFile, "LANG=C.UTF-8\nLC_NUMERIC=de_DE.UTF-8\n");
        QVERIFY(applied.wait(5000));
        QCOMPARE(qgetenv("LC_NUMERIC"), QByteArray("de_DE.UTF-8"));
        WriteFile(userFile, "LANG=C.UTF-8\n");
        QVERIFY(applied.wait(5000));
        QVERIFY(qgetenv("LC_NUMERIC").isEmpty());

        watcher.reset();
        qputenv("LANG", savedLang);
        rs::LoadDecimalSeparator();
    }
};

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    rs::SetProgramFloatingPointEnvironment();
    rs::Application application(argc, argv);
    // Closing a test's window must not end the test program.
    application.setQuitOnLastWindowClosed(false);
    WindowTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "window_test.moc"
