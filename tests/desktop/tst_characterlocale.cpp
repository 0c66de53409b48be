// SPDX-FileCopyrightText: 2026 Kvarbel developers
// SPDX-License-Identifier: MIT

#include "desktop/CharacterLocale.h"

#include "NamedCases.h"
#include "SavedEnvironment.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <langinfo.h>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

// GoogleTest finds it through the cases' namespace, to print a case.
using testsupport::PrintTo; // NOLINT(misc-unused-using-decls)

const char *const localeVariables[] = {"LANG", "LC_ALL", "LC_CTYPE", "LC_COLLATE", "LC_MESSAGES",
    "LC_MONETARY", "LC_NUMERIC", "LC_TIME", "LC_PAPER", "LC_NAME", "LC_ADDRESS", "LC_TELEPHONE",
    "LC_MEASUREMENT", "LC_IDENTIFICATION"};

// A locale setting of the environment, and what a later
// setlocale(LC_ALL, ""), such as the one Qt makes, then gives.
struct LocaleCase
{
    const char *name;
    std::vector<std::pair<const char *, const char *>> settings;
    const char *characters; // LC_CTYPE
    const char *messages; // LC_MESSAGES
};

// The process's locale variables for one case, put back afterwards.
class UseUtf8Characters : public testsupport::NamedCases<LocaleCase>
{
protected:
    void SetUp() override
    {
        saved.Save(localeVariables);
        for (const char *name : localeVariables)
            unsetenv(name);
    }
    void TearDown() override
    {
        saved.Restore();
        std::setlocale(LC_ALL, "C");
    }

private:
    testsupport::SavedEnvironment saved;
};

TEST_P(UseUtf8Characters, TheEnvironmentGivesUtf8CharactersAndKeepsTheRest)
{
    for (const auto &[name, value] : GetParam().settings)
        setenv(name, value, 1);
    desktop::useUtf8Characters();
    EXPECT_STREQ(nl_langinfo(CODESET), "UTF-8") << "in the program itself";

    // What Qt finds when it takes the locale from the environment.
    std::setlocale(LC_ALL, "C");
    ASSERT_NE(std::setlocale(LC_ALL, ""), nullptr);
    EXPECT_STREQ(nl_langinfo(CODESET), "UTF-8");
    EXPECT_STREQ(std::setlocale(LC_CTYPE, nullptr), GetParam().characters);
    EXPECT_STREQ(std::setlocale(LC_MESSAGES, nullptr), GetParam().messages);
}

const LocaleCase localeCases[] = {
    {"NoLocaleAtAll", {}, "C.UTF-8", "C"},
    {"LangC", {{"LANG", "C"}}, "C.UTF-8", "C"},
    {"LcAllPosix", {{"LC_ALL", "POSIX"}}, "C.UTF-8", "C"},
    {"LcAllCOverAUtf8Lang", {{"LANG", "C.UTF-8"}, {"LC_ALL", "C"}}, "C.UTF-8", "C"},
    {"LcCtypeCAlone", {{"LANG", "C.UTF-8"}, {"LC_CTYPE", "C"}}, "C.UTF-8", "C.UTF-8"},
    {"Utf8MessagesInACLang", {{"LANG", "C"}, {"LC_MESSAGES", "C.UTF-8"}}, "C.UTF-8", "C.UTF-8"},
    {"Utf8LangAsItIs", {{"LANG", "C.UTF-8"}}, "C.UTF-8", "C.UTF-8"},
    {"Utf8LcAllAsItIs", {{"LANG", "C"}, {"LC_ALL", "C.UTF-8"}}, "C.UTF-8", "C.UTF-8"},
    {"LocaleNotInstalled", {{"LANG", "xx_YY.UTF-8"}}, "C.UTF-8", "C.UTF-8"},
    {"NonUtf8LocaleNotInstalled", {{"LANG", "xx_YY.KOI8-R"}}, "C.UTF-8", "C.UTF-8"},
    {"OneCategoryNotInstalled", {{"LANG", "C"}, {"LC_TIME", "xx_YY"}}, "C.UTF-8", "C.UTF-8"},
};

INSTANTIATE_NAMED_CASES(UseUtf8Characters, localeCases);

} // namespace
