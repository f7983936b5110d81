#include "history/HistoryMessages.h"

#include "history/OleDate.h"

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
    switch (registration.outcome) {
    case Registration::Outcome::New:
        return Number(registration.number) +
               QStringLiteral("番目の新しいパターンとして登録しました");
    case Registration::Outcome::Duplicate: {
        const QString head = QStringLiteral("登録パターン(") + Number(registration.number);
        switch (registration.form) {
        case PatternForm::Same:
            return head + QStringLiteral(")と同一です");
        case PatternForm::MirrorLR:
            return head + QStringLiteral(")の左右反転形と同一です");
        case PatternForm::Rotate180:
            return head + QStringLiteral(")の180度回転形と同一です");
        case PatternForm::MirrorUD:
            return head + QStringLiteral(")の上下反転形と同一です");
        }
        break;
    }
    case Registration::Outcome::Busy:
        // Another copy of the game kept the files locked for longer than a registration waits.
        return QStringLiteral(
            "ほかのプログラムが登録中です。しばらくしてからもう一度登録してください");
    case Registration::Outcome::Failed:
        return FileCantOpenMessage(registration.file);
    }
    return FileCantOpenMessage(registration.file);
}

QString FileCantOpenMessage(const std::filesystem::path& file)
{
    // The path as the file system spells it, shown in the locale's encoding.
    return QStringLiteral("File Can't Open :") + QFile::decodeName(file.c_str());
}

QString RecordGetErrorMessage()
{
    return QStringLiteral("Record Data Get Error!");
}

QString IncompleteMessage()
{
    return QStringLiteral("未完成です");
}

QString CompleteQuestion()
{
    return QStringLiteral("完成です。ﾊﾟﾀｰﾝを登録しますか？");
}

} // namespace ostrivan
