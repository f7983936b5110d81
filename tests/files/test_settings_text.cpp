/*
 * Checks how settings in INI form are parsed, edited and stored, first as plain text and then
 * through a file system held in memory. Two tables drive the text half: one row set gives a text,
 * a key and the value expected back, the other a text before and after one change. The file half
 * shares a fixture whose in-memory disk can be told to fail at a chosen call. There a value goes
 * out through StoreSetting and comes back through ReadSettingsFile or as raw file contents, so
 * both the meaning and the exact bytes are checked.
 */
#include "files/SettingsText.h"
#include "support/MemoryFileSystem.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace ostrivan {
namespace {

struct Read
{
    const char* name;
    // A std::string rather than a char pointer, since a row may hold a NUL: the "nul" row passes
    // its length, 10 + 11 + 1 = 22 bytes, to keep the last one.
    std::string text;
    // Section and name joined by a slash; a key without a slash is looked up among the lines
    // before the first header or under [General].
    const char* key;
    // No value means the key is absent, which differs from an empty string: "Name=" must give ""
    // and not std::nullopt.
    std::optional<std::string> expected;
};

class SettingsReadTest : public ::testing::TestWithParam<Read>
{
};

TEST_P(SettingsReadTest, FindsTheValue)
{
    EXPECT_EQ(SettingsText::Parse(GetParam().text).value(GetParam().key), GetParam().expected);
}

// Bad bytes spoil the whole text and not just their own line: the rows with broken UTF-8 have a
// sound Shown=true ahead of the damage and still expect nothing. The "tooLong" row passes the
// limit by 23 bytes, the 21 of its first two lines plus the semicolon and the last newline.
INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsReadTest,
    ::testing::Values(
        // As Qt's own INI files have them, which earlier versions wrote.
        Read{"qtWritten", "[Options]\nShowSolutionCount=true\nKeepPiecesInside=false\n",
             "Options/KeepPiecesInside", "false"},
        Read{"otherSection", "[Other]\nShown=true\n[Options]\nShown=false\n", "Other/Shown",
             "true"},
        Read{"missing", "[Options]\nShown=true\n", "Options/Hidden", std::nullopt},
        Read{"wrongSection", "[Other]\nShown=true\n", "Options/Shown", std::nullopt},
        Read{"beforeAnySectionIsGeneral", "Language=en\n[Options]\nShown=1\n", "Language", "en"},
        Read{"generalHeader", "[General]\nLanguage=ja\n", "Language", "ja"},
        Read{"blanksAroundAndCrLf", "[ Options ]\r\n  Shown = true \r\n", "Options/Shown", "true"},
        Read{"lastOfTwoWins", "[Options]\nZoom=1\nZoom=2\n", "Options/Zoom", "2"},
        Read{"sectionAgainLater", "[Options]\nA=1\n[X]\nB=2\n[Options]\nA=3\n", "Options/A", "3"},
        Read{"commentIsNoKey", "[Options]\n;Shown=true\n#Shown=true\n", "Options/Shown",
             std::nullopt},
        Read{"noNewlineAtEnd", "[Options]\nShown=true", "Options/Shown", "true"},
        Read{"emptyValue", "[Options]\nName=\n", "Options/Name", ""},
        Read{"quoted", "[Options]\nName=\"a \\\"b\\\" \\\\ c\"\n", "Options/Name", "a \"b\" \\ c"},
        Read{"japanese", "[Options]\nName=日本語\n", "Options/Name", "日本語"},
        // Not a settings file at all: the defaults.
        Read{"notUtf8", "[Options]\nShown=true\n\xff\xfe", "Options/Shown", std::nullopt},
        Read{"overlongUtf8", "[Options]\nShown=true\n\xc0\xaf", "Options/Shown", std::nullopt},
        Read{"truncatedUtf8", "[Options]\nShown=true\n\xe6\x97", "Options/Shown", std::nullopt},
        Read{"nul", std::string("[Options]\nShown=true\n\0", 22), "Options/Shown", std::nullopt},
        Read{"tooLong",
             "[Options]\nShown=true\n;" + std::string(SettingsText::kMaxBytes, 'x') + "\n",
             "Options/Shown", std::nullopt},
        Read{"binary", std::string("\x01\x02\x03=\x04", 5), "Options/Shown", std::nullopt}),
    [](const ::testing::TestParamInfo<Read>& param) { return std::string(param.param.name); });

struct Change
{
    const char* name;
    std::string before;
    const char* key;
    const char* value;
    // The exact text expected, so blank lines, comments and line endings count too.
    std::string after;
};

class SettingsChangeTest : public ::testing::TestWithParam<Change>
{
};

TEST_P(SettingsChangeTest, KeepsEveryOtherLine)
{
    const Change& c = GetParam();
    SettingsText settings = SettingsText::Parse(c.before);
    settings.setValue(c.key, c.value);
    EXPECT_EQ(settings.text(), c.after);
    // And reads back as set.
    EXPECT_EQ(SettingsText::Parse(settings.text()).value(c.key), std::string(c.value));
}

// A new key goes after the last entry of its section, ahead of the blank line that follows: Zoom=3
// lands right below Shown=true. A new section is set off by a blank line unless the text was
// empty. An added line ends in a bare newline even where its neighbours end in CR LF.
INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsChangeTest,
    ::testing::Values(Change{"empty", "", "Options/Shown", "true", "[Options]\nShown=true\n"},
                      Change{"inPlace", "; mine\n[Options]\nShown=false\nZoom=2\n", "Options/Shown",
                             "true", "; mine\n[Options]\nShown=true\nZoom=2\n"},
                      Change{"addedToItsSection", "[Options]\nShown=true\n\n[Other]\nX=1\n",
                             "Options/Zoom", "3",
                             "[Options]\nShown=true\nZoom=3\n\n[Other]\nX=1\n"},
                      Change{"newSectionAtTheEnd", "# comment\n[Other]\nX=1\n", "Options/Shown",
                             "false", "# comment\n[Other]\nX=1\n\n[Options]\nShown=false\n"},
                      Change{"generalKey", "Language=ja\n[Options]\nShown=1\n", "Language", "en",
                             "Language=en\n[Options]\nShown=1\n"},
                      Change{"crLfKept", "[Options]\r\nShown=false\r\n", "Options/Zoom", "2",
                             "[Options]\r\nShown=false\r\nZoom=2\n"},
                      Change{"quotedWhenNeeded", "", "Options/Name", " a;b\"c\\\n",
                             "[Options]\nName=\" a;b\\\"c\\\\\\n\"\n"},
                      // A file that was not ours gives way to one that holds the value alone.
                      Change{"foreign", "\xff\xfe[Options]\nShown=false\n", "Options/Shown", "true",
                             "[Options]\nShown=true\n"}),
    [](const ::testing::TestParamInfo<Change>& param) { return std::string(param.param.name); });

TEST(SettingsFlag, OnlyTrueOrOneIsOn)
{
    EXPECT_TRUE(SettingsFlagValue(std::string("true")));
    EXPECT_TRUE(SettingsFlagValue(std::string("1")));
    // The match is exact, so other words, other capitals and trailing blanks all count as off.
    for (const char* off : {"false", "0", "", "yes", "TRUE "})
        EXPECT_FALSE(SettingsFlagValue(std::string(off))) << off;
    EXPECT_FALSE(SettingsFlagValue(std::nullopt));
}

// GoogleTest builds a new fixture for each test, so no test sees files left on the disk by
// another.
class SettingsFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_disk.makeDirectory("/");
        m_disk.makeDirectory("/game");
    }
    std::string stored() const
    {
        const auto bytes = m_disk.contents(m_file);
        // The marker keeps a missing file apart from one that exists but is empty.
        return bytes ? std::string(bytes->begin(), bytes->end()) : std::string("<none>");
    }
    // Writes straight to the disk, bypassing StoreSetting, to stand for content that came from
    // elsewhere.
    void put(const std::string& text) { m_disk.put(m_file, {text.begin(), text.end()}); }

    test::MemoryFileSystem m_disk;
    const std::filesystem::path m_file = "/game/Ostrivan.ini";
};

TEST_F(SettingsFileTest, StoringReadsTheFileAgainSoAnotherWindowsValueStays)
{
    ASSERT_TRUE(StoreSetting(m_disk, m_file, "Options/A", "true"));
    // Another window stores its own option meanwhile.
    put(stored() + "B=1\n");
    // Passes only A, so B=1 can survive only if the store starts from what the file holds now.
    ASSERT_TRUE(StoreSetting(m_disk, m_file, "Options/A", "false"));
    EXPECT_EQ(stored(), "[Options]\nA=false\nB=1\n");
    EXPECT_EQ(ReadSettingsFile(m_disk, m_file).value("Options/B"), "1");
}

TEST_F(SettingsFileTest, AHugeFileIsNeitherReadNorKeptButReplacedWhenAnOptionChanges)
{
    // The text is 19 bytes over the limit, though A=true stands right at its start.
    put("[Options]\nA=true\n;" + std::string(SettingsText::kMaxBytes, 'x') + "\n");
    EXPECT_EQ(ReadSettingsFile(m_disk, m_file).value("Options/A"), std::nullopt);
    ASSERT_TRUE(StoreSetting(m_disk, m_file, "Options/B", "true"));
    // A is gone as well: the store started from empty settings, not from the part that would have
    // fitted.
    EXPECT_EQ(stored(), "[Options]\nB=true\n");
}

TEST_F(SettingsFileTest, WhatCannotBeReadGivesTheDefaultsAndCreatesNothing)
{
    // A folder at the file's own name makes both reading and storing fail.
    m_disk.makeDirectory(m_file);
    EXPECT_EQ(ReadSettingsFile(m_disk, m_file).text(), "");
    EXPECT_FALSE(StoreSetting(m_disk, m_file, "Options/A", "true"));
    m_disk.reset();
    // GoogleTest runs SetUp once per test, so the folders must be made again by hand after the
    // reset; now the file is simply missing.
    SetUp();
    EXPECT_EQ(ReadSettingsFile(m_disk, m_file).text(), "");
    EXPECT_EQ(stored(), "<none>");
}

// Each round makes a later file system call fail, until a store succeeds. Rounds that fail must
// leave the disk as it was, so the next one starts from the same state.
TEST_F(SettingsFileTest, AFailureAtAnyCallLeavesTheOldFileAndNoTemporaryOne)
{
    put("[Options]\nA=true\n");
    for (int k = 1;; ++k) {
        SCOPED_TRACE(k);
        // Ends the test should no round ever succeed, as the loop has no bound of its own.
        ASSERT_LT(k, 50);
        // The call counter runs on from round to round, so k is added to its present value: k = 1
        // hits the very next call.
        m_disk.failAtCall(m_disk.calls() + k);
        const bool stored = StoreSetting(m_disk, m_file, "Options/A", "false");
        // Done before the disk is looked at, so that a fault the store did not reach cannot
        // linger.
        m_disk.clearFaults();
        if (stored)
            break;
        // The local result hides the method of the same name, hence the explicit this.
        EXPECT_EQ(this->stored(), "[Options]\nA=true\n");
        // The full list of names is compared, so a leftover temporary file would show up as a
        // fourth entry.
        EXPECT_EQ(m_disk.names(), (std::vector<std::string>{"/", "/game", m_file.string()}));
    }
    EXPECT_EQ(stored(), "[Options]\nA=false\n");
}

} // namespace
} // namespace ostrivan
