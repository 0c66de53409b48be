// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

// The program as a blind user meets it: Orca, the screen reader Debian
// ships, in a desktop of its own (desktop-session.sh, then orca-session.sh
// for speech and Orca's settings), the program started as people start it
// (without QT_LINUX_ACCESSIBILITY_ALWAYS_ON) and driven with keys, and what
// Orca said read from its debug log, utterance by utterance.

#include "AtSpi.h"
#include "ProgramProcess.h"
#include "XDisplay.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTime>

#include <memory>
#include <optional>

using namespace programprocess;

namespace {

const QString programPath = QStringLiteral(WEIGHT_PROGRAM);
const QString orcaLauncher = QStringLiteral(ORCA_LAUNCHER);
const QString caption = QStringLiteral("Кварбел");
// Orca's first words once it runs.
const QString orcaIsOn = QStringLiteral("Screen reader on.");
// What Orca 43 (Debian 12) says; useWordsOfOrca() puts in those of a later
// Orca where they differ.
QString startSpoken = caption + QStringLiteral(" frame.");
QString okFocused = QStringLiteral("OK push button.");
const QString weightFocused = QStringLiteral("Введите вес text.");
const QString heightFocused = QStringLiteral("Введите рост text.");
// The panel's description, for as long as it has no verdict to be named by,
// and what Orca says of the panel then.
const QString panelDescription = QStringLiteral("Оценка веса");
QString panelDescribed = panelDescription + u'.';
// What Orca puts on the braille line for the panel with a verdict in it:
// the verdict (Orca 43), or the verdict and then the panel's description
// (Orca 48).
QString brailledVerdict(const QString &verdict);
bool orcaReadsPanelByDescription = false;
// What Orca says for its last notification: the verdict (Orca 43), or what
// it brailled and how long ago it was (Orca 48, "... 2 seconds ago").
QRegularExpression repeatedVerdict(const QString &verdict);
bool orcaSaysWhenNotified = false;
// Orca 48 handles the caret moves of typing after the focus events that
// follow them; one still waiting when Shift+Tab has brought the focus back
// gives it the field's focus as a caret move, and it says only the value (1
// run in 3 here).
bool orcaKeepsFieldOnShiftTab = true;
// Orca 48 shows the focused object on braille without what it lies in (its
// settings no longer define enableBrailleContext, which its braille
// generator reads), and an alert by the label and name it also speaks: the
// error box's message, on Orca 43's line through the row of buttons around
// OK, is not on its line.
bool orcaBraillesBoxMessage = true;
const char *const fieldLostOnShiftTab
    = "Orca 48 now and then takes a filled field's focus on Shift+Tab from a caret move of "
      "the typing before, and says only its value";
// How Orca's debug log shows it taking up the caret of a field moving to an
// offset (%1), and being done with it.
QString caretMovedEvent = QStringLiteral(R"(OBJECT EVENT: object:text-caret-moved \(%1, )");
QString caretMoveDone = QStringLiteral(R"(^\^{5} PROCESS OBJECT EVENT object:text-caret-moved)");

// Whether the session names a locale (the C and POSIX locales are none).
bool hasLocale()
{
    for (const char *name : {"LC_ALL", "LANG"}) {
        const QString value = qEnvironmentVariable(name);
        if (!value.isEmpty())
            return !value.startsWith(QLatin1String("C")) && value != QLatin1String("POSIX");
    }
    return false;
}

// The major version of the Orca that Debian installed, 0 if it cannot be
// told.
int orcaVersion()
{
    QProcess launcher;
    launcher.start(orcaLauncher, {"--version"});
    if (!launcher.waitForFinished(30000))
        return 0;
    return QString::fromUtf8(launcher.readAllStandardOutput()).section(u'.', 0, 0).toInt();
}

// Whether each case gets an Orca of its own. Orca 48 keeps the objects it
// found gone by the address of their stand-in for a minute, and takes a new
// object that comes to lie at such an address for gone too: in a program
// started moments after another ended, a field that gets the focus is then
// not read at all. Orca 43 keeps no such list.
bool orcaPerCase = false;

// Orca 48 (Debian 13) says "button" for a push button, no full stop after
// the window's name, and the panel's role before its description; its log
// has other words for the events it takes up.
QString brailledVerdict(const QString &verdict)
{
    return orcaReadsPanelByDescription ? verdict + u' ' + panelDescription : verdict;
}

// A pattern that matches `text` and nothing more.
QRegularExpression wholeText(const QString &text)
{
    return QRegularExpression(u'^' + QRegularExpression::escape(text) + u'$');
}

QRegularExpression repeatedVerdict(const QString &verdict)
{
    if (!orcaSaysWhenNotified)
        return wholeText(brailledVerdict(verdict));
    return QRegularExpression(u'^' + QRegularExpression::escape(brailledVerdict(verdict))
        + QStringLiteral(R"( \d+ seconds? ago$)"));
}

void useWordsOfOrca(int version)
{
    if (version >= 48) {
        orcaPerCase = true;
        startSpoken = caption + QStringLiteral(" frame");
        okFocused = QStringLiteral("OK button.");
        panelDescribed = QStringLiteral("notification ") + panelDescription + u'.';
        orcaReadsPanelByDescription = true;
        orcaSaysWhenNotified = true;
        orcaKeepsFieldOnShiftTab = false;
        orcaBraillesBoxMessage = false;
        caretMovedEvent = QStringLiteral(R"(Dequeued object:text-caret-moved for .*\) \(%1, )");
        caretMoveDone = QStringLiteral(
            R"(^\^{5} FINISHED PRIORITY-\d+ OBJECT EVENT OBJECT:TEXT-CARET-MOVED )");
    }
}

struct Utterance
{
    QTime at;
    QString text;
};

// What Orca has said, read from the debug log it writes line by line. An
// utterance is logged as
//   21:51:29.548364 - SPEECH OUTPUT: 'text'{voice settings}
// with " voice=NAME" before the settings when it is not the default voice,
// and None for the settings when Orca speaks a message of its own (a
// repeated notification); what goes to braille as
//   21:51:29.548364 - BRAILLE LINE:  'text'.
class Speech
{
public:
    explicit Speech(const QString &logPath)
        : log(logPath)
    { }

    // Everything said so far; a position in it marks a moment.
    const QList<Utterance> &said()
    {
        if (!log.isOpen() && !log.open(QIODevice::ReadOnly))
            return utterances;
        pending += log.readAll();
        static const QRegularExpression line(QStringLiteral(
            R"(^(\d\d:\d\d:\d\d\.\d+) - SPEECH OUTPUT: '(.*)'(?: voice=\S+)? ?(?:\{.*\}|None)$)"));
        static const QRegularExpression brailleLine(
            QStringLiteral(R"(^\S+ - BRAILLE LINE:  '(.*)'$)"));
        qsizetype end;
        while ((end = pending.indexOf('\n')) >= 0) {
            const QString text = QString::fromUtf8(pending.left(end));
            pending.remove(0, end + 1);
            lines.append(text);
            const QRegularExpressionMatch match = line.match(text);
            if (match.hasMatch()) {
                // Milliseconds are enough.
                utterances.append(
                    {QTime::fromString(match.captured(1).left(12), QStringLiteral("hh:mm:ss.zzz")),
                        match.captured(2)});
            }
            const QRegularExpressionMatch shown = brailleLine.match(text);
            if (shown.hasMatch())
                brailleLines.append({lines.size() - 1, shown.captured(1)});
        }
        return utterances;
    }

    qsizetype mark() { return said().size(); }

    // The texts said since `from`.
    QStringList since(qsizetype from)
    {
        QStringList texts;
        for (const Utterance &utterance : said().mid(from))
            texts.append(utterance.text);
        return texts;
    }

    // Where `text` was said after `from`, waiting for it; -1 if it was not.
    qsizetype waitFor(const QString &text, qsizetype from, int timeoutMs = 15000)
    {
        return waitFor(wholeText(text), from, timeoutMs);
    }

    // The same for an utterance that `pattern` matches whole.
    qsizetype waitFor(const QRegularExpression &pattern, qsizetype from, int timeoutMs = 15000)
    {
        qsizetype found = -1;
        const bool said = QTest::qWaitFor(
            [&] {
                found = since(from).indexOf(pattern);
                return found >= 0;
            },
            timeoutMs);
        return said ? from + found : -1;
    }

    // For failure messages: what was said since `from`.
    QByteArray transcript(qsizetype from)
    {
        return ("Orca said: '" + since(from).join(QStringLiteral("' '")) + "'").toUtf8();
    }

    QTime timeOf(qsizetype index) { return said().at(index).at; }

    // A moment in the whole log, not only in what was said.
    qsizetype lineMark()
    {
        said();
        return lines.size();
    }

    // Waits until Orca has dealt with the caret of a field moving to
    // `offset` after the moment `from`, as it does after each character
    // typed there; false if it has not in time. What Orca says for the keys
    // that follow depends on where it thinks the caret is, and a user who
    // types gives it that long.
    bool caretMoveHandled(int offset, qsizetype from, int timeoutMs = 15000)
    {
        const QRegularExpression event(caretMovedEvent.arg(offset));
        const QRegularExpression handled(caretMoveDone);
        return QTest::qWaitFor(
            [&] {
                said();
                bool seenEvent = false;
                for (qsizetype i = from; i < lines.size(); ++i) {
                    if (event.match(lines.at(i)).hasMatch())
                        seenEvent = true;
                    else if (seenEvent && handled.match(lines.at(i)).hasMatch())
                        return true;
                }
                return false;
            },
            timeoutMs);
    }

    // Whether the braille line has shown `text` after the moment `from` (a
    // lineMark), waiting for it; if not, what it showed goes to the output.
    bool brailled(const QString &text, qsizetype from, int timeoutMs = 15000)
    {
        return brailled(wholeText(text), from, timeoutMs);
    }

    // The same for a line that `shown` matches.
    bool brailled(const QRegularExpression &shown, qsizetype from, int timeoutMs = 15000)
    {
        const auto shownSince = [&] {
            QStringList shown;
            said();
            for (const auto &[line, braille] : std::as_const(brailleLines)) {
                if (line >= from)
                    shown.append(braille);
            }
            return shown;
        };
        if (QTest::qWaitFor([&] { return !shownSince().filter(shown).isEmpty(); }, timeoutMs))
            return true;
        qWarning("braille never showed '%s'; it showed '%s'", qPrintable(shown.pattern()),
            qPrintable(shownSince().join(QStringLiteral("' '"))));
        return false;
    }

private:
    QFile log;
    QByteArray pending;
    QList<Utterance> utterances;
    // Each braille line shown, with where in the log it was.
    QList<std::pair<qsizetype, QString>> brailleLines;
    // Every line of the log.
    QStringList lines;
};

// Where in `texts` those that contain `part` are.
QList<qsizetype> indexesContaining(const QStringList &texts, const QString &part)
{
    QList<qsizetype> indexes;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        if (texts.at(i).contains(part))
            indexes.append(i);
    }
    return indexes;
}

// The user's key presses, sent to whichever window has the keyboard.
void press(const QStringList &keys)
{
    run(QStringLiteral("xdotool"), QStringList{"key", "--delay", "40"} + keys);
}

// Orca's settings, as its preferences dialog writes them into the file
// orca-session.sh starts from, with what these tests add: braille on (there
// is no display, but Orca logs each braille line), "repeat last
// notification" bound to F12 (Orca leaves it unbound), and the default
// voice's language, as a user sets it in the Voice page (empty: the one
// Orca takes from the locale).
bool configureOrca(const QString &voiceLanguage)
{
    QFile file(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)
        + QStringLiteral("/orca/user-settings.conf"));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    QJsonObject settings = QJsonDocument::fromJson(file.readAll()).object();
    file.close();
    QJsonObject general = settings.value(QStringLiteral("general")).toObject();
    general.insert(QStringLiteral("enableBraille"), true);
    settings.insert(QStringLiteral("general"), general);
    QJsonObject profiles = settings.value(QStringLiteral("profiles")).toObject();
    QJsonObject profile = profiles.value(QStringLiteral("default")).toObject();
    // The key with none of Shift, Ctrl, Alt, the Meta keys or Orca's own
    // held, pressed once; the command's name is Orca 43's, then Orca 48's.
    const QJsonArray f12{QJsonArray{"F12", "365", "0", "1"}};
    profile.insert(QStringLiteral("keybindings"),
        QJsonObject{{QStringLiteral("repeatLastNotificationMessageHandler"), f12},
            {QStringLiteral("present_last_notification"), f12}});
    if (voiceLanguage.isEmpty()) {
        profile.remove(QStringLiteral("voices"));
    } else {
        const QJsonObject family{{QStringLiteral("name"), QJsonValue::Null},
            {QStringLiteral("lang"), voiceLanguage}, {QStringLiteral("dialect"), QString()},
            {QStringLiteral("variant"), QJsonValue::Null}};
        profile.insert(QStringLiteral("voices"),
            QJsonObject{{QStringLiteral("default"),
                QJsonObject{
                    {QStringLiteral("established"), true}, {QStringLiteral("family"), family}}}});
    }
    profiles.insert(QStringLiteral("default"), profile);
    settings.insert(QStringLiteral("profiles"), profiles);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && file.write(QJsonDocument(settings).toJson()) > 0;
}

// The language speech-dispatcher was told to speak `text` in: the last
// "SET self LANGUAGE" before the text came to be spoken, from its log
// (orca-session.sh names it). Empty when the text was not spoken.
QString languageSpokenIn(const QString &text)
{
    QFile log(qEnvironmentVariable("SPEECH_DISPATCHER_LOG"));
    if (!log.open(QIODevice::ReadOnly))
        return QStringLiteral("<no speech-dispatcher log>");
    static const QRegularExpression setLanguage(
        QStringLiteral(R"(DATA:\|SET self LANGUAGE (\S+))"));
    static const QRegularExpression mark(QStringLiteral("<mark [^>]*/>"));
    QString language;
    QString spokenIn;
    while (!log.atEnd()) {
        const QString line = QString::fromUtf8(log.readLine());
        if (const QRegularExpressionMatch set = setLanguage.match(line); set.hasMatch())
            language = set.captured(1);
        else if (line.contains(QLatin1String("DATA:|<speak>"))
            && QString(line).remove(mark).contains(text))
            spokenIn = language;
    }
    return spokenIn;
}

QStringList digitsOf(const QString &number)
{
    QStringList keys;
    for (const QChar digit : number)
        keys.append(digit);
    return keys;
}

// The session's accessibility status, as a screen reader sets it when it
// starts (and a desktop's accessibility switch does).
void setAccessibilityStatus(bool on)
{
    QDBusMessage set = QDBusMessage::createMethodCall(QStringLiteral("org.a11y.Bus"),
        QStringLiteral("/org/a11y/bus"), QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("Set"));
    set << QStringLiteral("org.a11y.Status") << QStringLiteral("IsEnabled")
        << QVariant::fromValue(QDBusVariant(on));
    QDBusConnection::sessionBus().call(set);
}

} // namespace

class tst_ScreenReader : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir logs;
    std::unique_ptr<QProcess> orca;
    std::unique_ptr<Speech> speech;
    std::unique_ptr<QProcess> program;
    std::unique_ptr<atspi::Reader> reader;
    // Where in what Orca said the program's start began.
    qsizetype programStarted = 0;

    bool startOrca()
    {
        stopOrca();
        static int started = 0;
        const QString log = logs.filePath(QStringLiteral("orca-%1.log").arg(++started));
        orca = std::make_unique<QProcess>();
        orca->setProcessChannelMode(QProcess::ForwardedChannels);
        orca->start(orcaLauncher, {log});
        if (!orca->waitForStarted())
            return false;
        speech = std::make_unique<Speech>(log);
        return speech->waitFor(orcaIsOn, 0, 30000) >= 0;
    }

    void stopOrca()
    {
        if (orca && orca->state() != QProcess::NotRunning) {
            orca->terminate();
            if (!orca->waitForFinished(10000)) {
                orca->kill();
                orca->waitForFinished();
            }
        }
        orca.reset();
    }

    void startProgram()
    {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The program chooses its window system, and finds out whether a
        // screen reader runs, as it does for a user.
        environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
        environment.remove(QStringLiteral("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"));
        program = std::make_unique<QProcess>();
        program->setProcessEnvironment(environment);
        program->start(programPath);
        QVERIFY(program->waitForStarted());
    }

    // Starts the program with Orca running; true once Orca has said that
    // OK has the focus.
    bool startProgramSpoken()
    {
        programStarted = speech->mark();
        startProgram();
        return heard(okFocused, programStarted);
    }

    QString focusedControl() const
    {
        const std::optional<atspi::Object> application = reader->application(program->processId());
        const std::optional<atspi::Object> frame = application
            ? reader->window(*application, QStringLiteral("frame"), caption)
            : std::nullopt;
        const std::optional<atspi::Object> focused = frame ? reader->focused(*frame) : std::nullopt;
        return focused ? reader->role(*focused) + u' ' + reader->name(*focused)
                       : QStringLiteral("<nothing>");
    }

    // Whether Orca says `expected` after `from`, waiting for it; if not,
    // what it said instead goes to the test's output.
    bool heard(const QString &expected, qsizetype from)
    {
        if (speech->waitFor(expected, from) >= 0)
            return true;
        qWarning("expected '%s'; %s", qPrintable(expected), speech->transcript(from).constData());
        return false;
    }

    // Presses the keys and waits until Orca has said `expected`.
    bool pressAndHear(const QStringList &keys, const QString &expected)
    {
        const qsizetype before = speech->mark();
        press(keys);
        return heard(expected, before);
    }

    // `key` pressed while `modifier` is held, as a hand does it: the
    // modifier is let go once Orca has answered. (Orca takes the key for a
    // plain one when the modifier is up before the program's answer to it
    // reaches Orca.)
    bool pressHeldAndHear(const QString &modifier, const QString &key, const QString &expected)
    {
        const qsizetype before = speech->mark();
        run(QStringLiteral("xdotool"), {"keydown", modifier, "key", key});
        const bool said = heard(expected, before);
        run(QStringLiteral("xdotool"), {"keyup", modifier});
        return said;
    }

    // From OK: the weight and the height typed into their fields, and the
    // focus back on OK.
    bool enterValues(const QString &weight, const QString &height)
    {
        if (!pressAndHear({"Tab"}, weightFocused))
            return false;
        press(digitsOf(weight));
        if (!pressAndHear({"Tab"}, heightFocused))
            return false;
        press(digitsOf(height));
        return pressAndHear({"Tab"}, okFocused);
    }

    // Return on OK: the verdict is spoken, once, and the focus stays on OK.
    bool pressOkAndHear(const QString &verdict)
    {
        const qsizetype before = speech->mark();
        press({"Return"});
        const auto saying = [&] { return indexesContaining(speech->since(before), verdict); };
        if (!QTest::qWaitFor([&] { return !saying().isEmpty(); }, 10000)) {
            qWarning(
                "no verdict '%s'; %s", qPrintable(verdict), speech->transcript(before).constData());
            return false;
        }
        // How long it took from Orca hearing the key to Orca saying the
        // verdict, for the record.
        const qsizetype keyHeard = speech->since(before).indexOf(QStringLiteral("return "));
        if (keyHeard >= 0) {
            qInfo("'%s' spoken %d ms after Orca heard Return", qPrintable(verdict),
                speech->timeOf(before + keyHeard)
                    .msecsTo(speech->timeOf(before + saying().first())));
        }
        const QString focused = focusedControl();
        if (focused != QLatin1String("push button OK")) {
            qWarning("the focus moved to %s", qPrintable(focused));
            return false;
        }
        // Once: no more of it by the time the next key is spoken.
        if (!pressAndHear({"Tab"}, weightFocused))
            return false;
        if (saying().size() != 1) {
            qWarning("not said once; %s", speech->transcript(before).constData());
            return false;
        }
        return pressAndHear({"shift+Tab"}, okFocused);
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(!qEnvironmentVariableIsSet("QT_LINUX_ACCESSIBILITY_ALWAYS_ON"),
            "run through orca-session.sh: the program must find the screen reader itself");
        QVERIFY(logs.isValid());
        const int version = orcaVersion();
        QVERIFY2(version >= 43, "the version of Orca cannot be told");
        // Orca 48 started with no locale at all (LANG and LC_ALL unset or C)
        // names its voice's language "C" and now and then speaks a field's
        // value without its name: what it says there is not pinned yet.
        // desktop.orca.en_US runs every case with Orca 48 in a locale, as a
        // desktop session has one.
        if (version >= 48 && !hasLocale())
            QSKIP("Orca 48 without a locale is not pinned yet; desktop.orca.en_US covers Orca 48");
        useWordsOfOrca(version);
        reader = std::make_unique<atspi::Reader>();
        QVERIFY2(reader->isConnected(), "no accessibility bus in this session");
        QVERIFY2(configureOrca(QString()), "no Orca settings to start from (orca-session.sh)");
        QVERIFY2(startOrca(), "Orca did not start (see its log above)");
    }

    void cleanupTestCase() { stopOrca(); }

    void init()
    {
        if (orcaPerCase)
            QVERIFY2(startOrca(), "Orca did not start");
    }

    void cleanup()
    {
        if (program && program->state() != QProcess::NotRunning) {
            program->kill();
            program->waitForFinished();
        }
        program.reset();
    }

    void startNamesTheWindowAndTheFocus()
    {
        QVERIFY(startProgramSpoken());
        const QStringList said = speech->since(programStarted);
        QVERIFY2(said.indexOf(startSpoken) >= 0, speech->transcript(programStarted).constData());
        QVERIFY(said.indexOf(startSpoken) < said.indexOf(okFocused));
    }

    void fieldsAreNamedByTheirLabels()
    {
        QVERIFY(startProgramSpoken());
        QVERIFY(pressAndHear({"Tab"}, weightFocused));
        QVERIFY(pressAndHear({"Tab"}, heightFocused));
        QVERIFY(pressAndHear({"Tab"}, okFocused));
    }

    void verdictIsSpokenAfterEveryOk_data()
    {
        QTest::addColumn<QString>("weight");
        QTest::addColumn<QString>("height");
        QTest::addColumn<QString>("verdict");
        QTest::newRow("lose") << "80"
                              << "170"
                              << "Вам надо похудеть на10кг.";
        QTest::newRow("gain") << "65"
                              << "170"
                              << "Вам надо поправиться на5кг.";
        QTest::newRow("optimal") << "70"
                                 << "170"
                                 << "Ваш вес оптимален";
    }

    void verdictIsSpokenAfterEveryOk()
    {
        QFETCH(QString, weight);
        QFETCH(QString, height);
        QFETCH(QString, verdict);
        QVERIFY(startProgramSpoken());
        QVERIFY(enterValues(weight, height));
        QVERIFY(pressOkAndHear(verdict));
        // The same verdict again is an answer again.
        QVERIFY(pressOkAndHear(verdict));
    }

    void aFieldsValueIsSpokenWhole()
    {
        if (!orcaKeepsFieldOnShiftTab)
            QSKIP(fieldLostOnShiftTab);
        QVERIFY(startProgramSpoken());
        QVERIFY(enterValues(QStringLiteral("80"), QStringLiteral("170")));
        // Back into the height field, which selects its text.
        const qsizetype before = speech->mark();
        QVERIFY(pressAndHear({"shift+Tab"}, QStringLiteral("170 selected.")));
        const QStringList said = speech->since(before);
        QVERIFY2(said.contains(heightFocused), speech->transcript(before).constData());
        static const QRegularExpression cutShort(QStringLiteral(R"((^|\D)17(\D|$))"));
        QVERIFY2(said.filter(cutShort).isEmpty(), speech->transcript(before).constData());
    }

    // Back into a filled field, it is heard as a GTK field is: its name,
    // then its value and selection, once; nothing before, nothing again.
    void enteringAFilledFieldIsHeardOnce()
    {
        if (!orcaKeepsFieldOnShiftTab)
            QSKIP(fieldLostOnShiftTab);
        QVERIFY(startProgramSpoken());
        QVERIFY(enterValues(QStringLiteral("80"), QStringLiteral("170")));
        const qsizetype before = speech->mark();
        QVERIFY(pressAndHear({"shift+Tab"}, QStringLiteral("170 selected.")));
        // What comes until the next key is part of it too.
        QVERIFY(pressAndHear({"Tab"}, okFocused));
        QStringList heard;
        // Orca's echo of the keys pressed: Orca 43's ends in a space.
        static const QStringList keys = {QStringLiteral("left shift"), QStringLiteral("tab")};
        for (const QString &text : speech->since(before)) {
            if (text.trimmed() == QLatin1String("tab"))
                break;
            if (!text.endsWith(u' ') && !keys.contains(text))
                heard.append(text);
        }
        QVERIFY2(heard == QStringList({heightFocused, QStringLiteral("170 selected.")}),
            speech->transcript(before).constData());
    }

    void movingByWordsInAFieldIsSpoken()
    {
        QVERIFY(startProgramSpoken());
        QVERIFY(pressAndHear({"Tab"}, weightFocused));
        const qsizetype typed = speech->lineMark();
        press(digitsOf(QStringLiteral("80")));
        QVERIFY(speech->caretMoveHandled(2, typed));
        // The screen reader asks for the word at the caret's old place, the
        // end of the text, too.
        QVERIFY(
            pressHeldAndHear(QStringLiteral("ctrl"), QStringLiteral("Left"), QStringLiteral("80")));
        QVERIFY(pressHeldAndHear(
            QStringLiteral("ctrl"), QStringLiteral("Right"), QStringLiteral("80")));
        // And the program still answers.
        QVERIFY(pressAndHear({"Tab"}, heightFocused));
    }

    void panelIsNeverABareLabel()
    {
        QVERIFY(startProgramSpoken());
        // Before any verdict, its description says what will appear there.
        const qsizetype before = speech->mark();
        QVERIFY(pressAndHear({"Left"}, panelDescribed));
        QVERIFY2(!speech->since(before).contains(QStringLiteral("label.")),
            speech->transcript(before).constData());
        QVERIFY(pressAndHear({"Right"}, okFocused));
        // After one, it reads the verdict.
        const QString verdict = QStringLiteral("Вам надо похудеть на10кг.");
        QVERIFY(enterValues(QStringLiteral("80"), QStringLiteral("170")));
        QVERIFY(pressOkAndHear(verdict));
        if (orcaReadsPanelByDescription)
            QEXPECT_FAIL("",
                "Orca 48 keeps the label it found for the panel before the verdict "
                "(empty) for up to a minute, and reads it by its description only",
                Abort);
        QVERIFY(pressAndHear({"Left"}, QStringLiteral("notification ") + verdict));
    }

    void errorBoxIsAnAlertWithItsTextAndOk()
    {
        QVERIFY(startProgramSpoken());
        const QString message = QStringLiteral("'' is not a valid integer value.");
        const qsizetype before = speech->mark();
        QVERIFY(pressAndHear({"Return"}, message));
        QVERIFY(heard(okFocused, before));
        const QStringList said = speech->since(before);
        qsizetype alert = -1;
        for (qsizetype i = 0; i < said.size() && alert < 0; ++i) {
            if (said.at(i).startsWith(QLatin1String("alert ")))
                alert = i;
        }
        QVERIFY2(
            alert >= 0 && alert < said.indexOf(message), speech->transcript(before).constData());
        QVERIFY(said.indexOf(message) < said.lastIndexOf(okFocused));
        // Closed, the window takes the keyboard again.
        QVERIFY(pressAndHear({"Return"}, okFocused));
        QVERIFY(pressAndHear({"Tab"}, weightFocused));
    }

    // A deaf-blind user reads the box's message on the braille display as
    // the box opens, on the line of the OK button that has the focus, and
    // hears it once.
    void errorBoxMessageIsOnBraille()
    {
        QVERIFY(startProgramSpoken());
        const QString message = QStringLiteral("'' is not a valid integer value.");
        const qsizetype before = speech->lineMark();
        const qsizetype spoken = speech->mark();
        QVERIFY(pressAndHear({"Return"}, message));
        QVERIFY(heard(okFocused, spoken));
        QVERIFY2(indexesContaining(speech->since(spoken), message).size() == 1,
            speech->transcript(spoken).constData());
        // Orca has put the button's line on braille by the time it speaks it.
        if (!orcaBraillesBoxMessage)
            QEXPECT_FAIL("",
                "Orca 48 brailles the focus without its context, and an alert by the "
                "label and name it speaks",
                Abort);
        QVERIFY(speech->brailled(QRegularExpression(QStringLiteral(R"(\bweight\b.* %1 .*\bOK\b)")
                                                        .arg(QRegularExpression::escape(message))),
            before, 2000));
    }

    // A deaf-blind user reads the verdict on the braille display the moment
    // it is spoken, and Orca's "repeat last notification" says it again.
    void verdictIsOnBrailleAndTheLastNotification()
    {
        const QString verdict = QStringLiteral("Вам надо похудеть на10кг.");
        QVERIFY(startProgramSpoken());
        QVERIFY(enterValues(QStringLiteral("80"), QStringLiteral("170")));
        const qsizetype beforeOk = speech->lineMark();
        QVERIFY(pressOkAndHear(verdict));
        QVERIFY(speech->brailled(brailledVerdict(verdict), beforeOk));
        const qsizetype beforeRepeat = speech->mark();
        press({"F12"});
        QVERIFY2(speech->waitFor(repeatedVerdict(verdict), beforeRepeat) >= 0,
            speech->transcript(beforeRepeat).constData());
    }

    // What a screen reader asks to choose a voice for a text: the fields'
    // contents and the verdict are Russian, as AT-SPI text attributes.
    void programStatesItsTextsLanguage()
    {
        QVERIFY(startProgramSpoken());
        QVERIFY(enterValues(QStringLiteral("80"), QStringLiteral("170")));
        QVERIFY(pressOkAndHear(QStringLiteral("Вам надо похудеть на10кг.")));
        const std::optional<atspi::Object> application = reader->application(program->processId());
        QVERIFY(application);
        const std::optional<atspi::Object> frame
            = reader->window(*application, QStringLiteral("frame"), caption);
        QVERIFY(frame);
        for (const QString &field :
            {QStringLiteral("Введите вес"), QStringLiteral("Введите рост")}) {
            for (const QString &role : {QStringLiteral("text"), QStringLiteral("label")}) {
                const std::optional<atspi::Object> text = reader->find(*frame, role, field);
                QVERIFY(text);
                QCOMPARE(reader->textAttributes(*text, 0).value(QStringLiteral("language")),
                    QStringLiteral("ru"));
            }
        }
        const std::optional<atspi::Object> panel
            = reader->find(*frame, QStringLiteral("notification"), QString());
        QVERIFY(panel);
        const QList<atspi::Object> inside = reader->children(*panel);
        QCOMPARE(inside.size(), 1);
        QCOMPARE(reader->role(inside.first()), QStringLiteral("label"));
        QCOMPARE(reader->text(inside.first()), QStringLiteral("Вам надо похудеть на10кг."));
        QCOMPARE(reader->textAttributes(inside.first(), 0).value(QStringLiteral("language")),
            QStringLiteral("ru"));

        // The error box's message is English.
        QVERIFY(pressAndHear({"Tab"}, weightFocused));
        press({"BackSpace"});
        QVERIFY(pressAndHear({"shift+Tab"}, okFocused));
        const QString message = QStringLiteral("'' is not a valid integer value.");
        QVERIFY(pressAndHear({"Return"}, message));
        // Qt's own name of the role.
        const std::optional<atspi::Object> box = reader->window(
            *application, QStringLiteral("alert message"), QStringLiteral("weight"));
        QVERIFY(box);
        const std::optional<atspi::Object> shown
            = reader->find(*box, QStringLiteral("label"), message);
        QVERIFY(shown);
        QCOMPARE(reader->textAttributes(*shown, 0).value(QStringLiteral("language")),
            QStringLiteral("en"));
        QVERIFY(pressAndHear({"Return"}, okFocused));
    }

    // Orca 43 takes no language from the program: it speaks the verdict in
    // its voice's language, the locale's unless the user has set one. A
    // Russian voice set in Orca's preferences is what makes the verdict
    // Russian outside a Russian locale.
    void verdictIsSpokenInTheVoicesLanguage_data()
    {
        QTest::addColumn<QString>("voiceLanguage");
        QTest::addColumn<QString>("spokenIn");
        // Orca maps C.UTF-8 to en_US, as Python does.
        const QString locale = qEnvironmentVariable("LANG");
        QTest::newRow("the locale's voice")
            << QString() << QString(locale.startsWith(QLatin1String("ru")) ? "ru" : "en-US");
        QTest::newRow("a Russian voice") << "ru"
                                         << "ru";
    }

    void verdictIsSpokenInTheVoicesLanguage()
    {
        QFETCH(QString, voiceLanguage);
        QFETCH(QString, spokenIn);
        const auto restore = qScopeGuard([this] {
            configureOrca(QString());
            startOrca();
        });
        QVERIFY(configureOrca(voiceLanguage));
        QVERIFY2(startOrca(), "Orca did not start");
        QVERIFY(startProgramSpoken());
        QVERIFY(enterValues(QStringLiteral("65"), QStringLiteral("170")));
        QVERIFY(pressOkAndHear(QStringLiteral("Вам надо поправиться на5кг.")));
        QCOMPARE(languageSpokenIn(QStringLiteral("Вам надо поправиться на5кг.")), spokenIn);
    }

    void screenReaderStartedLaterReadsTheProgram()
    {
        // A session where no screen reader has run yet.
        stopOrca();
        setAccessibilityStatus(false);
        startProgram();
        // Its start is over once the icon, which follows the first frame,
        // is on the window. With Qt 6.4 the program is not on the
        // accessibility bus until a screen reader comes; Qt 6.8's bridge
        // registers there whatever the status, once the bus launcher has put
        // the bus's address on the root window.
        XDisplay display({});
        xcb_window_t window = 0;
        QTRY_VERIFY_WITH_TIMEOUT(
            (window = display.clientWindow(program->processId(), caption)) != 0, 15000);
        QTRY_VERIFY_WITH_TIMEOUT(run(QStringLiteral("xprop"),
                                     {"-id", QString::number(window), "-len", "8", "_NET_WM_ICON"})
                                     .contains(QLatin1String("CARDINAL")),
            15000);
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
        QVERIFY(!reader->application(program->processId()));
#endif

        QVERIFY2(startOrca(), "Orca did not start");
        QTRY_VERIFY_WITH_TIMEOUT(reader->application(program->processId()).has_value(), 15000);
        QVERIFY(enterValues(QStringLiteral("80"), QStringLiteral("170")));
        QVERIFY(pressOkAndHear(QStringLiteral("Вам надо похудеть на10кг.")));
    }
};

QTEST_GUILESS_MAIN(tst_ScreenReader)
#include "tst_screenreader.moc"
