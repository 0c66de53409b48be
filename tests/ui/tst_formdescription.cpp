// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

// Forms whose descriptions ask for what the form cannot give: creating one
// fails with EFormLoadError, and nothing of the half-made form is kept.

#include "BrokenForm.h"
#include "NotAButtonForm.h"

#include "controls/FormLoadError.h"
#include "controls/TApplication.h"

#include <QTest>

namespace {

struct LoadOutcome
{
    bool failed = false;
    QString message;
    bool referenceCleared = false;
};

// Creates a Form the way the program does; only a load error is caught.
template <class Form> LoadOutcome createForm(controls::TApplication &application)
{
    LoadOutcome outcome;
    Form *reference = nullptr;
    try {
        application.CreateForm(reference);
    } catch (const controls::EFormLoadError &error) {
        outcome.failed = true;
        outcome.message = QString::fromUtf8(error.what());
    }
    outcome.referenceCleared = reference == nullptr;
    return outcome;
}

using FormCreator = LoadOutcome (*)(controls::TApplication &);

} // namespace

Q_DECLARE_METATYPE(FormCreator)

class tst_FormDescription : public QObject
{
    Q_OBJECT

private slots:
    void brokenDescriptionFailsToLoad_data()
    {
        QTest::addColumn<FormCreator>("create");
        QTest::addColumn<QString>("message");
        QTest::newRow("handler not published")
            << &createForm<TBrokenForm> << "Event handler 'NoSuchHandler' not found";
        QTest::newRow("click given to a field")
            << &createForm<TNotAButtonForm> << "Edit1 has no OnClick event";
    }

    void brokenDescriptionFailsToLoad()
    {
        QFETCH(FormCreator, create);
        QFETCH(QString, message);
        controls::TApplication application(QCoreApplication::applicationFilePath());
        const LoadOutcome outcome = create(application);
        QVERIFY(outcome.failed);
        QCOMPARE(outcome.message, message);
        QVERIFY(outcome.referenceCleared);
        QCOMPARE(application.MainForm(), nullptr);
    }
};

QTEST_MAIN(tst_FormDescription)
#include "tst_formdescription.moc"
