// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#include "controls/Title.h"

#include "NamedCases.h"

#include <gtest/gtest.h>

namespace {

// GoogleTest finds it through the cases' namespace, to print a case.
using testsupport::PrintTo; // NOLINT(misc-unused-using-decls)

// Checks that a title is made from a path by dropping the folders, cutting the file name at its
// first dot and lowering what follows the first character.
struct TitleCase
{
    const char *name;
    const char *filePath;
    const char *title;
};

using TitleFromFileName = testsupport::NamedCases<TitleCase>;

TEST_P(TitleFromFileName, KeepsTheFirstCharacterAndLowersTheRest)
{
    EXPECT_EQ(controls::TitleFromFileName(QString::fromUtf8(GetParam().filePath)),
        QString::fromUtf8(GetParam().title));
}

// "/tmp/My.Weight.tool" loses its folder and then ends at the first dot, which leaves "My". A name
// that begins with a dot has nothing before the cut.
const TitleCase titleCases[] = {
    {"PlainName", "/usr/bin/weight", "weight"},
    {"UpperCaseWithExtension", "/opt/WEIGHT.EXE", "Weight"},
    {"CutAtFirstDot", "/tmp/My.Weight.tool", "My"},
    {"MixedCase", "WeIgHt", "Weight"},
    {"SingleCharacter", "/bin/W.x", "W"},
    {"FolderDotsIgnored", "/home/a.b/WEIGHT", "Weight"},
    {"LeadingDotGivesEmpty", "/tmp/.WEIGHT", ""},
    {"NonAsciiLowered", "/tmp/ВЕС.EXE", "Вес"},
};

INSTANTIATE_NAMED_CASES(TitleFromFileName, titleCases);

} // namespace
