// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

// The program as people run it: a separate process on a desktop with a
// real window manager or compositor (desktop-session.sh starts one for each
// run of this test), driven with the keyboard and the mouse through that
// desktop, and read back as a screen reader and the window manager see it.
//
// DESKTOP_TEST names the test's row in the table of what each desktop
// promises (DesktopPromises.cpp): the desktop, and whether the program runs
// natively on its compositor or is offered XWayland too, where it is
// expected to choose X11.

#include "AtSpi.h"
#include "DesignedLayout.h"
#include "DesktopPromises.h"
#include "ProgramProcess.h"
#include "XDisplay.h"

#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

#include <functional>
#include <memory>
#include <optional>

using namespace desktops;
using namespace programprocess;

namespace {

const QString programPath = QStringLiteral(WEIGHT_PROGRAM);
const QString caption = QStringLiteral("Кварбел");
// The program's title, from its file name, captions its error boxes.
const QString boxTitle = QStringLiteral("weight");
const QRect designedOuter = designed::Window;
const QRgb skyBlue = designed::SkyBlue;

// Waits until `value` has stayed the same for a while, so that what a
// window manager does in answer to an input has happened before the state
// is checked; gives up after a few seconds.
template <class Value> Value settled(const std::function<Value()> &value)
{
    constexpr int StableMs = 600;
    QElapsedTimer total;
    total.start();
    Value last = value();
    QElapsedTimer stable;
    stable.start();
    while (stable.elapsed() < StableMs && total.elapsed() < 5000) {
        QTest::qWait(50);
        const Value now = value();
        if (!(now == last)) {
            last = now;
            stable.restart();
        }
    }
    return last;
}

// Whether two pixels differ by more than the rounding of a compositor that
// draws a gradient again in other pieces (mutter's background).
bool differs(QRgb one, QRgb other)
{
    constexpr int Rounding = 12;
    return qAbs(qRed(one) - qRed(other)) > Rounding || qAbs(qGreen(one) - qGreen(other)) > Rounding
        || qAbs(qBlue(one) - qBlue(other)) > Rounding;
}

// The bounding box of the on-screen window around the point `inside`: all
// the pixels connected to it that differ from the desktop as it was before
// the program started.
QRect windowAround(const QImage &screen, const QImage &desktop, QPoint inside)
{
    if (!screen.rect().contains(inside))
        return {};
    QImage seen(screen.size(), QImage::Format_Mono);
    seen.fill(0);
    QRect box(inside, inside);
    QList<QPoint> todo{inside};
    seen.setPixel(inside, 1);
    while (!todo.isEmpty()) {
        const QPoint point = todo.takeLast();
        box |= QRect(point, point);
        for (const QPoint step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
            const QPoint next = point + step;
            if (screen.rect().contains(next) && !seen.pixelIndex(next)
                && differs(screen.pixel(next), desktop.pixel(next))) {
                seen.setPixel(next, 1);
                todo.append(next);
            }
        }
    }
    return box;
}

// The client area: the sky-blue rectangle the window fills itself with.
QRect skyBlueArea(const QImage &screen)
{
    QRect area;
    for (int y = 0; y < screen.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(screen.constScanLine(y));
        for (int x = 0; x < screen.width(); ++x) {
            if ((line[x] & 0xffffff) == (skyBlue & 0xffffff))
                area |= QRect(x, y, 1, 1);
        }
    }
    return area;
}

// The middle of the error box's stop icon, the one red on the screen; none
// while it is not there.
std::optional<QPoint> stopIcon(const QImage &screen)
{
    qint64 x = 0;
    qint64 y = 0;
    qint64 count = 0;
    for (int row = 0; row < screen.height(); ++row) {
        const auto *line = reinterpret_cast<const QRgb *>(screen.constScanLine(row));
        for (int column = 0; column < screen.width(); ++column) {
            if (qRed(line[column]) > 200 && qGreen(line[column]) < 60 && qBlue(line[column]) < 60) {
                x += column;
                y += row;
                ++count;
            }
        }
    }
    if (count < 20)
        return std::nullopt;
    return QPoint(int(x / count), int(y / count));
}

QString describe(const QRect &rect)
{
    return QStringLiteral("%1,%2 %3x%4")
        .arg(rect.x())
        .arg(rect.y())
        .arg(rect.width())
        .arg(rect.height());
}

} // namespace

class tst_Desktop : public QObject
{
    Q_OBJECT

private:
    const std::optional<Desktop> row
        = DesktopForTest(qEnvironmentVariable("DESKTOP_TEST"), ThisRelease());
    const Desktop promised = row.value_or(Desktop{});
    const bool onWayland = promised.programOn == ProgramOn::Wayland;
    // A Wayland compositor (started with XWayland) rather than an X11
    // window manager on the Xvfb.
    const bool onCompositor = !qEnvironmentVariableIsEmpty("XWAYLAND_DISPLAY");
    // Where the keys and clicks go in: the Xvfb, which for a compositor
    // shows the compositor's window.
    QByteArray inputDisplay = qgetenv("DISPLAY");
    // Where the program's X11 windows are, when it has any.
    QByteArray programDisplay = onCompositor ? qgetenv("XWAYLAND_DISPLAY") : qgetenv("DISPLAY");
    // Whether the window's place and size are read from the X server (the
    // window manager says its frame) or from the screen.
    const bool frameFromX11 = !onWayland && promised.opening != Opening::CornerClientSized;
    // The screen before the program started.
    QImage desktopBefore;

    std::unique_ptr<QProcess> program;
    std::unique_ptr<atspi::Reader> reader;
    std::optional<atspi::Object> application;

    QProcessEnvironment inputEnvironment() const
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), QString::fromLocal8Bit(inputDisplay));
        return environment;
    }

    void xdotool(const QStringList &arguments)
    {
        run(QStringLiteral("xdotool"), arguments, inputEnvironment());
    }
    void pressKeys(const QStringList &keys) { xdotool(QStringList{"key", "--delay", "40"} + keys); }
    // Paced as a hand clicks: Weston hands a button on to a Wayland client
    // only once the pointer's arrival has reached it.
    void clickAt(QPoint point)
    {
        xdotool({"mousemove", "--sync", QString::number(point.x()), QString::number(point.y()),
            "sleep", "0.2", "mousedown", "1", "sleep", "0.1", "mouseup", "1"});
    }

    std::optional<atspi::Object> mainFrame() const
    {
        return application ? reader->window(*application, QStringLiteral("frame"), caption)
                           : std::nullopt;
    }
    std::optional<atspi::Object> errorBox() const
    {
        if (!application)
            return std::nullopt;
        for (const atspi::Object &window : reader->children(*application)) {
            if (reader->name(window) == boxTitle)
                return window;
        }
        return std::nullopt;
    }
    bool isActive(const std::optional<atspi::Object> &window) const
    {
        return window && reader->isActive(*window);
    }
    QString focusedControl() const
    {
        const std::optional<atspi::Object> frame = mainFrame();
        if (!frame)
            return QStringLiteral("<no window>");
        const std::optional<atspi::Object> focused = reader->focused(*frame);
        return focused ? reader->role(*focused) + u' ' + reader->name(*focused)
                       : QStringLiteral("<nothing>");
    }

    // The program's window on X11, and where it is as the user sees it.
    xcb_window_t x11Window(const QString &title)
    {
        XDisplay display(programDisplay);
        return display.clientWindow(program->processId(), title);
    }
    QImage screen()
    {
        XDisplay display(inputDisplay);
        return display.screenshot();
    }
    // The main window's outer rectangle on the screen.
    QRect outerGeometry()
    {
        if (frameFromX11) {
            XDisplay display(programDisplay);
            return display.outerGeometry(display.clientWindow(program->processId(), caption));
        }
        const QImage shot = screen();
        return windowAround(shot, desktopBefore, skyBlueArea(shot).center());
    }
    QRect clientArea()
    {
        if (frameFromX11) {
            XDisplay display(programDisplay);
            return display.clientGeometry(display.clientWindow(program->processId(), caption));
        }
        return skyBlueArea(screen());
    }

    // A click on the error box, where its stop icon is.
    void clickOnTheBox()
    {
        std::optional<QPoint> icon;
        QVERIFY(QTest::qWaitFor([&] { return (icon = stopIcon(screen())).has_value(); }, 10000));
        clickAt(*icon);
    }

    // The buttons of a title bar: at these distances from its top-right
    // corner.
    QPoint titleBarButton(const QPoint &fromTopRight)
    {
        const QRect outer = outerGeometry();
        return QPoint(outer.right() - fromTopRight.x(), outer.top() + fromTopRight.y());
    }
    // Qt's own, and KWin's Breeze decoration's.
    static constexpr QPoint qtMaximize{38, 15};
    static constexpr QPoint qtClose{17, 15};
    static constexpr QPoint breezeMaximize{49, 18};
    static constexpr QPoint breezeClose{19, 18};

    void closeBoxWithReturn()
    {
        pressKeys({"Return"});
        QTRY_VERIFY_WITH_TIMEOUT(!errorBox(), 10000);
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(row.has_value(),
            "run as desktop.<test> (desktop-session.sh), with DESKTOP_TEST naming a row of the "
            "table of desktops");
        QCOMPARE(qEnvironmentVariable("DESKTOP"), QString::fromUtf8(promised.session));
        reader = std::make_unique<atspi::Reader>();
        QVERIFY2(reader->isConnected(), "no accessibility bus in this session");
        // Once the desktop has drawn itself (mutter fades its background in).
        desktopBefore = settled<QImage>([this] { return screen(); });
    }

    void init()
    {
        // Skipped before a program is started for nothing: under Weston's
        // X11 window manager, a window whose program is killed moments after
        // its activation can stay on the screen for seconds.
        if (!onWayland
            && qstrcmp(QTest::currentTestFunction(), "waylandTiesTheWindowsToTheDesktopEntry") == 0)
            QSKIP("on X11 the window class does this (tst_program)");
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The program chooses its window system itself, as for a user.
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        environment.insert(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"), QStringLiteral("1"));
        if (!frameFromX11) {
            // Windows are found on the screen here: the last run's must
            // have gone (its program has ended; how soon its window goes is
            // the compositor's affair).
            QTRY_VERIFY_WITH_TIMEOUT(skyBlueArea(screen()).isEmpty(), 30000);
        }
        if (onCompositor) {
            if (onWayland) {
                environment.remove(QStringLiteral("DISPLAY"));
                // What the program says to the compositor, to check what
                // Wayland gives no other way to see.
                environment.insert(QStringLiteral("WAYLAND_DEBUG"), QStringLiteral("client"));
                // Under the sanitizers: full stacks for what Qt's Wayland
                // plugin keeps to the end, so the suppressions can name the
                // library (see tests/robustness/lsan.supp).
                if (environment.contains(QStringLiteral("ASAN_OPTIONS"))) {
                    environment.insert(QStringLiteral("ASAN_OPTIONS"),
                        environment.value(QStringLiteral("ASAN_OPTIONS"))
                            + QStringLiteral(":fast_unwind_on_malloc=0"));
                }
            } else
                environment.insert(
                    QStringLiteral("DISPLAY"), qEnvironmentVariable("XWAYLAND_DISPLAY"));
        }
        program = std::make_unique<QProcess>();
        program->setProcessEnvironment(environment);
        program->start(programPath);
        QVERIFY(program->waitForStarted());
        QTRY_VERIFY_WITH_TIMEOUT((application = reader->application(program->processId())), 15000);
        QTRY_VERIFY_WITH_TIMEOUT(mainFrame().has_value(), 15000);
        if (!onWayland)
            QTRY_VERIFY_WITH_TIMEOUT(x11Window(caption) != 0, 15000);
        else
            QTRY_VERIFY_WITH_TIMEOUT(!skyBlueArea(screen()).isEmpty(), 15000);
        QTRY_VERIFY_WITH_TIMEOUT(isActive(mainFrame()), 15000);
    }

    void cleanup()
    {
        application.reset();
        if (program && program->state() != QProcess::NotRunning) {
            program->kill();
            program->waitForFinished();
        }
        program.reset();
    }

    void opensFramedWhereDesigned()
    {
        switch (promised.opening) {
        case Opening::OuterSizeOnly:
            // Wayland lets the compositor place every window; the outer size
            // (with the frame Qt draws itself) is the designed one.
            QTRY_COMPARE(
                settled<QSize>([this] { return outerGeometry().size(); }), designedOuter.size());
            break;
        case Opening::ClientSizeOnly: {
            // The compositor decorates the window and does not say how
            // much its decoration takes: the client has the designed outer
            // size, and the decoration comes around it.
            QTRY_COMPARE(
                settled<QSize>([this] { return clientArea().size(); }), designedOuter.size());
            const QRect outer = outerGeometry();
            QVERIFY2(outer.contains(clientArea()), qPrintable(describe(outer)));
            QCOMPARE(outer.size(), promised.decorated);
            break;
        }
        case Opening::CornerClientSized: {
            // Weston's X11 window manager says nothing of its frame
            // (_NET_FRAME_EXTENTS), or from Weston 14 on reports its shadow
            // with it, so the client keeps the designed outer size; the
            // visible frame's corner is where it was designed to be.
            XDisplay display(programDisplay);
            QCOMPARE(display.hasFrameExtents(x11Window(caption)), promised.saysItsFrame);
            QTRY_COMPARE(clientArea().size(), designedOuter.size());
            QTRY_COMPARE(outerGeometry().topLeft(), designedOuter.topLeft());
            break;
        }
        case Opening::Tiled:
            // The compositor's layout gives the window its size.
            QTRY_VERIFY(clientArea().width() > designedOuter.width() + 200);
            break;
        case Opening::Designed:
            QTRY_COMPARE(settled<QRect>([this] { return outerGeometry(); }), designedOuter);
            break;
        }
    }

    void startsActiveWithOkFocused()
    {
        QTRY_COMPARE(focusedControl(), QStringLiteral("push button OK"));
        if (!onWayland && promised.namesActiveWindow) {
            XDisplay display(programDisplay);
            QCOMPARE(display.activeWindow(), x11Window(caption));
        }
    }

    void errorBoxStaysOverItsOwnerAndKeepsTheKeyboard()
    {
        const QRect owner = outerGeometry();
        pressKeys({"Return"});
        QTRY_VERIFY_WITH_TIMEOUT(isActive(errorBox()), 10000);
        // Once the compositor has acted on every request: Qt 6.4 asks for
        // the owner's activation too, whenever its focus object changes, and
        // the box takes it back.
        QVERIFY(settled<bool>([this] { return isActive(errorBox()) && !isActive(mainFrame()); }));
        QVERIFY(!isActive(mainFrame()));

        if (promised.boxPlace == BoxPlace::CompositorsChoice) {
            // Weston places every top-level window itself, dialogs too, and
            // puts them beside their owner or anywhere, on Wayland and under
            // its X11 window manager alike; the box is still tied to its
            // owner (transient for it), which the keyboard shows below.
        } else if (!onWayland) {
            XDisplay display(programDisplay);
            const QRect box = display.outerGeometry(x11Window(boxTitle));
            QVERIFY2(owner.contains(box.center()),
                qPrintable(QStringLiteral("box %1 is not over its owner").arg(describe(box))));
        } else {
            // Wayland tells no client where a window is: the screen shows it.
            std::optional<QPoint> icon;
            QTRY_VERIFY((icon = stopIcon(screen())).has_value());
            const QString where = QStringLiteral("box's icon at %1,%2, owner at %3")
                                      .arg(icon->x())
                                      .arg(icon->y())
                                      .arg(describe(owner));
            if (promised.boxPlace == BoxPlace::OverOwner)
                QVERIFY2(owner.contains(*icon), qPrintable(where));
            else
                QVERIFY2(icon->y() > owner.bottom(), qPrintable(where));
        }

        // A click on the owner.
        const QRect client = clientArea();
        clickAt(client.topLeft() + QPoint(12, 12));
        if (promised.afterOwnerClick == AfterOwnerClick::OwnerTakesKeyboard) {
            // The owner has the keyboard, and the box takes it only when
            // it is clicked itself.
            QVERIFY(settled<bool>([this] { return isActive(mainFrame()); }));
            QVERIFY(!isActive(errorBox()));
            clickOnTheBox();
            QTRY_VERIFY(isActive(errorBox()));
        } else {
            QVERIFY(settled<bool>([this] { return isActive(errorBox()); }));
            QVERIFY(!isActive(mainFrame()));
            if (!onWayland && promised.namesActiveWindow) {
                XDisplay display(programDisplay);
                QCOMPARE(display.activeWindow(), x11Window(boxTitle));
            }
        }
        // The key after the click reaches the box.
        closeBoxWithReturn();
    }

    void ownerIsActiveWithTheFocusBackAfterTheBox()
    {
        pressKeys({"Return"});
        QTRY_VERIFY_WITH_TIMEOUT(isActive(errorBox()), 10000);
        closeBoxWithReturn();
        QTRY_VERIFY(isActive(mainFrame()));
        QTRY_COMPARE(focusedControl(), QStringLiteral("push button OK"));
        if (!onWayland && promised.namesActiveWindow) {
            XDisplay display(programDisplay);
            QTRY_COMPARE(display.activeWindow(), x11Window(caption));
        }
        // And the keyboard works there: a second press shows the box again.
        pressKeys({"Return"});
        QTRY_VERIFY_WITH_TIMEOUT(isActive(errorBox()), 10000);
        closeBoxWithReturn();
    }

    void waylandTiesTheWindowsToTheDesktopEntry()
    {
        // The app id is how a shell finds the desktop entry and its icon, and
        // the box is the window's child, for compositors that place it so.
        QString said;
        const auto saidSoFar
            = [&] { return said += QString::fromUtf8(program->readAllStandardError()); };
        // (A request for an activation token names the app id too.) The
        // debug lines name an object xdg_toplevel@N, from libwayland 1.23
        // on xdg_toplevel#N.
        const QRegularExpression appId(
            QStringLiteral("xdg_toplevel[@#][0-9]+\\.set_app_id\\(\"%1\"\\)")
                .arg(QRegularExpression::escape(QStringLiteral(DESKTOP_ID))));
        QTRY_VERIFY(saidSoFar().contains(appId));
        pressKeys({"Return"});
        QTRY_VERIFY_WITH_TIMEOUT(isActive(errorBox()), 10000);
        QTRY_VERIFY(saidSoFar().contains(
            QRegularExpression(QStringLiteral("\\.set_parent\\(xdg_toplevel[@#][0-9]"))));
        QCOMPARE(said.count(appId), 2);
        closeBoxWithReturn();
    }

    void verdictByKeyboard()
    {
        pressKeys({"Tab", "8", "0", "Tab", "1", "7", "0", "Tab", "Return"});
        const QString verdict = QStringLiteral("Вам надо похудеть на10кг.");
        // The panel's caption is the text inside the notification.
        const auto verdictShown = [&] {
            const std::optional<atspi::Object> panel
                = reader->find(*mainFrame(), QStringLiteral("notification"), QString());
            const QList<atspi::Object> inside
                = panel ? reader->children(*panel) : QList<atspi::Object>();
            return !inside.isEmpty() && reader->text(inside.first()) == verdict;
        };
        QTRY_VERIFY_WITH_TIMEOUT(verdictShown(), 10000);
        QCOMPARE(focusedControl(), QStringLiteral("push button OK"));
    }

    void maximizedTheControlsStayInPlace()
    {
        const QRect before = clientArea();
        int grownWidth = before.width() + 200;
        switch (promised.controls) {
        case Controls::QtFrameButtons:
            // Qt draws the frame itself there; its maximize button sits left
            // of the close button at the right end of the title bar.
            clickAt(titleBarButton(qtMaximize));
            break;
        case Controls::BreezeButtons:
            clickAt(titleBarButton(breezeMaximize));
            break;
        case Controls::SwayKeys:
            // Tiled, the window is larger than designed already.
            grownWidth = designedOuter.width() + 200;
            break;
        case Controls::WindowManager:
        case Controls::CloseBox: {
            // Asked again, as a user clicks again, where the window manager
            // has not acted on it: Weston's can miss a request that comes
            // while it is still taking a slow new window in.
            XDisplay display(programDisplay);
            const xcb_window_t window = x11Window(caption);
            const auto grown = [&] { return clientArea().width() > before.width() + 200; };
            for (int asked = 0; asked < 10; ++asked) {
                display.requestMaximized(window, true);
                if (QTest::qWaitFor(grown, 1000))
                    break;
            }
            break;
        }
        }
        QTRY_VERIFY_WITH_TIMEOUT(clientArea().width() > grownWidth, 10000);
        // Every control keeps its place near the top-left corner.
        const std::optional<atspi::Object> frame = mainFrame();
        const QPoint origin = reader->extents(*frame).topLeft();
        const struct
        {
            const char *role;
            const char *name;
            QRect designed;
        } controls[] = {
            {"push button", "OK", designed::geometryOf(QStringLiteral("Button1"))},
            {"text", "Введите вес", designed::geometryOf(QStringLiteral("Edit1"))},
            {"text", "Введите рост", designed::geometryOf(QStringLiteral("Edit2"))},
        };
        for (const auto &control : controls) {
            const std::optional<atspi::Object> found = reader->find(
                *frame, QString::fromUtf8(control.role), QString::fromUtf8(control.name));
            QVERIFY2(found, control.name);
            QCOMPARE(reader->extents(*found).translated(-origin), control.designed);
        }
    }

    void closingEndsWithExitCodeZero()
    {
        switch (promised.controls) {
        case Controls::QtFrameButtons:
            clickAt(titleBarButton(qtClose));
            break;
        case Controls::BreezeButtons:
            clickAt(titleBarButton(breezeClose));
            break;
        case Controls::SwayKeys:
            pressKeys({"super+shift+q"});
            break;
        case Controls::CloseBox: {
            // Weston has no key for closing a window: its close box sends
            // this.
            const Ended end = closeAndWaitForEnd(*program, x11Window(caption), programDisplay);
            QVERIFY2(end.ended, qPrintable(end.standardError));
            QCOMPARE(end.code, 0);
            return;
        }
        case Controls::WindowManager:
            pressKeys({"alt+F4"});
            break;
        }
        const Ended end = waitForEnd(*program, 15000);
        QVERIFY2(end.ended, qPrintable(end.standardError));
        QCOMPARE(end.status, QProcess::NormalExit);
        QCOMPARE(end.code, 0);
    }
};

QTEST_GUILESS_MAIN(tst_Desktop)
#include "tst_desktop.moc"
