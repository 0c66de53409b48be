// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#include "controls/ErrorMessage.h"
#include "controls/FormLoadError.h"

#include "NamedCases.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// GoogleTest finds it through the cases' namespace, to print a case.
using testsupport::PrintTo; // NOLINT(misc-unused-using-decls)

struct FullStopCase
{
    const char *name;
    std::string message;
    const char *shown;
};

using MessageWithFullStop = testsupport::NamedCases<FullStopCase>;

TEST_P(MessageWithFullStop, AppendsOnlyAfterBytesAboveTheFullStop)
{
    EXPECT_EQ(controls::MessageWithFullStop(GetParam().message).toStdString(), GetParam().shown);
}

const FullStopCase fullStopCases[] = {
    {"Apostrophe", "'abc' is not a valid integer value", "'abc' is not a valid integer value."},
    {"AlreadyEnds", "Done.", "Done."},
    {"Exclamation", "Stop!", "Stop!"}, // "!" sorts below "."
    {"Comma", "Wait,", "Wait,"}, // so does ","
    {"Slash", "a/", "a/."}, // "/" sorts above "."
    {"Digit", "code 7", "code 7."},
    {"CyrillicLastLetter", "ошибка", "ошибка."}, // a UTF-8 byte above 0x7F
    {"Empty", "", ""},
};

INSTANTIATE_NAMED_CASES(MessageWithFullStop, fullStopCases);

TEST(ShortenedForDisplay, LeavesOrdinaryMessagesAlone)
{
    const QString message = QStringLiteral("'abc' is not a valid integer value.");
    EXPECT_EQ(controls::ShortenedForDisplay(message), message);
}

TEST(ShortenedForDisplay, KeepsBothEndsOfAHugeMessage)
{
    const QString quoted = QStringLiteral("'%1' is not a valid integer value.")
                               .arg(QString(100000, u'7').replace(0, 3, QStringLiteral("abc")));
    const QString shown = controls::ShortenedForDisplay(quoted);
    EXPECT_LT(shown.size(), 200);
    EXPECT_TRUE(shown.startsWith(QStringLiteral("'abc777")));
    EXPECT_TRUE(shown.endsWith(QStringLiteral("777' is not a valid integer value.")));
    EXPECT_TRUE(shown.contains(u'\u2026'));
}

TEST(ShortenedForDisplay, ShowsWholeWhatFitsBothEndsAndTheEllipsis)
{
    // 40 units of the beginning, an ellipsis and 80 of the end: a message
    // no longer than that is shown whole.
    const QString longestWhole = QString(40, u'h') + u'm' + QString(80, u't');
    EXPECT_EQ(controls::ShortenedForDisplay(longestWhole), longestWhole);
    const QString shortestCut = QString(40, u'h') + QStringLiteral("mm") + QString(80, u't');
    EXPECT_EQ(controls::ShortenedForDisplay(shortestCut),
        QString(40, u'h') + u'\u2026' + QString(80, u't'));
}

struct SurrogateCutCase
{
    const char *name;
    qsizetype asciiBefore; // moves every pair off the even offsets at the head
    qsizetype asciiAfter; // and at the tail
    qsizetype headKept;
    qsizetype tailKept;
};

using ShortenedAroundSurrogates = testsupport::NamedCases<SurrogateCutCase>;

TEST_P(ShortenedAroundSurrogates, NeverSplitsAPair)
{
    // U+1F600 takes two UTF-16 units; a cut between them would leave a
    // broken character at either end of the ellipsis, so such a cut keeps
    // one unit less.
    const SurrogateCutCase &c = GetParam();
    const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
    QString message(c.asciiBefore, u'a');
    while (message.size() < 1000)
        message += emoji;
    message += QString(c.asciiAfter, u'z');

    const QString shown = controls::ShortenedForDisplay(message);
    EXPECT_EQ(shown, message.left(c.headKept) + u'\u2026' + message.right(c.tailKept));
    for (qsizetype i = 0; i < shown.size(); ++i) {
        if (shown.at(i).isHighSurrogate()) {
            ASSERT_LT(i + 1, shown.size());
            EXPECT_TRUE(shown.at(i + 1).isLowSurrogate()) << "at " << i;
            ++i;
        } else {
            EXPECT_FALSE(shown.at(i).isLowSurrogate()) << "at " << i;
        }
    }
}

const SurrogateCutCase surrogateCutCases[] = {
    {"BothCutsBetweenPairs", 0, 0, 40, 80},
    {"HeadCutAfterHighSurrogate", 1, 0, 39, 80},
    {"TailCutOnLowSurrogate", 0, 1, 40, 79},
    {"BothCutsInsidePairs", 1, 1, 39, 79},
};

INSTANTIATE_NAMED_CASES(ShortenedAroundSurrogates, surrogateCutCases);

TEST(ExceptionClassName, NamesTheDynamicClass)
{
    const controls::EFormLoadError error("broken");
    const std::exception &asBase = error;
    EXPECT_EQ(controls::ExceptionClassName(asBase).toStdString(), "controls::EFormLoadError");
}

} // namespace
