// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

// The least a Qt Widgets program can do to show this window: the same six
// widgets with the same texts, places, fonts and colours, set up in code with
// nothing in between. The real program's start-up is measured against it.

#include "bench/FirstFrame.h"

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QWidget>

namespace {

QFont pixelFont(int pixels, bool bold)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

} // namespace

int main(int argc, char **argv)
{
    const bench::Options options = bench::TakeOptions(argc, argv);
    QApplication app(argc, argv);

    QWidget window;
    window.setWindowTitle(QStringLiteral("Кварбел"));
    window.setGeometry(251, 151, 386, 287);
    QPalette sky = window.palette();
    sky.setColor(QPalette::Window, QColor(166, 202, 240));
    window.setPalette(sky);
    window.setFont(pixelFont(11, false));

    QFont labelFont = pixelFont(19, true);
    labelFont.setItalic(true);
    labelFont.setUnderline(true);
    QPalette fuchsia;
    fuchsia.setColor(QPalette::WindowText, QColor(255, 0, 255));

    auto *label1 = new QLabel(QStringLiteral("Введите вес"), &window);
    label1->setGeometry(24, 72, 138, 24);
    label1->setFont(labelFont);
    label1->setPalette(fuchsia);
    auto *label2 = new QLabel(QStringLiteral("Введите рост"), &window);
    label2->setGeometry(24, 136, 149, 24);
    label2->setFont(labelFont);
    label2->setPalette(fuchsia);

    auto *button = new QPushButton(QStringLiteral("OK"), &window);
    button->setGeometry(48, 184, 75, 25);
    auto *edit1 = new QLineEdit(&window);
    edit1->setGeometry(176, 72, 121, 21);
    auto *edit2 = new QLineEdit(&window);
    edit2->setGeometry(176, 136, 121, 21);

    auto *panel = new QLabel(&window);
    panel->setGeometry(160, 184, 201, 41);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(3);
    panel->setAlignment(Qt::AlignCenter);
    panel->setFont(pixelFont(11, true));
    QPalette panelColours = QApplication::palette(); // button face, not the sky blue
    panelColours.setColor(QPalette::WindowText, QColor(255, 0, 255));
    panel->setPalette(panelColours);
    panel->setAutoFillBackground(true);

    button->setFocus();

    // The bare update the OK path is compared with: a new text, one repaint.
    bench::WatchFirstFrame(&window, options, panel, [panel](int round) {
        panel->setText(round % 2 ? QStringLiteral("Вам надо поправиться на5кг.")
                                 : QStringLiteral("Вам надо похудеть на10кг."));
    });

    window.show();
    return app.exec();
}
