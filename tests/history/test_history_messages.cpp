// Registration's results as the player reads them.
#include "history/HistoryMessages.h"

#include <gtest/gtest.h>

namespace ostrivan {
namespace {

// Each row pairs a Registration value with the exact sentence expected for it, so a change of
// wording, spacing or punctuation fails here. Numbers carry a blank where a plus sign would stand:
// record 12 reads "( 12)", and the sentence for new pattern 1 begins with a blank.
TEST(RegistrationMessage, WordsEachResult)
{
    struct Case
    {
        Registration result;
        const char* text;
    };
    const Case cases[] = {
        {Registration::New(1), " 1番目の新しいパターンとして登録しました"},
        {Registration::New(2340), " 2340番目の新しいパターンとして登録しました"},
        {Registration::Duplicate(2, PatternForm::Same), "登録パターン( 2)と同一です"},
        {Registration::Duplicate(2, PatternForm::MirrorLR),
         "登録パターン( 2)の左右反転形と同一です"},
        {Registration::Duplicate(12, PatternForm::Rotate180),
         "登録パターン( 12)の180度回転形と同一です"},
        {Registration::Duplicate(7, PatternForm::MirrorUD),
         "登録パターン( 7)の上下反転形と同一です"},
        // The square's forms: a record that is the new pattern turned left means the new one
        // is the record turned right.
        {Registration::Duplicate(3, PatternForm::Rotate90),
         "登録パターン( 3)の右90度回転形と同一です"},
        {Registration::Duplicate(3, PatternForm::Rotate270),
         "登録パターン( 3)の左90度回転形と同一です"},
        {Registration::Duplicate(4, PatternForm::MirrorDiagonal),
         "登録パターン( 4)の対角反転形と同一です"},
        {Registration::Duplicate(5, PatternForm::MirrorAntiDiagonal),
         "登録パターン( 5)の逆対角反転形と同一です"},
        {Registration::Busy(),
         "ほかのプログラムが登録中です。しばらくしてからもう一度登録してください"},
        {Registration::Failed("/home/p/.local/share/ostrivan/Ostrivan.lst"),
         "File Can't Open :/home/p/.local/share/ostrivan/Ostrivan.lst"},
        {Registration::OtherBoard(), "この盤のパターンではないので登録できません"},
    };
    // The literals are decoded as UTF-8 first, so the comparison is between characters and not
    // bytes. EXPECT_EQ lets the remaining rows run after a mismatch, and the streamed text names
    // the row that failed.
    for (const Case& c : cases)
        EXPECT_EQ(RegistrationMessage(c.result), QString::fromUtf8(c.text)) << c.text;
}

} // namespace
} // namespace ostrivan
