// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

// The window at a device pixel ratio of 2 (run with QT_SCALE_FACTOR=2): twice
// the size on the screen, every control in proportion, and text, bevels and
// icon drawn at the screen's resolution rather than stretched.

#include "DesignedLayout.h"
#include "ShownForm.h"
#include "XDisplay.h"

#include "controls/TApplication.h"
#include "ui/Unit1.h"

#include <QTest>

#include <memory>

namespace {

// The size of a window as the X server has it, in device pixels.
QSize nativeSize(const QWidget *window)
{
    return XDisplay({}).clientGeometry(xcb_window_t(window->winId())).size();
}

bool isFuchsia(QRgb pixel)
{
    return qRed(pixel) > 200 && qGreen(pixel) < 80 && qBlue(pixel) > 200;
}

} // namespace

class tst_HiDpi : public QObject
{
    Q_OBJECT

private:
    ShownForm shown;

private slots:
    void initTestCase()
    {
        QCOMPARE(qgetenv("QT_SCALE_FACTOR"), QByteArray("2"));
        shown.open();
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
        QCOMPARE(Form1->devicePixelRatioF(), 2.0);
    }

    void cleanupTestCase()
    {
        shown.close();
        QVERIFY(ShownForm::noWindowsLeft());
    }

    void windowIsTwiceTheSizeOnTheScreen()
    {
        QCOMPARE(Form1->size(), designed::Window.size());
        QTRY_COMPARE(nativeSize(Form1), designed::Window.size() * 2);
    }

    void controlsKeepTheirProportions_data() { addDesignedGeometryRows(); }

    void controlsKeepTheirProportions()
    {
        QFETCH(QString, name);
        QFETCH(QRect, designed);
        auto *control = Form1->findChild<QWidget *>(name);
        QCOMPARE(control->geometry(), designed);
        // What it paints covers twice the pixels both ways.
        const QImage image = control->grab().toImage();
        QCOMPARE(image.size(), designed.size() * 2);
        QCOMPARE(image.devicePixelRatio(), 2.0);
    }

    void textIsDrawnAtDeviceResolution()
    {
        Form1->Panel1->AnnounceCaption("Вам надо похудеть на10кг.");
        const QImage image = Form1->Panel1->grab().toImage();
        // A bitmap stretched twice would repeat every pixel in 2 x 2 blocks.
        // Text drawn for the device has edges that fall inside such blocks.
        int textBlocks = 0, splitBlocks = 0;
        for (int y = 0; y + 1 < image.height(); y += 2) {
            for (int x = 0; x + 1 < image.width(); x += 2) {
                const QRgb a = image.pixel(x, y), b = image.pixel(x + 1, y),
                           c = image.pixel(x, y + 1), d = image.pixel(x + 1, y + 1);
                if (!(isFuchsia(a) || isFuchsia(b) || isFuchsia(c) || isFuchsia(d)))
                    continue;
                ++textBlocks;
                if (a != b || a != c || a != d)
                    ++splitBlocks;
            }
        }
        QVERIFY(textBlocks > 50);
        QVERIFY2(splitBlocks * 4 > textBlocks,
            qPrintable(QStringLiteral("%1 of %2").arg(splitBlocks).arg(textBlocks)));
    }

    void bevelsAreSixDevicePixelsEach()
    {
        const QImage image = Form1->Panel1->grab().toImage();
        const QPalette &colours = Form1->Panel1->palette();
        const int middle = image.width() / 2;
        // From the bottom edge up: 6 device pixels of the outer bevel's dark
        // edge, 6 of the inner one's, then the face.
        for (int y = image.height() - 12; y < image.height(); ++y)
            QCOMPARE(image.pixel(middle, y), colours.color(QPalette::Dark).rgb());
        QCOMPARE(image.pixel(middle, image.height() - 13), colours.color(QPalette::Button).rgb());
    }

    void iconHasASharpRenderingForTheScreen()
    {
        QTRY_VERIFY(!QApplication::windowIcon().isNull());
        const QIcon icon = QApplication::windowIcon();
        const QPixmap pixmap = icon.pixmap(QSize(32, 32), 2.0);
        QCOMPARE(pixmap.deviceIndependentSize().toSize(), QSize(32, 32));
        QCOMPARE(pixmap.size(), QSize(64, 64));
        // It is the 64-pixel picture itself, not the 32-pixel one enlarged.
        QImage drawn = pixmap.toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        drawn.setDevicePixelRatio(1.0);
        const QImage large = QImage(QStringLiteral(":/MAINICON-64"))
                                 .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QCOMPARE(drawn.size(), large.size());
        int differing = 0;
        for (int y = 0; y < large.height(); ++y)
            for (int x = 0; x < large.width(); ++x)
                differing += drawn.pixel(x, y) != large.pixel(x, y);
        QCOMPARE(differing, 0);
    }
};

QTEST_MAIN(tst_HiDpi)
#include "tst_hidpi.moc"
