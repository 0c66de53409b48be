// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

// The activation rule on an X display without a window manager (the test
// display): while an error box is up its owner does not take the focus, and
// takes it again before the box goes, however the box goes.

#include "controls/ErrorBox.h"
#include "desktop/ActivationPolicy.h"

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <memory>

class tst_ActivationPolicy : public QObject
{
    Q_OBJECT

    static bool refusesFocus(const QWidget &window)
    {
        return window.windowHandle()->flags().testFlag(Qt::WindowDoesNotAcceptFocus);
    }

private slots:
    void ownerRefusesTheFocusOnlyWhileTheBoxIsUp_data()
    {
        QTest::addColumn<bool>("destroyedWhileShown");
        QTest::newRow("box hidden") << false;
        QTest::newRow("box destroyed while shown") << true;
    }

    void ownerRefusesTheFocusOnlyWhileTheBoxIsUp()
    {
        QFETCH(bool, destroyedWhileShown);
        QWidget owner;
        owner.show();
        QVERIFY(QTest::qWaitForWindowExposed(&owner));
        QVERIFY(!refusesFocus(owner));

        auto box = std::make_unique<controls::ErrorBox>(
            QStringLiteral("weight"), QStringLiteral("text"), &owner);
        // Twice: a box shown again holds the owner again.
        for (int shown = 0; shown < 2; ++shown) {
            box->show();
            QVERIFY(QTest::qWaitForWindowExposed(box.get()));
            QVERIFY(refusesFocus(owner));
            if (destroyedWhileShown)
                break;
            box->hide();
            QVERIFY(!refusesFocus(owner));
        }
        box.reset();
        QVERIFY(!refusesFocus(owner));
    }

    void withoutAWindowManagerTheProgramGivesTheActivationBack()
    {
        QWidget owner;
        owner.show();
        desktop::activateShownWindow(owner);
        QVERIFY(QTest::qWaitForWindowActive(&owner));
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));

        desktop::reactivateAfterBox(&owner);
        QVERIFY(QTest::qWaitForWindowActive(&owner));
        // Nothing to give back to.
        desktop::reactivateAfterBox(nullptr);
        QVERIFY(QTest::qWaitForWindowActive(&owner));
    }
};

QTEST_MAIN(tst_ActivationPolicy)
#include "tst_activationpolicy.moc"
