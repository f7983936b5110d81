#include "history/HistoryMessages.h"

#include "history/OleDate.h"

#include <QCoreApplication>
#include <QFile>

namespace ostrivan {

namespace {

// Numbers in the messages carry a leading blank in place of a sign.
QString Number(std::int64_t n)
{
    return QString::fromStdString(NumberText(n));
}

} // namespace

QString RegistrationMessage(const Registration& registration)
{
    const QString number = Number(registration.number);
    switch (registration.outcome) {
    case Registration::Outcome::New:
        //: %1 is the new record's number, with a leading blank in place of a sign.
        return QCoreApplication::translate("HistoryMessages",
                                           "%1番目の新しいパターンとして登録しました")
            .arg(number);
    case Registration::Outcome::Duplicate:
        switch (registration.form) {
        case PatternForm::Same:
            return QCoreApplication::translate("HistoryMessages", "登録パターン(%1)と同一です")
                .arg(number);
        case PatternForm::MirrorLR:
            return QCoreApplication::translate("HistoryMessages",
                                               "登録パターン(%1)の左右反転形と同一です")
                .arg(number);
        case PatternForm::Rotate180:
            return QCoreApplication::translate("HistoryMessages",
                                               "登録パターン(%1)の180度回転形と同一です")
                .arg(number);
        case PatternForm::MirrorUD:
            return QCoreApplication::translate("HistoryMessages",
                                               "登録パターン(%1)の上下反転形と同一です")
                .arg(number);
        // The record holds the new pattern turned left, so the new one is the record turned
        // right, and the other way round; the mirrors are their own inverses.
        case PatternForm::Rotate90:
            return QCoreApplication::translate("HistoryMessages",
                                               "登録パターン(%1)の右90度回転形と同一です")
                .arg(number);
        case PatternForm::Rotate270:
            return QCoreApplication::translate("HistoryMessages",
                                               "登録パターン(%1)の左90度回転形と同一です")
                .arg(number);
        case PatternForm::MirrorDiagonal:
            return QCoreApplication::translate("HistoryMessages",
                                               "登録パターン(%1)の対角反転形と同一です")
                .arg(number);
        case PatternForm::MirrorAntiDiagonal:
            return QCoreApplication::translate("HistoryMessages",
                                               "登録パターン(%1)の逆対角反転形と同一です")
                .arg(number);
        }
        break;
    case Registration::Outcome::Busy:
        // Another copy of the game kept the files locked for longer than a registration waits.
        return QCoreApplication::translate(
            "HistoryMessages",
            "ほかのプログラムが登録中です。しばらくしてからもう一度登録してください");
    case Registration::Outcome::Failed:
        return FileCantOpenMessage(registration.file);
    case Registration::Outcome::OtherBoard:
        return QCoreApplication::translate("HistoryMessages",
                                           "この盤のパターンではないので登録できません");
    }
    return FileCantOpenMessage(registration.file);
}

QString FileCantOpenMessage(const std::filesystem::path& file)
{
    // The path as the file system spells it, shown in the locale's encoding.
    return QCoreApplication::translate("HistoryMessages", "File Can't Open :%1")
        .arg(QFile::decodeName(file.c_str()));
}

QString RecordGetErrorMessage()
{
    return QCoreApplication::translate("HistoryMessages", "Record Data Get Error!");
}

QString IncompleteMessage()
{
    return QCoreApplication::translate("HistoryMessages", "未完成です");
}

QString CompleteQuestion()
{
    return QCoreApplication::translate("HistoryMessages", "完成です。ﾊﾟﾀｰﾝを登録しますか？");
}

} // namespace ostrivan
