#include "help/HowToPlayText.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

namespace ostrivan {
namespace {

// The text as the Japanese game shows it, in the UTF-8 the checks below compare.
std::string JapaneseText()
{
    return HowToPlayText().toStdString();
}

std::vector<std::string> splitCrLf(const std::string& text)
{
    std::vector<std::string> lines;
    std::size_t from = 0;
    for (;;) {
        const std::size_t at = text.find("\r\n", from);
        lines.push_back(text.substr(from, at == std::string::npos ? std::string::npos : at - from));
        if (at == std::string::npos) {
            return lines;
        }
        from = at + 2;
    }
}

// Decodes UTF-8 so the checks below compare code points, not bytes that merely look alike.
std::u32string codePoints(const std::string& s)
{
    std::u32string out;
    for (std::size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        int extra = 0;
        char32_t cp = b;
        if (b >= 0xF0) {
            extra = 3;
            cp = b & 0x07u;
        } else if (b >= 0xE0) {
            extra = 2;
            cp = b & 0x0Fu;
        } else if (b >= 0xC0) {
            extra = 1;
            cp = b & 0x1Fu;
        }
        for (int k = 1; k <= extra; ++k) {
            cp = (cp << 6) |
                 (static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]) & 0x3Fu);
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(extra) + 1;
    }
    return out;
}

TEST(HowToPlayText, AHundredAndNineLinesJoinedByCrLf)
{
    const std::string text = JapaneseText();
    std::size_t crlf = 0;
    for (std::size_t at = text.find("\r\n"); at != std::string::npos;
         at = text.find("\r\n", at + 2)) {
        ++crlf;
    }
    EXPECT_EQ(crlf, 108u);
    ASSERT_GE(text.size(), 2u);
    EXPECT_EQ(text.substr(0, 2), "\r\n");
    EXPECT_NE(text.back(), '\n');
    EXPECT_NE(text.back(), '\r');
    // No stray line breaks of another kind.
    std::size_t lf = 0;
    for (const char c : text) {
        lf += c == '\n' ? 1u : 0u;
    }
    EXPECT_EQ(lf, 108u);

    const std::vector<std::string> lines = splitCrLf(text);
    // The text as it was first written, then the sections on the problems, the clock and the
    // kept game, and on the boards, each after two blank lines, as the sections before them.
    ASSERT_EQ(lines.size(), 109u);
    for (const int empty :
         {1, 7, 12, 16, 21, 31, 35, 36, 46, 52, 53, 60, 64, 68, 72, 76, 77, 85, 90, 94, 95, 103}) {
        EXPECT_TRUE(lines[static_cast<std::size_t>(empty - 1)].empty()) << "line " << empty;
    }
    EXPECT_EQ(lines[7], "＜ゲームの進め方＞");
    EXPECT_EQ(lines[36], "＜完全制覇へのヒント＞");
    EXPECT_EQ(lines[53], "＜便利な機能＞");
    EXPECT_EQ(lines[77], "＜問題と経過時間＞");
    EXPECT_EQ(lines[95], "＜盤の形＞");
}

struct LineCase
{
    int line;
    std::u32string expected;
};

class HowToPlayLine : public ::testing::TestWithParam<LineCase>
{
};

TEST_P(HowToPlayLine, MatchesCharacterByCharacter)
{
    const std::vector<std::string> lines = splitCrLf(JapaneseText());
    ASSERT_EQ(lines.size(), 109u);
    const std::u32string actual = codePoints(lines[static_cast<std::size_t>(GetParam().line - 1)]);
    const std::u32string& expected = GetParam().expected;
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(static_cast<unsigned>(actual[i]), static_cast<unsigned>(expected[i]))
            << "character " << i + 1;
    }
}

// Written with escapes so that a half-width mark or an ASCII space cannot pass for its
// full-width twin.
const LineCase s_lineCases[] = {
    {18, U"\u3000\u3000\u3000選択したピース上で\uFF64右クリックすると左に90度回転します\uFF61"},
    {43, U"\u3000\u3000\u3000\u3000\u3000\u3000\u25A1\u3000\u25A0"},
    {49, U"\u3000\u3000\u3000\u3000\u3000\u3000\u25A0\u25A0 \u3000\u3000\u25A0\u25A1"},
    {50, U"\u3000\u3000\u3000\u3000\u25A0\u25A0\u25A0\u25A1 \u25A0\u25A0\u25A0\u25A1"},
    {51, U"\u3000\u3000\u3000\u3000\u25A1\u25A1\u25A1\u25A1 \u25A0\u25A1\u25A1\u25A1"},
    {19, U"\u3000\u3000\u3000Shiftキーを押しながら右クリックで左右反転します\uFF61"},
    // The menu and the item as the menu bar names them: "ｹﾞｰﾑ" in half-width kana, "新たに".
    {33, U"\u3000\u3000\u3000盤面上のピースを全てクリアするには\uFF64メニューバーの"
         U"\uFF79\uFF9E\uFF70\uFF91から新た"},
    {34, U"\u3000\u3000に始めるを選択します\uFF61"},
    {54, U"\uFF1C便利な機能\uFF1E"},
    {56, U"\u3000\u3000\u3000Tabキーで盤面にないピースを番号順に\uFF64その後で盤面のピースを選択し"
         U"\uFF64"},
    {59, U"\u3000\u3000Rかスペースキーで左に90度回転\uFF64Mキーで左右反転\uFF64Escキーで選択を"
         U"解除\uFF61"},
    {62, U"\u3000\u3000\u3000メニューバーの\uFF79\uFF9E\uFF70\uFF91から元に戻す(Ctrl+Z)を選択すると"
         U"１手前に戻り\uFF64"},
    {70, U"\u3000\u3000\u3000メニューバーの\uFF75\uFF8C\uFF9F\uFF7C\uFF6E\uFF9Dから解の数を表示を"
         U"選択すると\uFF64今のピースの置き"},
    {87, U"\u3000\u3000\u3000メニューバーの\uFF75\uFF8C\uFF9F\uFF7C\uFF6E\uFF9Dから経過時間を表示を"
         U"選択すると\uFF64最初にピースを"},
};

INSTANTIATE_TEST_SUITE_P(Lines, HowToPlayLine, ::testing::ValuesIn(s_lineCases));

// The words the player reads as one, with the line breaks and the indent of the next line taken
// out: a menu name split over two lines still counts.
std::string runningText()
{
    std::string joined;
    for (const std::string& line : splitCrLf(JapaneseText())) {
        std::size_t from = 0;
        while (line.compare(from, 3, "\u3000") == 0)
            from += 3;
        joined += line.substr(from);
    }
    return joined;
}

TEST(HowToPlayText, NamesTheGameMenuAndItsNewGameItem)
{
    const std::string text = runningText();
    EXPECT_EQ(text.find("ファイル"), std::string::npos);
    EXPECT_EQ(text.find("新しく始める"), std::string::npos);
    EXPECT_NE(text.find("メニューバーのｹﾞｰﾑから新たに始めるを選択します"), std::string::npos);
}

// The later items by the names their menus give them, each in the menu that holds it.
TEST(HowToPlayText, NamesTheProblemsTheClockAndTheKeptGameAsTheMenusDo)
{
    const std::string text = runningText();
    for (const char* words : {"メニューバーのｹﾞｰﾑから問題を出すを選択すると",
                              "メニューバーのｵﾌﾟｼｮﾝから経過時間を表示を選択すると",
                              "メニューバーのｵﾌﾟｼｮﾝから終了時の配置を次回に復元するを選択すると",
                              "かんたんで４個", "ふつうで６個", "むずかしいで８個", "今日の問題"}) {
        EXPECT_NE(text.find(words), std::string::npos) << words;
    }
}

// The board choice by the menu's own words, the boards by their items' captions, and what each
// board keeps apart.
TEST(HowToPlayText, NamesTheBoardChoiceAndTheBoardsAsTheMenuDoes)
{
    const std::string text = runningText();
    for (const char* words :
         {"メニューバーのｵﾌﾟｼｮﾝから盤の形を選ぶと", "6×10 (標準)", "5×12", "4×15", "3×20",
          "8×8 (中央に穴)", "元に戻す(Ctrl+Z)で前の盤と配置に戻ります", "6×10で２３３９",
          "5×12で１０１０", "4×15で３６８", "3×20で２", "8×8で６５通り",
          "８パターンが１パターンで代表",
          "登録した記録､解の数､ヒント､問題と最速の記録は､盤ごとに別々です"}) {
        EXPECT_NE(text.find(words), std::string::npos) << words;
    }
}

} // namespace
} // namespace ostrivan
