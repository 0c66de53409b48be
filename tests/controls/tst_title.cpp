// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#include "controls/Title.h"

#include <gtest/gtest.h>

namespace {

struct TitleCase
{
    const char *name;
    const char *filePath;
    const char *title;
};

void PrintTo(const TitleCase &c, std::ostream *os)
{
    *os << c.filePath;
}

class TitleFromFileName : public testing::TestWithParam<TitleCase>
{
};

TEST_P(TitleFromFileName, KeepsTheFirstCharacterAndLowersTheRest)
{
    EXPECT_EQ(controls::TitleFromFileName(QString::fromUtf8(GetParam().filePath)),
        QString::fromUtf8(GetParam().title));
}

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

INSTANTIATE_TEST_SUITE_P(Table, TitleFromFileName, testing::ValuesIn(titleCases),
    [](const auto &info) { return std::string(info.param.name); });

} // namespace
