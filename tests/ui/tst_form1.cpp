// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#include "BrokenForm.h"
#include "DesignedLayout.h"
#include "ErrorBoxWatcher.h"
#include "ShownFormSuite.h"

#include "controls/CaretBlink.h"
#include "controls/FormLoadError.h"
#include "controls/TApplication.h"
#include "controls/TEdit.h"
#include "desktop/FrameFit.h"
#include "ui/Unit1.h"

#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFontDatabase>
#include <QFontInfo>
#include <QInputMethodEvent>
#include <QMenu>
#include <QMessageBox>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>
#include <new>
#include <utility>

using controls::Application;
using controls::TApplication;

// Drives the weight form through synthetic keys, clicks, pastes and input-method events, then
// compares what Qt reports: texts, geometry, pixels, focus, selection and caret blink time. The
// test functions share the pointers Form1 and Application, and those that need a fresh start close
// and reopen the form through `shown`. A function with a `_data` partner runs once per row of that
// table and fetches its columns by name. An error box is seen through an ErrorBoxWatcher, which
// has to exist before the key or click that raises the box and is read right after it. Where Qt
// answers asynchronously, as with focus and activation, the checks poll with the QTRY_ macros
// instead of comparing once.
Q_DECLARE_METATYPE(Qt::Key)
Q_DECLARE_METATYPE(Qt::KeyboardModifiers)

namespace {

// The verdict is simply the caption of Panel1, so an empty string means that no verdict has been
// announced yet. Tests use this to tell whether the OK handler ran to its end.
QString verdictOf(const TForm1 *form)
{
    return form->Panel1->text();
}

// The smallest rectangle holding every pixel of `colour`, empty if none is.
QRect inkOf(const QImage &image, const QColor &colour)
{
    // Starts as a null rectangle, and uniting a null rectangle with another gives the other, so
    // the first match sets the bounds and later ones stretch them. Matches at (4, 2) and (9, 5)
    // give x 4 to 9 and y 2 to 5, a size of 6x4. Only the exact colour counts: a letter's edge
    // pixel blended with the background is not ink.
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) == colour)
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

// The panel's area inside its outer and inner bevel.
QRect insideTheBevels(const controls::TPanel *panel)
{
    // Two bevels lie one inside the other, each BevelWidth() thick. At the designed width of 3
    // each side loses 6 pixels, so the area is 12 narrower and 12 lower than the panel.
    const int inset = 2 * panel->BevelWidth();
    return panel->rect().adjusted(inset, inset, -inset, -inset);
}

// Something a handler can fail with.
using Failure = void (*)();

// How a field gets the focus.
enum class FocusBy { Tab, ShiftTab, Arrow, Program, Click, RightClick, WindowActivated };

// How a text is pasted into a field.
enum class PasteBy { Keys, ContextMenu, MiddleButton };

// How a field is reached without a key pressed in it or a click.
enum class ReachedBy { TabFromOk, InputMethod };

} // namespace

// Test tables hold their columns by metatype, so each type used as a column needs one. The macro
// specialises a Qt template, which cannot be done inside the unnamed namespace, so these stand
// after its closing brace.
Q_DECLARE_METATYPE(Failure)
Q_DECLARE_METATYPE(FocusBy)
Q_DECLARE_METATYPE(PasteBy)
Q_DECLARE_METATYPE(ReachedBy)

class tst_Form1 : public ShownFormSuite
{
    Q_OBJECT

private:
    // Enters the text as single key events, the way a user does, where setText() would bypass the
    // field's key handling. The field is emptied after it gets the focus and before the first key,
    // so the result does not depend on earlier text, caret or selection.
    void typeInto(QLineEdit *field, const QString &text)
    {
        field->setFocus(Qt::OtherFocusReason);
        field->clear();
        QTest::keyClicks(field, text);
    }

    // Presses OK with the given field texts and returns the box it showed.
    ErrorBoxWatcher::Seen pressOkExpectingBox(const QString &weight, const QString &height)
    {
        // The texts are set directly and not typed, so even very long or odd strings arrive whole
        // and in one step.
        Form1->Edit1->setText(weight);
        Form1->Edit2->setText(height);
        Form1->Button1->setFocus(Qt::OtherFocusReason);
        // The watcher has to be in place before the key is pressed, because the box comes up while
        // the key click is being handled and is looked at as soon as keyClick() returns. Nothing
        // here checks that a box came: callers look at `shown` in the result.
        ErrorBoxWatcher box;
        QTest::keyClick(Form1->Button1, Qt::Key_Space);
        // Returned by value, because the watcher itself ends with this function.
        return box.seen;
    }

private slots:
    void startsEmptyWithOkFocused()
    {
        QVERIFY(Form1->Edit1->text().isEmpty());
        QVERIFY(Form1->Edit2->text().isEmpty());
        QVERIFY(verdictOf(Form1).isEmpty());
        // Activation reaches a new window through the event loop, and until then the application
        // has no focus widget, so this polls instead of comparing once.
        QTRY_COMPARE(QApplication::focusWidget(), Form1->Button1);
        QCOMPARE(Form1->windowTitle(), QStringLiteral("Кварбел"));
        QCOMPARE(QCoreApplication::applicationVersion(), QStringLiteral(PROJECT_VERSION));
        // The icon follows the first frame, in every size the program has.
        QTRY_VERIFY(!QApplication::windowIcon().isNull());
        // Lists are compared element by element, so the order of the sizes counts as well as their
        // values.
        QCOMPARE(QApplication::windowIcon().availableSizes(),
            (QList<QSize>{QSize(32, 32), QSize(64, 64), QSize(128, 128)}));
    }

    void enterAtStartShowsEmptyTextError()
    {
        // Waits for the program itself to put the focus on OK. Setting it here would hide a start
        // with the focus somewhere else.
        QTRY_COMPARE(QApplication::focusWidget(), Form1->Button1);
        ErrorBoxWatcher box;
        QTest::keyClick(Form1->Button1, Qt::Key_Return);
        QVERIFY(box.seen.shown);
        QCOMPARE(box.seen.text, QStringLiteral("'' is not a valid integer value."));
    }

    void layoutMatchesTheDesign_data() { addDesignedGeometryRows(); }

    void layoutMatchesTheDesign()
    {
        QFETCH(QString, name);
        QFETCH(QRect, designed);
        // Each row names a control by its object name. A name that no child carries gives null,
        // which the check below turns into a failure before the pointer is used.
        auto *widget = Form1->findChild<QWidget *>(name);
        QVERIFY(widget);
        QCOMPARE(widget->geometry(), designed);
    }

    void windowOpensAtItsDesignedPlace()
    {
        // No window manager runs under the tests, so the frame is empty and
        // the outer size is the client size; on Windows the outer rectangle
        // is the one Windows reports, with its frame.
        QCOMPARE(Form1->geometry().marginsAdded(desktop::outerFrameMargins(*Form1->windowHandle())),
            designed::Window);
    }

    void labelsSizeThemselvesToTheirCaptions()
    {
        for (QLabel *label :
            {static_cast<QLabel *>(Form1->Label1), static_cast<QLabel *>(Form1->Label2)}) {
            // Only the positions are fixed numbers. The size is compared with the label's own size
            // hint, since it follows the caption and the font and is not a designed value.
            QCOMPARE(label->pos(), label == Form1->Label1 ? QPoint(24, 72) : QPoint(24, 136));
            QCOMPARE(label->size(), label->sizeHint());
            QVERIFY(label->width() >= label->fontMetrics().horizontalAdvance(label->text()));
            // Nothing of the caption reaches into its field.
            QVERIFY(label->geometry().right() < Form1->Edit1->x());
        }
        QCOMPARE(Form1->Label1->text(), QStringLiteral("Введите вес"));
        QCOMPARE(Form1->Label2->text(), QStringLiteral("Введите рост"));
        QCOMPARE(Form1->Button1->text(), QStringLiteral("OK"));
    }

    void coloursAndFontsMatchTheDesign()
    {
        QCOMPARE(Form1->palette().color(QPalette::Window), QColor(designed::SkyBlue));
        const QColor fuchsia(designed::Fuchsia);
        for (QWidget *w :
            {static_cast<QWidget *>(Form1->Label1), static_cast<QWidget *>(Form1->Label2)}) {
            QCOMPARE(w->palette().color(QPalette::WindowText), fuchsia);
            // pixelSize() gives -1 for a font whose size was set in points, so this also holds the
            // form to sizes in pixels, which do not change with the screen's resolution.
            QCOMPARE(w->font().pixelSize(), 19);
            QVERIFY(w->font().bold() && w->font().italic() && w->font().underline());
            QVERIFY(!w->autoFillBackground()); // the sky blue shows behind the text
        }
        // The button and the fields are of different classes, so the casts give the list the
        // single element type it needs.
        for (QWidget *w : {static_cast<QWidget *>(Form1->Button1),
                 static_cast<QWidget *>(Form1->Edit1), static_cast<QWidget *>(Form1->Edit2)}) {
            QCOMPARE(w->font().pixelSize(), 11);
            QVERIFY(!w->font().bold());
        }
        QCOMPARE(Form1->Panel1->BevelOuter(), controls::TPanel::bvSpace);
        QCOMPARE(Form1->Panel1->BevelInner(), controls::TPanel::bvRaised);
        QCOMPARE(Form1->Panel1->BevelWidth(), 3);
        QCOMPARE(Form1->Panel1->palette().color(QPalette::WindowText), fuchsia);
        QCOMPARE(Form1->Panel1->font().pixelSize(), 11);
        QVERIFY(Form1->Panel1->font().bold());
        // The stand-in face is the one actually used, not a fallback.
        QCOMPARE(QFontInfo(Form1->Panel1->font()).family(), QStringLiteral("Liberation Sans"));
    }

    // While a form is built the application's font is the form's; once it
    // is built, or has failed to load, the system's font is back for
    // everything else, and the form's controls keep the form's font.
    void theSystemFontIsBackOnceTheFormIsBuilt_data()
    {
        QTest::addColumn<bool>("loads");
        QTest::newRow("form built") << true;
        QTest::newRow("description fails to load") << false;
    }

    void theSystemFontIsBackOnceTheFormIsBuilt()
    {
        QFETCH(bool, loads);
        // The form that is already open has to go first, so that the font is seen before a form is
        // built, and then again afterwards.
        shown.close();
        const QFont system = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
        QCOMPARE(QApplication::font(), system);

        if (loads) {
            shown.open();
            QVERIFY(QTest::qWaitForWindowActive(Form1));
        } else {
            // This application object lives only in this branch, so it is gone by the font check
            // below. The form's description fails to load, and CreateForm() has to let the
            // exception out to its caller while the application's font still goes back to the
            // system's.
            TApplication application(QCoreApplication::applicationFilePath());
            TBrokenForm *broken = nullptr;
            QVERIFY_THROWS_EXCEPTION(controls::EFormLoadError, application.CreateForm(broken));
        }
        QCOMPARE(QApplication::font(), system);
        // A widget without a parent takes its font from the application when it is made, so this
        // one shows what any window created later would get.
        const QWidget later;
        QCOMPARE(later.font(), system);
        // The rest needs a form, and in the failing row there is none: the first was closed and
        // the second never came to be.
        if (!loads)
            return;

        // The form's font is not the system's, or none of this would show.
        QVERIFY(Form1->font() != system);
        for (QWidget *control : {static_cast<QWidget *>(Form1->Button1),
                 static_cast<QWidget *>(Form1->Edit1), static_cast<QWidget *>(Form1->Edit2)}) {
            QCOMPARE(control->font(), Form1->font());
            QCOMPARE(QFontInfo(control->font()).family(), QStringLiteral("Liberation Sans"));
        }
        // The weight "x" is no number, so OK raises an error box. The box belongs to the form but
        // must still use the system's font, not inherit the form's.
        const ErrorBoxWatcher::Seen seen
            = pressOkExpectingBox(QStringLiteral("x"), QStringLiteral("170"));
        QVERIFY(seen.shown);
        QCOMPARE(seen.font, system);
    }

    void panelIsPaintedWithButtonFaceAndBevels()
    {
        Form1->Panel1->AnnounceCaption("Ваш вес оптимален");
        // grab() renders the panel into a pixmap of its own, so the pixels do not depend on what
        // covers the window on the display.
        const QImage image = Form1->Panel1->grab().toImage();
        const QPalette &colours = Form1->Panel1->palette();
        // The corner pixels are the outer bevel's light and dark edges, the
        // middle away from the text is the button face.
        const auto rgb = [&image](int x, int y) { return image.pixel(x, y); };
        QCOMPARE(rgb(0, 0), colours.color(QPalette::Light).rgb());
        QCOMPARE(rgb(image.width() - 1, image.height() - 1), colours.color(QPalette::Dark).rgb());
        // With bevels 3 pixels wide, columns 0 to 2 are the outer one and 3 to 5 the inner one, so
        // column 7 lies on the face. It is also left of the centred caption, whose ink would spoil
        // the comparison.
        QCOMPARE(rgb(7, image.height() / 2), colours.color(QPalette::Button).rgb());
        // The inner bevel starts three pixels in: a dark bottom edge again,
        // and the face only inside it.
        QCOMPARE(rgb(image.width() / 2, image.height() - 4), colours.color(QPalette::Dark).rgb());
        // Counted from the bottom, rows height - 1 to height - 3 are the outer bevel and height -
        // 4 to height - 6 the inner one. Row height - 7 is therefore the first row of the face,
        // and a change of the bevel width moves all of these numbers.
        QCOMPARE(rgb(image.width() / 2, image.height() - 7), colours.color(QPalette::Button).rgb());
    }

    void everyThreeDigitVerdictFitsInsideTheBevels()
    {
        // Four bevels are crossed from left to right, two on each side: 12 pixels at the designed
        // width of 3. This is the same width that insideTheBevels() leaves.
        const int inner = Form1->Panel1->width() - 4 * Form1->Panel1->BevelWidth();
        const QFontMetrics metrics(Form1->Panel1->font());
        // The captions are tried in a loop and not as table rows, so the caption is handed to
        // QVERIFY2 as the message, or a failure would not tell which one was too wide.
        for (const char *verdict : {"Вам надо поправиться на100кг.", "Вам надо похудеть на999кг.",
                 "Вам надо поправиться на999кг.", "Ваш вес оптимален"}) {
            QVERIFY2(metrics.horizontalAdvance(QString::fromUtf8(verdict)) <= inner, verdict);
        }
    }

    void captionIsCentredInsideTheBevels()
    {
        Form1->Panel1->AnnounceCaption("Ваш вес оптимален");
        const QRect ink = inkOf(Form1->Panel1->grab().toImage(), QColor(designed::Fuchsia));
        const QRect inside = insideTheBevels(Form1->Panel1);
        // QRect's right() and bottom() are the last pixel inside, not one past it, so ink touching
        // an edge gives a gap of 0 on either side. With an inside of 6 to 193 and ink from 50 to
        // 150 the gaps are 44 and 43, a difference of 1, which passes.
        const int left = ink.left() - inside.left(), right = inside.right() - ink.right();
        const int above = ink.top() - inside.top(), below = inside.bottom() - ink.bottom();
        // Centred by the letters' advances and the font's height, the ink
        // itself can be a pixel or two off the middle.
        QVERIFY2(
            qAbs(left - right) <= 2, qPrintable(QStringLiteral("%1 | %2").arg(left).arg(right)));
        QVERIFY2(
            qAbs(above - below) <= 3, qPrintable(QStringLiteral("%1 / %2").arg(above).arg(below)));
    }

    void tooLongCaptionIsCutAtTheBevels_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<Qt::Orientation>("cut");
        // Keeps the designed size of 11 pixels, so the text overflows only sideways. The other row
        // is two letters at 60 pixels, which overflow upwards and downwards instead.
        QTest::newRow("too wide") << QString(200, u'W') << 11 << Qt::Horizontal;
        // A breve above and a descender below reach beyond the font's height.
        QTest::newRow("too tall") << QStringLiteral("Йу") << 60 << Qt::Vertical;
    }

    void tooLongCaptionIsCutAtTheBevels()
    {
        QFETCH(QString, caption);
        QFETCH(int, pixelSize);
        QFETCH(Qt::Orientation, cut);
        // Changes a copy of the panel's font, so family and weight stay as designed and only the
        // size differs.
        QFont font = Form1->Panel1->font();
        font.setPixelSize(pixelSize);
        Form1->Panel1->setFont(font);
        Form1->Panel1->AnnounceCaption(caption.toStdString());
        // If nothing were painted, the ink would be a null rectangle, which contains() rejects, so
        // a caption that vanished fails the next check instead of passing as nicely cut.
        const QRect ink = inkOf(Form1->Panel1->grab().toImage(), QColor(designed::Fuchsia));
        const QRect inside = insideTheBevels(Form1->Panel1);
        // The text reaches the inner edges where it is cut, but never the
        // bevels.
        QVERIFY2(inside.contains(ink),
            qPrintable(QStringLiteral("ink %1,%2 %3x%4")
                           .arg(ink.x())
                           .arg(ink.y())
                           .arg(ink.width())
                           .arg(ink.height())));
        // Staying inside the bevels is not enough, since a text cut too early would do that as
        // well. In the direction of the cut the ink has to come within 2 pixels of both edges:
        // with the inside starting at 6, it must begin at 6, 7 or 8.
        if (cut == Qt::Horizontal)
            QVERIFY(ink.left() <= inside.left() + 2 && ink.right() >= inside.right() - 2);
        else
            QVERIFY(ink.top() <= inside.top() + 2 && ink.bottom() >= inside.bottom() - 2);
    }

    void resizingLeavesEveryControlInPlace_data()
    {
        QTest::addColumn<int>("showCommand");
        // The 0 is no show command that gets passed on; the test takes any value other than
        // ShowMaximized as a plain resize.
        QTest::newRow("resized") << 0;
        QTest::newRow("maximized") << int(TApplication::ShowMaximized);
    }

    void resizingLeavesEveryControlInPlace()
    {
        QFETCH(int, showCommand);
        QList<QRect> before;
        // Only direct children are taken, because what a control holds inside itself is its own
        // affair. Their places are noted before the resize in the same order, so the two lists
        // match by index in the final loop.
        const QList<QWidget *> controls
            = Form1->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        for (QWidget *w : controls)
            before << w->geometry();
        if (showCommand == TApplication::ShowMaximized)
            Form1->showMaximized();
        else
            Form1->resize(900, 700);
        // Without a window manager nothing enlarges a maximized window, but
        // its state changes all the same.
        QTRY_VERIFY(Form1->width() > designed::Window.width() || Form1->isMaximized());
        for (qsizetype i = 0; i < controls.size(); ++i)
            QCOMPARE(controls[i]->geometry(), before[i]);
    }

    // Nothing is left pointing at the form once the application object,
    // which owns it, is gone.
    void theFormPointerGoesWithTheApplication()
    {
        QVERIFY(Form1);
        // Closing has to clear Form1 itself. Other tests rely on that pointer being either null or
        // a live form.
        shown.close();
        QVERIFY2(!Form1, "Form1 still points at the form that is gone");
    }

    void showCommands_data()
    {
        QTest::addColumn<int>("showCommand");
        QTest::addColumn<Qt::WindowStates>("state");
        // Whether the window gets the keyboard: here, with no window manager
        // to give it, only if the program asks for it.
        QTest::addColumn<bool>("active");
        // The numbers go to shown.open() just as they stand here, so the rows pin the values a
        // caller passes from outside. The last row gives a number the others do not use and
        // expects the same as "normal": an unknown command must not leave the window hidden or
        // inactive.
        QTest::newRow("normal") << 1 << Qt::WindowStates(Qt::WindowNoState) << true;
        QTest::newRow("maximized") << 3 << Qt::WindowStates(Qt::WindowMaximized) << true;
        QTest::newRow("minimized") << 7 << Qt::WindowStates(Qt::WindowMinimized) << false;
        QTest::newRow("unknown") << 42 << Qt::WindowStates(Qt::WindowNoState) << true;
    }

    void showCommands()
    {
        QFETCH(int, showCommand);
        QFETCH(Qt::WindowStates, state);
        QFETCH(bool, active);
        // A fresh application, so the form is shown by the command alone.
        shown.close();
        shown.open(showCommand);
        // A window that starts minimized paints nothing until it is
        // restored, so its icon cannot wait for a first frame.
        if (state == Qt::WindowMinimized)
            QVERIFY(!QApplication::windowIcon().isNull());
        // The wait comes first in the condition and so runs in every row. For the minimized window
        // its result does not count, since such a window need not be exposed at all.
        QVERIFY(QTest::qWaitForWindowExposed(Form1) || state == Qt::WindowMinimized);
        QCOMPARE(Form1->windowState(), state);
        if (active)
            QVERIFY(QTest::qWaitForWindowActive(Form1));
        // The panel keeps its designed place in each state, the maximized one included.
        QCOMPARE(Form1->Panel1->geometry(), designed::geometryOf(QStringLiteral("Panel1")));
        // Shown or minimized, the window gets the program's icon.
        QTRY_VERIFY(!Form1->windowHandle()->icon().isNull());
    }

    // Read together, the rows describe two rings. Tab goes OK, weight, height and back to OK,
    // never stopping at the panel. The arrows go OK, weight, height, panel and back to OK, so the
    // panel can hold the focus though Tab passes it by. Inside a field the arrows belong to the
    // caret and do not move the focus, and with Ctrl or Alt held the keys tested here leave it
    // where it was.
    void focusMoves_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<QString>("to");
        const Qt::KeyboardModifiers none = Qt::NoModifier;
        QTest::newRow("tab from OK") << "Button1" << Qt::Key_Tab << none << "Edit1";
        QTest::newRow("tab from weight") << "Edit1" << Qt::Key_Tab << none << "Edit2";
        QTest::newRow("tab skips the panel") << "Edit2" << Qt::Key_Tab << none << "Button1";
        // Qt reports Shift+Tab as a key of its own, Key_Backtab, with the Shift modifier still
        // set, so the rows have to send both.
        QTest::newRow("shift-tab from OK")
            << "Button1" << Qt::Key_Backtab << Qt::KeyboardModifiers(Qt::ShiftModifier) << "Edit2";
        QTest::newRow("shift-tab from weight")
            << "Edit1" << Qt::Key_Backtab << Qt::KeyboardModifiers(Qt::ShiftModifier) << "Button1";
        QTest::newRow("ctrl-tab stays")
            << "Button1" << Qt::Key_Tab << Qt::KeyboardModifiers(Qt::ControlModifier) << "Button1";
        QTest::newRow("alt-tab stays")
            << "Edit1" << Qt::Key_Tab << Qt::KeyboardModifiers(Qt::AltModifier) << "Edit1";
        QTest::newRow("ctrl-tab in field stays")
            << "Edit2" << Qt::Key_Tab << Qt::KeyboardModifiers(Qt::ControlModifier) << "Edit2";
        QTest::newRow("right from OK") << "Button1" << Qt::Key_Right << none << "Edit1";
        QTest::newRow("down from OK") << "Button1" << Qt::Key_Down << none << "Edit1";
        QTest::newRow("left from OK reaches panel")
            << "Button1" << Qt::Key_Left << none << "Panel1";
        QTest::newRow("up from OK reaches panel") << "Button1" << Qt::Key_Up << none << "Panel1";
        QTest::newRow("right from panel wraps to OK")
            << "Panel1" << Qt::Key_Right << none << "Button1";
        QTest::newRow("left from panel") << "Panel1" << Qt::Key_Left << none << "Edit2";
        QTest::newRow("tab from panel") << "Panel1" << Qt::Key_Tab << none << "Button1";
        QTest::newRow("arrows move the caret in a field")
            << "Edit1" << Qt::Key_Right << none << "Edit1";
        QTest::newRow("down in a field") << "Edit2" << Qt::Key_Down << none << "Edit2";
        QTest::newRow("alt-right on OK stays")
            << "Button1" << Qt::Key_Right << Qt::KeyboardModifiers(Qt::AltModifier) << "Button1";
    }

    void focusMoves()
    {
        QFETCH(QString, from);
        QFETCH(Qt::Key, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QString, to);
        auto *start = Form1->findChild<QWidget *>(from);
        start->setFocus(Qt::OtherFocusReason);
        // The key is sent only once the starting control really has the focus; otherwise the move
        // would be judged from the wrong place.
        QTRY_COMPARE(QApplication::focusWidget(), start);
        QTest::keyClick(start, key, modifiers);
        QTRY_COMPARE(QApplication::focusWidget()->objectName(), to);
    }

    void arrowsPassOverFieldsThatCannotTakeTheFocus_data()
    {
        QTest::addColumn<bool>("hidden");
        QTest::newRow("disabled weight field") << false;
        QTest::newRow("hidden weight field") << true;
    }

    void arrowsPassOverFieldsThatCannotTakeTheFocus()
    {
        QFETCH(bool, hidden);
        // Hidden and disabled are two separate reasons for a control to refuse the focus, and the
        // arrow handling has to respect each. With the weight field out, Right from OK must land
        // on the height field and not stop or stay on OK.
        if (hidden)
            Form1->Edit1->hide();
        else
            Form1->Edit1->setEnabled(false);
        Form1->Button1->setFocus(Qt::OtherFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), Form1->Button1);
        QTest::keyClick(Form1->Button1, Qt::Key_Right);
        QTRY_COMPARE(QApplication::focusWidget(), Form1->Edit2);
    }

    void okActivation_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<bool>("activates");
        const Qt::KeyboardModifiers none = Qt::NoModifier;
        QTest::newRow("space on OK") << "Button1" << Qt::Key_Space << none << true;
        QTest::newRow("return on OK") << "Button1" << Qt::Key_Return << none << true;
        // Qt marks keys of the numeric keypad with KeypadModifier. It tells where the key sits and
        // is not a key held down, so Enter there must count as unmodified, while Shift, Ctrl and
        // Alt in the rows below do stop Return from pressing OK.
        QTest::newRow("keypad enter on OK")
            << "Button1" << Qt::Key_Enter << Qt::KeyboardModifiers(Qt::KeypadModifier) << true;
        QTest::newRow("shift-return on OK")
            << "Button1" << Qt::Key_Return << Qt::KeyboardModifiers(Qt::ShiftModifier) << false;
        QTest::newRow("ctrl-return on OK")
            << "Button1" << Qt::Key_Return << Qt::KeyboardModifiers(Qt::ControlModifier) << false;
        QTest::newRow("alt-return on OK")
            << "Button1" << Qt::Key_Return << Qt::KeyboardModifiers(Qt::AltModifier) << false;
        QTest::newRow("escape on OK") << "Button1" << Qt::Key_Escape << none << false;
        QTest::newRow("return in weight") << "Edit1" << Qt::Key_Return << none << false;
        QTest::newRow("return in height") << "Edit2" << Qt::Key_Return << none << false;
        QTest::newRow("keypad enter in height")
            << "Edit2" << Qt::Key_Enter << Qt::KeyboardModifiers(Qt::KeypadModifier) << false;
        QTest::newRow("return on panel") << "Panel1" << Qt::Key_Return << none << false;
        QTest::newRow("escape in field") << "Edit1" << Qt::Key_Escape << none << false;
    }

    void okActivation()
    {
        QFETCH(QString, focus);
        QFETCH(Qt::Key, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(bool, activates);
        // Valid figures, so that an activation leaves a visible trace. The expected verdicts fit a
        // target of height less 100: 170 gives 70, and a weight of 80 is 10 too much.
        Form1->Edit1->setText(QStringLiteral("80"));
        Form1->Edit2->setText(QStringLiteral("170"));
        QSignalSpy clicks(Form1->Button1, &QAbstractButton::clicked);
        auto *target = Form1->findChild<QWidget *>(focus);
        target->setFocus(Qt::OtherFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), target);
        QTest::keyClick(target, key, modifiers);
        // The signal count catches a button pressed twice, which the verdict alone would not show,
        // since a second run gives the same text.
        QCOMPARE(clicks.size(), activates ? 1 : 0);
        QCOMPARE(
            verdictOf(Form1), activates ? QStringLiteral("Вам надо похудеть на10кг.") : QString());
        // Escape and Return must not close the form the way they would close a dialog.
        QVERIFY(Form1->isVisible());
    }

    void heldKeyActivatesOkOnce_data()
    {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<bool>("pressedOnOk");
        QTest::addColumn<int>("activations");
        const Qt::KeyboardModifiers none = Qt::NoModifier;
        QTest::newRow("return held") << Qt::Key_Return << none << true << 1;
        QTest::newRow("keypad enter held")
            << Qt::Key_Enter << Qt::KeyboardModifiers(Qt::KeypadModifier) << true << 1;
        QTest::newRow("space held") << Qt::Key_Space << none << true << 1;
        // Return still held from closing an error box: only its repeats
        // reach OK, and they must not open the box again and again.
        QTest::newRow("return repeats only") << Qt::Key_Return << none << false << 0;
    }

    void heldKeyActivatesOkOnce()
    {
        QFETCH(Qt::Key, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(bool, pressedOnOk);
        QFETCH(int, activations);
        Form1->Edit1->setText(QStringLiteral("80"));
        Form1->Edit2->setText(QStringLiteral("170"));
        QSignalSpy clicks(Form1->Button1, &QAbstractButton::clicked);
        Form1->Button1->setFocus(Qt::OtherFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), Form1->Button1);
        // Builds the events by hand because the repeat flag has to be chosen for each one.
        // sendEvent() delivers to the button directly and returns when it is handled, so the event
        // can live on the stack and the order of the calls is the order the button sees.
        const auto send = [&](QEvent::Type type, bool autoRepeat) {
            QKeyEvent event(type, key, modifiers, QString(), autoRepeat);
            QCoreApplication::sendEvent(Form1->Button1, &event);
        };
        if (pressedOnOk)
            send(QEvent::KeyPress, false);
        // The X server repeats a held key as release and press pairs, each
        // marked as a repeat.
        for (int i = 0; i < 3; ++i) {
            // With the real press before the loop, the button sees one true press, three repeated
            // pairs and one true release, and may click only once in all. Return acts on the press
            // and Space on the release, so repeats of either kind have to be ignored.
            send(QEvent::KeyRelease, true);
            send(QEvent::KeyPress, true);
        }
        // The true release comes in every row. In the "repeats only" row it has no press of its
        // own on OK, and must not count as an activation either.
        send(QEvent::KeyRelease, false);
        QCOMPARE(clicks.size(), activations);
        QCOMPARE(verdictOf(Form1),
            activations ? QStringLiteral("Вам надо похудеть на10кг.") : QString());
    }

    void mouseClickShowsTheVerdictAndKeepsTheFields()
    {
        // Typed and not set, so this follows the user's whole path from the keys to the verdict.
        typeInto(Form1->Edit1, QStringLiteral("80"));
        typeInto(Form1->Edit2, QStringLiteral("170"));
        QTest::mouseClick(Form1->Button1, Qt::LeftButton);
        QCOMPARE(verdictOf(Form1), QStringLiteral("Вам надо похудеть на10кг."));
        QCOMPARE(Form1->Edit1->text(), QStringLiteral("80"));
        QCOMPARE(Form1->Edit2->text(), QStringLiteral("170"));
        // The second click works from the same fields, so the same verdict shows that the first
        // one left nothing behind that changes the result.
        QTest::mouseClick(Form1->Button1, Qt::LeftButton);
        QCOMPARE(verdictOf(Form1), QStringLiteral("Вам надо похудеть на10кг."));
        QCOMPARE(QApplication::focusWidget(), Form1->Button1);
    }

    void badHeightKeepsTheVerdictAndShowsTheError()
    {
        typeInto(Form1->Edit1, QStringLiteral("65"));
        typeInto(Form1->Edit2, QStringLiteral("170"));
        // A valid run first, so there is an old verdict to keep: 170 less 100 is 70, and 65 is 5
        // short of it. The failed run below must neither clear nor replace it.
        QTest::mouseClick(Form1->Button1, Qt::LeftButton);
        QCOMPARE(verdictOf(Form1), QStringLiteral("Вам надо поправиться на5кг."));

        const ErrorBoxWatcher::Seen seen
            = pressOkExpectingBox(QStringLiteral("65"), QStringLiteral("abc"));
        QVERIFY(seen.shown);
        QCOMPARE(seen.text, QStringLiteral("'abc' is not a valid integer value."));
        QCOMPARE(seen.title, Application->Title());
        QCOMPARE(seen.icon, QMessageBox::Critical);
        QCOMPARE(seen.buttonCount, 1);
        QCOMPARE(seen.owner, static_cast<QWidget *>(Form1));
        QCOMPARE(verdictOf(Form1), QStringLiteral("Вам надо поправиться на5кг."));

        // The window takes input again where it left off.
        QTRY_VERIFY(Form1->isActiveWindow());
        QTRY_COMPARE(QApplication::focusWidget(), Form1->Button1);
        // The weight field still holds 65 from the failed attempt, so only the height is put
        // right: 150 less 100 is 50, and 65 is 15 above it.
        Form1->Edit2->setText(QStringLiteral("150"));
        QTest::keyClick(Form1->Button1, Qt::Key_Return);
        QCOMPARE(verdictOf(Form1), QStringLiteral("Вам надо похудеть на15кг."));
    }

    // With both texts unusable only one box is reported, and it names the weight. The first
    // failure ends the handler, so swapping the order in which the fields are read would change
    // what the user sees.
    void bothFieldsBadNamesTheWeight()
    {
        const ErrorBoxWatcher::Seen seen
            = pressOkExpectingBox(QStringLiteral("heavy"), QStringLiteral("tall"));
        QCOMPARE(seen.text, QStringLiteral("'heavy' is not a valid integer value."));
    }

    void anyFailureOfAHandlerIsShownAndTheProgramGoesOn_data()
    {
        QTest::addColumn<Failure>("fail");
        QTest::addColumn<QString>("shown");
        // The cast is needed because a lambda has a type of its own, while the column takes
        // exactly a Failure; without captures it converts to a plain function pointer. An int
        // carries no message, so a fixed text stands in for it.
        QTest::newRow("not an exception class")
            << static_cast<Failure>([] { throw 42; }) << "Unknown exception.";
        QTest::newRow("a bare string")
            << static_cast<Failure>([] { throw "disk full"; }) << "Unknown exception.";
        // Here the text is the exception's own what() with a full stop added. The wording of
        // what() is left to the standard library, so this row is tied to one that answers
        // "std::bad_alloc".
        QTest::newRow("an exception of the library")
            << static_cast<Failure>([] { throw std::bad_alloc(); }) << "std::bad_alloc.";
    }

    void anyFailureOfAHandlerIsShownAndTheProgramGoesOn()
    {
        QFETCH(Failure, fail);
        QFETCH(QString, shown);
        Form1->Edit1->setText(QStringLiteral("80"));
        Form1->Edit2->setText(QStringLiteral("170"));
        // OK fails the first time as the row says, and then works as designed.
        const controls::TNotifyEvent designed = Form1->Button1->OnClick;
        bool failed = false;
        // `designed` is captured by value, because this assignment replaces the handler it was
        // copied from. `failed` is captured by reference, so it has to outlive every press of the
        // button in this test.
        Form1->Button1->OnClick = [&failed, fail, designed](QObject *sender) {
            // exchange() sets the flag before fail() throws; set afterwards, it would never be
            // reached and every press would fail. The first press reads false and throws, the
            // second reads true and goes on to the designed handler.
            if (!std::exchange(failed, true))
                fail();
            designed(sender);
        };
        ErrorBoxWatcher box;
        QTest::keyClick(Form1->Button1, Qt::Key_Space);
        QVERIFY(box.seen.shown);
        QCOMPARE(box.seen.text, shown);
        QCOMPARE(box.seen.icon, QMessageBox::Critical);
        // The throw came before the designed handler was called, so no verdict may have appeared.
        QCOMPARE(verdictOf(Form1), QString());

        QTRY_VERIFY(Form1->isActiveWindow());
        QTest::keyClick(Form1->Button1, Qt::Key_Space);
        QCOMPARE(verdictOf(Form1), QStringLiteral("Вам надо похудеть на10кг."));
    }

    void okBoundToNoHandlerDoesNothing()
    {
        // The fields are still empty, and with the designed handler that raises an error box. No
        // box and no verdict therefore show that no handler ran, and that a button without one can
        // still be pressed.
        Form1->Button1->OnClick = nullptr;
        ErrorBoxWatcher box;
        QTest::keyClick(Form1->Button1, Qt::Key_Space);
        QVERIFY(!box.seen.shown);
        QVERIFY(verdictOf(Form1).isEmpty());
    }

    void focusInAFieldComesBackAfterTheBox()
    {
        // The bad weight raises the box while the height field has the focus, so a program that
        // always went back to OK or to the faulty field would fail the last check.
        Form1->Edit1->setText(QStringLiteral("x"));
        Form1->Edit2->setFocus(Qt::OtherFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), Form1->Edit2);
        ErrorBoxWatcher box;
        // A click that does not take the focus: the handler runs while the
        // height field has it.
        Form1->Button1->click();
        QVERIFY(box.seen.shown);
        QTRY_VERIFY(Form1->isActiveWindow());
        QTRY_COMPARE(QApplication::focusWidget(), Form1->Edit2);
    }

    void markupIsShownAsPlainText_data()
    {
        QTest::addColumn<QString>("typed");
        // Left to itself, a message box guesses whether its text is rich text. These inputs would
        // then be drawn in bold, load an image from disk or lose their entities instead of showing
        // what was typed.
        QTest::newRow("bold") << "<b>x</b>";
        QTest::newRow("image") << "<img src=\"file:///etc/passwd\">";
        QTest::newRow("entity") << "&lt;&amp;";
    }

    void markupIsShownAsPlainText()
    {
        QFETCH(QString, typed);
        const ErrorBoxWatcher::Seen seen = pressOkExpectingBox(typed, QStringLiteral("170"));
        QCOMPARE(seen.format, Qt::PlainText);
        QCOMPARE(seen.text, QStringLiteral("'%1' is not a valid integer value.").arg(typed));
    }

    void hugeTextGivesABoxThatFitsTheScreen()
    {
        // A message with 100000 digits would make a box far larger than the screen if it were laid
        // out in full. Only the end of the text is compared, so how its beginning is shown is left
        // open, but the part saying what is wrong must remain.
        const QString typed(100000, u'9');
        const ErrorBoxWatcher::Seen seen = pressOkExpectingBox(typed, QStringLiteral("170"));
        QVERIFY(seen.shown);
        QVERIFY(seen.fitsOnScreen);
        QVERIFY(seen.okVisible);
        QVERIFY(seen.text.endsWith(QStringLiteral("999' is not a valid integer value.")));
        QCOMPARE(Form1->Edit1->text().size(), 100000); // the field keeps every character
    }

    void fieldsTakeTextFarBeyondQtsLimit()
    {
        QCOMPARE(Form1->Edit1->maxLength(), controls::TEdit::LongestText);
        // A QLineEdit holds 32767 characters unless told otherwise, so 40000 would be cut by an
        // unchanged field. insert() is used because it obeys the length limit as typing does.
        const QString longText(40000, u'1');
        Form1->Edit1->setFocus(Qt::OtherFocusReason);
        Form1->Edit1->insert(longText);
        QCOMPARE(Form1->Edit1->text(), longText);
    }

    void aPasteLongerThanTheLimitIsCutThere_data()
    {
        QTest::addColumn<PasteBy>("by");
        QTest::newRow("keys") << PasteBy::Keys;
        QTest::newRow("context menu") << PasteBy::ContextMenu;
        // X11's selection, which Windows does not have.
        if (QGuiApplication::clipboard()->supportsSelection())
            QTest::newRow("middle button") << PasteBy::MiddleButton;
    }

    // Every way to paste takes what fits and leaves out the rest, at once.
    void aPasteLongerThanTheLimitIsCutThere()
    {
        QFETCH(PasteBy, by);
        QLineEdit *field = Form1->Edit1;
        field->setFocus(Qt::OtherFocusReason);
        field->setText(QStringLiteral("12"));
        // LongestText sevens followed by "89". The field already holds "12", so there is room for
        // LongestText - 2 characters: that many sevens go in, while two sevens and the "89" are
        // left out. The different ending shows that it is the end of the paste that is dropped.
        const QString pasted = QString(controls::TEdit::LongestText, u'7') + QStringLiteral("89");
        const QClipboard::Mode mode
            = by == PasteBy::MiddleButton ? QClipboard::Selection : QClipboard::Clipboard;
        QGuiApplication::clipboard()->setText(pasted, mode);
        if (by == PasteBy::Keys) {
            QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        } else if (by == PasteBy::MiddleButton) {
            // Qt pastes the selection where the middle button is clicked. The click lands in the
            // middle of the field, beyond the two characters in it, so the text goes in after "12"
            // as with the other two ways.
            QTest::mouseClick(field, Qt::MiddleButton);
        } else {
            const QPoint at = field->rect().center();
            QContextMenuEvent menuRequest(QContextMenuEvent::Mouse, at, field->mapToGlobal(at));
            QCoreApplication::sendEvent(field, &menuRequest);
            QMenu *menu = nullptr;
            // The menu opens as a popup of its own, so this polls until the active popup is a
            // QMenu. The inner parentheses mark the assignment as intended; the pointer stays set
            // for the search below.
            QTRY_VERIFY((menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())));
            QAction *paste = nullptr;
            for (QAction *action : menu->actions()) {
                // Only the start is compared, since the menu text can carry the shortcut after the
                // name.
                if (action->text().startsWith(QLatin1String("&Paste")))
                    paste = action;
            }
            QVERIFY(paste);
            paste->trigger();
            // Triggering the action from code does not close the menu as a click on it would, and
            // an open popup would take the input meant for what follows.
            menu->close();
        }
        QCOMPARE(field->text().size(), controls::TEdit::LongestText);
        QCOMPARE(
            field->text(), QStringLiteral("12") + pasted.left(controls::TEdit::LongestText - 2));
        // Clears the same clipboard that was filled, so the long text is not left for a later
        // test.
        QGuiApplication::clipboard()->clear(mode);
    }

    // What is selected is replaced, so its room counts too.
    void aPasteOverASelectionHasTheSelectionsRoom()
    {
        QLineEdit *field = Form1->Edit1;
        field->setFocus(Qt::OtherFocusReason);
        field->setText(QStringLiteral("12"));
        // Selects the "2", so only the "1" stays and LongestText - 1 characters fit. Counting the
        // room before the selection is removed would let in one too few.
        field->setSelection(1, 1);
        const QString pasted = QString(controls::TEdit::LongestText, u'7') + QStringLiteral("89");
        QGuiApplication::clipboard()->setText(pasted);
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(
            field->text(), QStringLiteral("1") + pasted.left(controls::TEdit::LongestText - 1));
        QGuiApplication::clipboard()->clear();
    }

    void caretBlinksAgainWhenAFieldIsReached_data()
    {
        QTest::addColumn<ReachedBy>("by");
        QTest::newRow("tab from OK") << ReachedBy::TabFromOk;
        QTest::newRow("input method") << ReachedBy::InputMethod;
    }

    // Neither a key pressed in the field nor a click: the focus coming from
    // OK, or text an input method composed.
    void caretBlinksAgainWhenAFieldIsReached()
    {
        QFETCH(ReachedBy, by);
        QStyleHints *hints = QGuiApplication::styleHints();
        Form1->Edit1->setFocus(Qt::OtherFocusReason);
        // A key in the field makes sure the caret is blinking, so the time read next is the normal
        // one to compare with at the end.
        QTest::keyClick(Form1->Edit1, Qt::Key_1);
        const int blinking = hints->cursorFlashTime();
        QVERIFY(blinking > 0);
        // For the Tab row the focus has to leave the field before the blinking is stopped;
        // otherwise there would be no arrival in the field to start it again.
        if (by == ReachedBy::TabFromOk) {
            Form1->Button1->setFocus(Qt::OtherFocusReason);
            QTRY_COMPARE(QApplication::focusWidget(), Form1->Button1);
        }
        // As the caret is once left alone long enough.
        hints->setCursorFlashTime(0);
        if (by == ReachedBy::TabFromOk) {
            QTest::keyClick(Form1->Button1, Qt::Key_Tab);
            QTRY_COMPARE(QApplication::focusWidget(), Form1->Edit1);
        } else {
            // A commit string puts text into the field without any key event, so a caret that
            // listened only to keys would stay still. The "2" lands behind the "1" typed earlier.
            QInputMethodEvent composed;
            composed.setCommitString(QStringLiteral("2"));
            QCoreApplication::sendEvent(Form1->Edit1, &composed);
            QCOMPARE(Form1->Edit1->text(), QStringLiteral("12"));
        }
        QCOMPARE(hints->cursorFlashTime(), blinking);
    }

    void caretStopsBlinkingWhenLeftAlone()
    {
        // Five seconds in the program; a tenth of a second here.
        QCOMPARE(controls::CaretBlinkTime(), 5000);
        controls::SetCaretBlinkTime(100);
        // A failing check returns from the function at once, so the normal time is put back by a
        // guard and not by a last line that might be skipped. Without it later tests would run
        // with a caret that stops after 100 milliseconds.
        const auto restore
            = qScopeGuard([] { controls::SetCaretBlinkTime(controls::CaretBlinkMilliseconds); });
        QStyleHints *hints = QGuiApplication::styleHints();
        Form1->Edit1->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(Form1->Edit1, Qt::Key_1);
        const int blinking = hints->cursorFlashTime();
        QVERIFY(blinking > 0);
        // A flash time of 0 is how Qt says that the caret does not blink. The limit of 2 seconds
        // is far above the 100 milliseconds set, which leaves room for a slow machine.
        QTRY_COMPARE_WITH_TIMEOUT(hints->cursorFlashTime(), 0, 2000);
        // Any key, click or focus in a field makes it blink again.
        QTest::keyClick(Form1->Edit1, Qt::Key_2);
        // Compared at once and not by polling: the blinking has to be back by the time the key is
        // handled, and after another 100 milliseconds it would have stopped again.
        QCOMPARE(hints->cursorFlashTime(), blinking);
        QTest::mouseClick(Form1->Edit2, Qt::LeftButton);
        QCOMPARE(hints->cursorFlashTime(), blinking);
    }

    void fieldsSelectAllWhenFocusedAnew_data()
    {
        QTest::addColumn<FocusBy>("by");
        QTest::addColumn<bool>("selectsAll");
        QTest::addColumn<int>("caret");
        // The caret column goes with the selection: selecting all of "12345" leaves the caret at
        // its end, 5. The click lands before the first digit and gives 0, and where the focus
        // merely returns the caret stays at the 2 set by the test.
        QTest::newRow("tab from OK") << FocusBy::Tab << true << 5;
        QTest::newRow("shift-tab from height") << FocusBy::ShiftTab << true << 5;
        QTest::newRow("arrow from OK") << FocusBy::Arrow << true << 5;
        QTest::newRow("given by the program") << FocusBy::Program << true << 5;
        QTest::newRow("click places the caret") << FocusBy::Click << false << 0;
        // The focus only comes back to the field: the caret stays put.
        QTest::newRow("right-click, menu closed") << FocusBy::RightClick << false << 2;
        QTest::newRow("window activated again") << FocusBy::WindowActivated << false << 2;
    }

    void fieldsSelectAllWhenFocusedAnew()
    {
        QFETCH(FocusBy, by);
        QFETCH(bool, selectsAll);
        QFETCH(int, caret);
        QLineEdit *field = Form1->Edit1;
        field->setText(QStringLiteral("12345"));
        // Where the focus begins depends on the way it will arrive: from the height field for
        // Shift+Tab, from the field itself when only the window changes, and from OK otherwise.
        QWidget *start = Form1->Button1;
        if (by == FocusBy::ShiftTab)
            start = Form1->Edit2;
        else if (by == FocusBy::WindowActivated)
            start = field;
        start->setFocus(Qt::OtherFocusReason);
        QTRY_COMPARE(QApplication::focusWidget(), start);
        // Comes after the focus is settled, because focusing the field can itself select
        // everything and move the caret. Position 2 is neither end of the text, so a caret that
        // was moved cannot be mistaken for one left alone.
        field->setCursorPosition(2);
        switch (by) {
        case FocusBy::Tab:
            QTest::keyClick(Form1->Button1, Qt::Key_Tab);
            break;
        case FocusBy::ShiftTab:
            QTest::keyClick(Form1->Edit2, Qt::Key_Backtab, Qt::ShiftModifier);
            break;
        case FocusBy::Arrow:
            QTest::keyClick(Form1->Button1, Qt::Key_Right);
            break;
        case FocusBy::Program:
            field->setFocus(Qt::OtherFocusReason);
            break;
        case FocusBy::Click:
            QTest::mouseClick(field, Qt::LeftButton, {}, QPoint(5, 10));
            break;
        // The braces are needed because the locals declared here may not be jumped over by the
        // case label that follows.
        case FocusBy::RightClick: {
            // A right click as it comes from the X server: the press, a request
            // for the field's menu, the release.
            const QPoint at(5, 10);
            QTest::mousePress(field, Qt::RightButton, {}, at);
            QContextMenuEvent menuRequest(QContextMenuEvent::Mouse, at, field->mapToGlobal(at));
            QCoreApplication::sendEvent(field, &menuRequest);
            QTest::mouseRelease(field, Qt::RightButton, {}, at);
            QTRY_VERIFY(QApplication::activePopupWidget());
            // Escape goes to the menu and not to the field, since an open popup takes the
            // keyboard. The field is judged only after the menu has gone and the focus is back.
            QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
            QTRY_VERIFY(!QApplication::activePopupWidget());
            break;
        }
        case FocusBy::WindowActivated: {
            // A second window takes the activation away, and the form then asks for it back. It
            // lives until the end of this block, so the form is active again before the other
            // window disappears.
            QWidget other;
            other.show();
            other.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&other));
            Form1->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(Form1));
            break;
        }
        }
        QTRY_COMPARE(QApplication::focusWidget(), field);
        // While assistive technology listens, as here, the selection comes
        // once the focus has been reported, from the field's queue.
        QCoreApplication::sendPostedEvents(field, QEvent::MetaCall);
        // Without a selection selectedText() is empty, so one comparison covers both kinds of row:
        // the whole text or nothing.
        QCOMPARE(field->selectedText(), selectsAll ? field->text() : QString());
        QCOMPARE(field->cursorPosition(), caret);
    }

    void closingTheMainFormEndsTheLoop_data()
    {
        QTest::addColumn<bool>("beforeTheLoop");
        QTest::newRow("while the loop runs") << false;
        QTest::newRow("before the loop starts") << true;
    }

    void closingTheMainFormEndsTheLoop()
    {
        // Run() must return in both orders. Closed beforehand, the form cannot end a loop that has
        // not started, so Run() has to notice that itself; in the other row the zero timer fires
        // only once the loop is running.
        QFETCH(bool, beforeTheLoop);
        if (beforeTheLoop)
            Form1->close();
        else
            QTimer::singleShot(0, Form1, [] { Form1->close(); });
        QTimer watchdog;
        watchdog.setSingleShot(true);
        bool timedOut = false;
        // If closing the form does not end the loop, this does so after ten seconds and records
        // it, turning a test that would hang into one that fails.
        connect(&watchdog, &QTimer::timeout, [&timedOut] {
            timedOut = true;
            QCoreApplication::quit();
        });
        watchdog.start(10000);
        // Blocks until the loop ends. It is given ShowNormal, yet the form closed beforehand must
        // still be hidden afterwards, which the last check holds for both rows.
        Application->Run(TApplication::ShowNormal);
        QVERIFY(!timedOut);
        QVERIFY(!Form1->isVisible());
    }
};

// Makes the QApplication and runs the slots of the class. The class with Q_OBJECT is defined in
// this source file and not in a header, so the code moc generates for it has to be included here,
// after the class.
QTEST_MAIN(tst_Form1)
#include "tst_form1.moc"
