// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#include "desktop/DisplayAnswer.h"
#include "desktop/PlatformFailure.h"
#include "desktop/WhatIsMissing.h"
#include "desktop/WindowSystem.h"

#include "NamedCases.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <vector>

namespace {

using desktop::DisplayEnvironment;
// GoogleTest finds it through the cases' namespace, to print a case.
using testsupport::PrintTo; // NOLINT(misc-unused-using-decls)

// Checks how Qt platform plug-ins are picked from the environment and how a failed start is put
// into words. platformsToTry gives an ordered list, which PlatformChoice holds in QT_QPA_PLATFORM
// until end(). PlatformAttempts reads Qt's messages in order and keeps a failure by plug-in name;
// whatIsMissing joins these with the displays' own answers into one line. Most tests feed one of
// these steps by hand, while RewordedByQt runs the message reading and the wording together. Tests
// that change QT_QPA_PLATFORM restore it through a shared fixture.
struct ChoiceCase
{
    const char *name;
    DisplayEnvironment environment;
    QList<QByteArray> platforms;
};

using PlatformsToTry = testsupport::NamedCases<ChoiceCase>;

TEST_P(PlatformsToTry, PrefersX11WheneverThereIsADisplay)
{
    // The lists are compared in order, because the first entry is the one preferred. With ":0" and
    // "wayland-0" the result is xcb, then wayland. A bare socket name counts only with a runtime
    // directory to find it in, while "/tmp/wl" needs none. A platform set by the user replaces all
    // this, split at its semicolons.
    EXPECT_EQ(desktop::platformsToTry(GetParam().environment), GetParam().platforms);
}

// Fields: platform, DISPLAY, WAYLAND_DISPLAY, XDG_SESSION_TYPE, XDG_RUNTIME_DIR.
const ChoiceCase choiceCases[] = {
    {"X11Session", {"", ":0", "", "x11", "/run/user/1000"}, {"xcb"}},
    {"WaylandSessionWithXWayland", {"", ":0", "wayland-0", "wayland", "/run/user/1000"},
        {"xcb", "wayland"}},
    {"WaylandWithoutXWayland", {"", "", "wayland-0", "wayland", "/run/user/1000"}, {"wayland"}},
    {"WaylandSessionTypeOnly", {"", "", "", "wayland", "/run/user/1000"}, {"wayland"}},
    {"WaylandSocketByPath", {"", "", "/tmp/wl", "", ""}, {"wayland"}},
    {"WaylandSocketNowhereToBeFound", {"", "", "wayland-0", "wayland", ""}, {}},
    {"NoDisplayAtAll", {"", "", "", "", "/run/user/1000"}, {}},
    {"UsersChoiceWins", {"wayland", ":0", "wayland-0", "x11", "/run/user/1000"}, {"wayland"}},
    {"UsersListWins", {"wayland;xcb", ":0", "", "", ""}, {"wayland", "xcb"}},
    {"UsersOtherPlugin", {"offscreen", "", "", "", ""}, {"offscreen"}},
};

INSTANTIATE_NAMED_CASES(PlatformsToTry, choiceCases);

struct ArgumentsCase
{
    const char *name;
    // The whole command line, with the program's own name first.
    std::vector<const char *> arguments;
    // The platform expected; "xcb", which the fixture puts in the environment, means that the
    // arguments changed nothing.
    QByteArray platform;
};

// QT_QPA_PLATFORM as it was before the test, put back afterwards.
class PlatformVariable : public testing::Test
{
protected:
    void SetUp() override
    {
        saved = qgetenv("QT_QPA_PLATFORM");
        // qgetenv gives an empty array for an unset variable as well as for an empty one, so this
        // flag is needed to restore the right one of the two.
        hadOne = qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
    }
    void TearDown() override
    {
        if (hadOne)
            qputenv("QT_QPA_PLATFORM", saved);
        else
            qunsetenv("QT_QPA_PLATFORM");
    }

private:
    QByteArray saved;
    bool hadOne = false;
};

TEST_F(PlatformVariable, TheProgramsChoiceIsTakenBackOnceQtHasStarted)
{
    qunsetenv("QT_QPA_PLATFORM");
    {
        // The environment passed in has no platform of the user's, which marks the list as the
        // program's own choice. It is joined with semicolons, the form in which Qt reads several
        // platforms, and end() removes the variable again.
        desktop::PlatformChoice choice(DisplayEnvironment{}, {"xcb", "wayland"});
        EXPECT_EQ(qgetenv("QT_QPA_PLATFORM"), "xcb;wayland");
        choice.end();
        EXPECT_FALSE(qEnvironmentVariableIsSet("QT_QPA_PLATFORM"));
    }
    // The user's own choice is theirs to keep.
    qputenv("QT_QPA_PLATFORM", "wayland");
    // The platform in this environment is not empty, so the variable counts as the user's and
    // end() must not remove it.
    desktop::PlatformChoice users(DisplayEnvironment{"wayland", "", "", "", ""}, {"wayland"});
    users.end();
    EXPECT_EQ(qgetenv("QT_QPA_PLATFORM"), "wayland");
}

// With the user's choice, xcb, in QT_QPA_PLATFORM.
class PlatformArgument : public PlatformVariable, public testing::WithParamInterface<ArgumentsCase>
{
protected:
    void SetUp() override
    {
        // The base class has to save the variable before it is overwritten here; the other way
        // round, TearDown would leave "xcb" behind for later tests.
        PlatformVariable::SetUp();
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
};

TEST_P(PlatformArgument, OverridesTheEnvironmentAsForQt)
{
    std::vector<char *> argv;
    for (const char *argument : GetParam().arguments)
        argv.push_back(const_cast<char *>(argument));
    // A null pointer ends the list, as it does in the argv of main. It is not counted as an
    // argument: "weight -platform wayland" makes four entries here and a count of three below.
    argv.push_back(nullptr);
    EXPECT_EQ(DisplayEnvironment::ofProcess(int(argv.size()) - 1, argv.data()).platform,
        GetParam().platform);
}

// The search begins after the program's name, and the option needs a value behind it. Without one,
// the value from the environment stands.
const ArgumentsCase argumentsCases[] = {
    {"NoArguments", {"weight"}, "xcb"},
    {"SingleDash", {"weight", "-platform", "wayland"}, "wayland"},
    {"DoubleDash", {"weight", "--platform", "offscreen"}, "offscreen"},
    {"AfterOtherArguments", {"weight", "-reverse", "-platform", "minimal"}, "minimal"},
    {"WithoutAName", {"weight", "-platform"}, "xcb"},
    // The program's own name is not an argument, whatever it is.
    {"ProgramNamedLikeTheOption", {"-platform", "wayland"}, "xcb"},
};

INSTANTIATE_NAMED_CASES(PlatformArgument, argumentsCases);

struct MissingCase
{
    const char *name;
    DisplayEnvironment environment;
    // The platforms that were tried. The list can be empty although the session names a display,
    // when that display could not be located.
    QList<QByteArray> platforms;
    // The whole line expected, with the parts for several window systems joined by "; " in the
    // order of the list.
    const char *missing;
    // What Qt's messages said of each window system that failed.
    desktop::PlatformFailures failures = {};
    // What each display said when the program asked it.
    desktop::DisplayAnswers answers = {};
};

using WhatIsMissing = testsupport::NamedCases<MissingCase>;

// The list of platforms tried is first widened by platformsConsidered, so that a display the
// session names but nobody could try is still reported. With DISPLAY ":4711", WAYLAND_DISPLAY
// "wl-1" and no runtime directory, only xcb was tried, yet the line also says that 'wl-1' cannot
// be found. A platform chosen by the user is not widened in this way.
TEST_P(WhatIsMissing, NamesEachDisplayTried)
{
    const MissingCase &c = GetParam();
    EXPECT_EQ(desktop::whatIsMissing(c.environment,
                  desktop::platformsConsidered(c.environment, c.platforms), c.failures, c.answers),
        c.missing);
}

using Kind = desktop::PlatformFailure::Kind;
using Answer = desktop::DisplayAnswer::Kind;

// What is known about a window system decides its wording. A plug-in that is not installed or not
// loaded is reported as such, without a word on the display. Otherwise the display's answer
// counts: a refusal is quoted, an accepted connection leads to Qt's reason for not starting, and
// no answer hides that reason, since the silent display explains it. A display with no recorded
// answer is worded like one that did not answer.
const MissingCase missingCases[] = {
    {"Nothing", {"", "", "", "", "/run/user/0"}, {},
        "no display (neither DISPLAY nor WAYLAND_DISPLAY is set)"},
    {"DeadX", {"", ":4711", "", "", ""}, {"xcb"}, "the X display ':4711' does not answer"},
    {"UnsetX", {"xcb", "", "", "", ""}, {"xcb"}, "no X display (DISPLAY is not set)"},
    {"DeadWayland", {"", "", "wl-1", "", "/run/user/0"}, {"wayland"},
        "the Wayland display '/run/user/0/wl-1' does not answer"},
    {"DefaultWaylandSocket", {"wayland", "", "", "", "/run/user/0"}, {"wayland"},
        "the Wayland display '/run/user/0/wayland-0' does not answer"},
    {"WaylandWithoutRuntimeDirectory", {"wayland", "", "", "", ""}, {"wayland"},
        "the Wayland display 'wayland-0' cannot be found (XDG_RUNTIME_DIR is not set)"},
    {"WaylandSessionWithoutRuntimeDirectory", {"", "", "", "wayland", ""}, {},
        "the Wayland display 'wayland-0' cannot be found (XDG_RUNTIME_DIR is not set)"},
    {"DeadXAndWaylandNowhere", {"", ":4711", "wl-1", "", ""}, {"xcb"},
        "the X display ':4711' does not answer; the Wayland display 'wl-1' cannot be found "
        "(XDG_RUNTIME_DIR is not set)"},
    {"BothDead", {"", ":4711", "wl-1", "", "/run/user/0"}, {"xcb", "wayland"},
        "the X display ':4711' does not answer; the Wayland display '/run/user/0/wl-1' does "
        "not answer"},
    // The user's choice is all that was tried, whatever else the session offers.
    {"UsersChoiceInAWaylandSession", {"xcb", ":4711", "wayland-0", "wayland", "/run/user/0"},
        {"xcb"}, "the X display ':4711' does not answer"},
    {"UnknownPlugin", {"foo", "", "", "", ""}, {"foo"},
        "the window system 'foo' could not be started"},
    {"XRefused", {"", ":97", "", "", ""}, {"xcb"},
        "the X display ':97' refused the connection: Authorization required, but no "
        "authorization protocol specified",
        {},
        {{"xcb",
            {Answer::Refused, "Authorization required, but no authorization protocol specified"}}}},
    {"XAnswersButQtFailed", {"", ":97", "", "", ""}, {"xcb"},
        "the X display ':97' answers, but the window system 'xcb' did not start: could not "
        "connect to display :97",
        {{"xcb", {Kind::DidNotStart, "could not connect to display :97"}}},
        {{"xcb", {Answer::Accepted, ""}}}},
    {"XPluginNotLoaded", {"", ":0", "", "", ""}, {"xcb"},
        "the window system 'xcb' could not be loaded: Cannot load library libqxcb.so: "
        "(libxcb-keysyms.so.1: failed to map segment from shared object)",
        {{"xcb",
            {Kind::NotLoaded,
                "Cannot load library libqxcb.so: (libxcb-keysyms.so.1: failed to map segment "
                "from shared object)"}}}},
    {"WaylandPluginNotInstalled", {"", "", "wayland-0", "", "/run/user/0"}, {"wayland"},
        "the window system 'wayland' is not installed", {{"wayland", {Kind::NotInstalled, ""}}}},
    // Qt names a plug-in by the part before its arguments, in lower case.
    {"UsersChoiceWithArguments", {"XCB:foo=1", ":0", "", "", ""}, {"XCB:foo=1"},
        "the window system 'xcb' is not installed", {{"xcb", {Kind::NotInstalled, ""}}}},
    // Each window system as far as it got.
    {"XRefusedThenWaylandNotLoaded", {"", ":0", "wl-1", "", "/run/user/0"}, {"xcb", "wayland"},
        "the X display ':0' refused the connection: No protocol specified; the window system "
        "'wayland' could not be loaded: Cannot load library",
        {{"wayland", {Kind::NotLoaded, "Cannot load library"}}},
        {{"xcb", {Answer::Refused, "No protocol specified"}}}},
    {"NoAnswerIsAsBefore", {"", ":4711", "", "", ""}, {"xcb"},
        "the X display ':4711' does not answer",
        {{"xcb", {Kind::DidNotStart, "could not connect to display :4711"}}},
        {{"xcb", {Answer::NoAnswer, ""}}}},
};

INSTANTIATE_NAMED_CASES(WhatIsMissing, missingCases);

// One message as Qt's message handler would receive it, kept so that a test can replay a whole
// start.
struct HeldMessage
{
    QtMsgType type;
    const char *category;
    const char *text;
};

struct AttemptsCase
{
    const char *name;
    // Replayed in this order, which matters: a cause comes before the message that names the
    // plug-in it belongs to.
    std::vector<HeldMessage> messages;
    desktop::PlatformFailures failures;
};

using PlatformAttempts = testsupport::NamedCases<AttemptsCase>;

TEST_P(PlatformAttempts, KeepHowFarEachWindowSystemGot)
{
    // Fresh for each case, because the object remembers causes from one message to the next.
    desktop::PlatformAttempts attempts;
    for (const HeldMessage &message : GetParam().messages)
        attempts.read(message.type, message.category, QString::fromUtf8(message.text));
    const desktop::PlatformFailures &failures = attempts.failures();
    // Equal sizes, together with finding each expected name below, rule out a failure recorded
    // under a name that nobody expected.
    ASSERT_EQ(failures.size(), GetParam().failures.size());
    for (const auto &[name, expected] : GetParam().failures) {
        const auto found = failures.find(name);
        // This has to stop the test, since the lines below read through the iterator.
        ASSERT_NE(found, failures.end()) << name.constData();
        EXPECT_EQ(found->second.kind, expected.kind) << name.constData();
        EXPECT_EQ(found->second.reason, expected.reason) << name.constData();
    }
}

// What Qt 6.4 says, word for word, while it tries the window systems.
const char *const loadXcbFailed = "Could not load the Qt platform plugin \"xcb\" in \"\" even "
                                  "though it was found.";
// This ends a try and names its plug-in, but gives no cause. The cause has to come from the
// messages read since the previous try ended.
const char *const loadWaylandFailed = "Could not load the Qt platform plugin \"wayland\" in \"\" "
                                      "even though it was found.";
// Neither the text nor its category "default" names a plug-in, so it can be put down to wayland
// only through the closing message that follows.
const char *const noWlDisplay = "Failed to create wl_display (No such file or directory)";
// Ends the whole start. It names no plug-in and must add no failure of its own.
const char *const fatal = "This application failed to start because no Qt platform plugin "
                          "could be initialized. Reinstalling the application may fix this "
                          "problem.";

// In the first case the warning about display :97 is held back until the next message names xcb,
// and is then stored as the reason it did not start. A "cannot load" message makes the kind
// NotLoaded instead, and its reason begins after "cannot load: ", without the quoted path in
// front. In the last case no message ends a try, so the warning there becomes no failure.
const AttemptsCase attemptsCases[] = {
    {"DisplayDidNotLetItIn",
        {{QtWarningMsg, "qt.qpa.xcb", "could not connect to display :97"},
            {QtWarningMsg, "qt.qpa.plugin", loadXcbFailed}, {QtFatalMsg, "default", fatal}},
        {{"xcb", {Kind::DidNotStart, "could not connect to display :97"}}}},
    {"PluginCouldNotBeMapped",
        {{QtDebugMsg, "qt.core.library",
             "\"/usr/lib/qt6/plugins/platforms/libqxcb.so\" cannot load: Cannot load library "
             "/usr/lib/qt6/plugins/platforms/libqxcb.so: (libxcb-keysyms.so.1: failed to map "
             "segment from shared object)"},
            {QtWarningMsg, "qt.qpa.plugin", loadXcbFailed}, {QtFatalMsg, "default", fatal}},
        {{"xcb",
            {Kind::NotLoaded,
                "Cannot load library /usr/lib/qt6/plugins/platforms/libqxcb.so: "
                "(libxcb-keysyms.so.1: failed to map segment from shared object)"}}}},
    {"PluginNotThere",
        {{QtWarningMsg, "qt.qpa.plugin", "Could not find the Qt platform plugin \"foo\" in \"\""},
            {QtFatalMsg, "default", fatal}},
        {{"foo", {Kind::NotInstalled, ""}}}},
    // A library that loads says so in the same category; only a failure is
    // kept, and only for the try it came in.
    {"OneAfterTheOther",
        {{QtDebugMsg, "qt.core.library", "\"/p/libqwayland-generic.so\" loaded library"},
            {QtWarningMsg, "default", noWlDisplay},
            {QtWarningMsg, "qt.qpa.plugin", loadWaylandFailed},
            {QtDebugMsg, "qt.core.library", "\"/p/libqxcb.so\" cannot load: Cannot load library"},
            {QtWarningMsg, "qt.qpa.plugin", loadXcbFailed}, {QtFatalMsg, "default", fatal}},
        {{"wayland", {Kind::DidNotStart, noWlDisplay}},
            {"xcb", {Kind::NotLoaded, "Cannot load library"}}}},
    // What one try learned is not carried into the next.
    {"BothDisplaysSilent",
        {{QtWarningMsg, "qt.qpa.xcb", "could not connect to display :97"},
            {QtWarningMsg, "qt.qpa.plugin", loadXcbFailed}, {QtWarningMsg, "default", noWlDisplay},
            {QtWarningMsg, "qt.qpa.plugin", loadWaylandFailed}, {QtFatalMsg, "default", fatal}},
        {{"xcb", {Kind::DidNotStart, "could not connect to display :97"}},
            {"wayland", {Kind::DidNotStart, noWlDisplay}}}},
    {"NotLoadedThenSilent",
        {{QtDebugMsg, "qt.core.library", "\"/p/libqxcb.so\" cannot load: Cannot load library"},
            {QtWarningMsg, "qt.qpa.plugin", loadXcbFailed}, {QtWarningMsg, "default", noWlDisplay},
            {QtWarningMsg, "qt.qpa.plugin", loadWaylandFailed}, {QtFatalMsg, "default", fatal}},
        {{"xcb", {Kind::NotLoaded, "Cannot load library"}},
            {"wayland", {Kind::DidNotStart, noWlDisplay}}}},
    {"CriticalMessagesCountAsWarnings",
        {{QtCriticalMsg, "qt.qpa.xcb", "could not read the keyboard map"},
            {QtWarningMsg, "qt.qpa.plugin", loadXcbFailed}, {QtFatalMsg, "default", fatal}},
        {{"xcb", {Kind::DidNotStart, "could not read the keyboard map"}}}},
    {"AWindowSystemThatStarted",
        {{QtDebugMsg, "qt.core.library", "\"/p/libqxcb.so\" loaded library"},
            {QtWarningMsg, "default", "QStandardPaths: XDG_RUNTIME_DIR not set"}},
        {}},
};

INSTANTIATE_NAMED_CASES(PlatformAttempts, attemptsCases);

// Qt words its messages as it likes. One it has never printed must not make
// the line claim a cause the program cannot know: what the displays said
// when the program asked them still counts, and Qt's own words are passed
// on as Qt's.
struct RewordedCase
{
    const char *name;
    desktop::DisplayEnvironment environment;
    QList<QByteArray> platforms;
    std::vector<HeldMessage> messages;
    // Given by hand, so that a case can set what the display said against what Qt said.
    desktop::DisplayAnswers answers;
    const char *missing;
};

using RewordedByQt = testsupport::NamedCases<RewordedCase>;

TEST_P(RewordedByQt, ClaimsNoCauseItCannotKnow)
{
    const RewordedCase &c = GetParam();
    desktop::PlatformAttempts attempts;
    for (const HeldMessage &message : c.messages)
        attempts.read(message.type, message.category, QString::fromUtf8(message.text));
    const QList<QByteArray> considered = desktop::platformsConsidered(c.environment, c.platforms);
    // failuresOf is given the platforms considered because messages in unknown words may never
    // have been tied to a plug-in. What is left over can then still be put down to one of these.
    EXPECT_EQ(desktop::whatIsMissing(
                  c.environment, considered, attempts.failuresOf(considered), c.answers),
        c.missing);
}

// No Qt has said these.
const char *const xcbFailedReworded = "The platform plugin \"xcb\" failed to initialise.";
// This text is in none of the expected lines: the fatal message closes the start and is not quoted
// as a reason.
const char *const fatalReworded = "No platform could be started.";

// In the first case no known message ends the try, so both warnings are kept and joined by "; " as
// the reason. In the second the display's silence outweighs Qt's words. In the third the closing
// message is a known one, but the library message before it is not, so the line ends at "did not
// start" with no reason after it.
const RewordedCase rewordedCases[] = {
    // Without the end of the try Qt is known to say, the X display's own
    // answer decides, and Qt's words are the reason.
    {"TryEndedInOtherWordsDisplayAnswers", {"", ":97", "", "", ""}, {"xcb"},
        {{QtWarningMsg, "qt.qpa.xcb", "could not connect to display :97"},
            {QtWarningMsg, "qt.qpa.plugin", xcbFailedReworded},
            {QtFatalMsg, "default", fatalReworded}},
        {{"xcb", {Answer::Accepted, ""}}},
        "the X display ':97' answers, but the window system 'xcb' did not start: could not "
        "connect to display :97; The platform plugin \"xcb\" failed to initialise."},
    {"TryEndedInOtherWordsDisplaySilent", {"", ":97", "", "", ""}, {"xcb"},
        {{QtWarningMsg, "qt.qpa.plugin", xcbFailedReworded},
            {QtFatalMsg, "default", fatalReworded}},
        {{"xcb", {Answer::NoAnswer, ""}}}, "the X display ':97' does not answer"},
    // Why the library did not load, in words the program does not know: it
    // says the plug-in did not start, not that the display is silent.
    {"LoadErrorInOtherWords", {"", "", "wl-1", "", "/run/user/0"}, {"wayland"},
        {{QtDebugMsg, "qt.core.library",
             "\"/p/libqwayland-generic.so\" refused: libwayland-client.so.0 missing"},
            {QtWarningMsg, "qt.qpa.plugin", loadWaylandFailed},
            {QtFatalMsg, "default", fatalReworded}},
        {{"wayland", {Answer::Accepted, ""}}},
        "the Wayland display '/run/user/0/wl-1' answers, but the window system 'wayland' did "
        "not start"},
    // A plug-in Qt does not say it lacks is not called missing.
    {"NotFoundInOtherWords", {"nosuch", "", "", "", ""}, {"nosuch"},
        {{QtWarningMsg, "qt.qpa.plugin", "No platform plugin is named \"nosuch\"."},
            {QtFatalMsg, "default", fatalReworded}},
        {},
        "the window system 'nosuch' could not be started: No platform plugin is named "
        "\"nosuch\"."},
};

INSTANTIATE_NAMED_CASES(RewordedByQt, rewordedCases);

// A socket with a listener where the Wayland library would look for the
// compositor, or none.
class WaylandSocket : public testing::Test
{
protected:
    void TearDown() override
    {
        // The descriptor is still -1 in a test that never opened a socket. This runs after a
        // failed assertion too, so the socket is not left open.
        if (listener >= 0)
            close(listener);
    }
    QByteArray listen()
    {
        QByteArray path = QFile::encodeName(directory.filePath(QStringLiteral("wl")));
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::memcpy(address.sun_path, path.constData(), size_t(path.size()));
        // The descriptor goes into the member at once, so that TearDown closes it even when bind
        // or listen fails below.
        listener = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        // The leading colons are needed before listen, because inside this class the plain name
        // means the member function. An empty path tells the caller that one of the three calls
        // failed.
        if (listener < 0
            || bind(listener, reinterpret_cast<const sockaddr *>(&address), sizeof address) != 0
            || ::listen(listener, 1) != 0)
            return {};
        return path;
    }

    QTemporaryDir directory;

private:
    int listener = -1;
};

TEST_F(WaylandSocket, AnswersOnlyWhereACompositorListens)
{
    const QByteArray listening = listen();
    ASSERT_FALSE(listening.isEmpty()) << std::strerror(errno);
    // Nothing ever accepts the connection: the system completes it for a listening socket by
    // itself. Accepted therefore means that something listens there, not that it speaks the
    // Wayland protocol.
    EXPECT_EQ(desktop::DisplayAnswer::ofWayland(listening).kind, Answer::Accepted);
    const QByteArray nowhere = QFile::encodeName(directory.filePath(QStringLiteral("none")));
    // No file of this name was made in the folder, so there is nothing to connect to. The empty
    // path below must give the same answer and not count as a display.
    EXPECT_EQ(desktop::DisplayAnswer::ofWayland(nowhere).kind, Answer::NoAnswer);
    EXPECT_EQ(desktop::DisplayAnswer::ofWayland({}).kind, Answer::NoAnswer);
}

} // namespace
