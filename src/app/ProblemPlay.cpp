/*
 * Deals problems from the board's tilings, times their play and judges a finish against the stored
 * best time. A menu choice runs ask, which lays the pieces and restarts the clock; observe then
 * compares position snapshots, tells the clock of moves and calls finish once no piece is loose.
 * The status bar text comes from the clock and m_finished, refreshed by a one-second timer.
 * Through the saved game file, keep and resume carry the problem, the hint mark and the clock over
 * to the next run.
 */
#include "app/ProblemPlay.h"

#include "app/BoardTilings.h"
#include "app/SettingsFile.h"
#include "app/TilingService.h"
#include "files/FileSystem.h"
#include "pieces/Pieces.h"
#include "platform/LocalClock.h"
#include "platform/MenuFill.h"
#include "platform/Retranslate.h"
#include "problems/DailyProblem.h"
#include "problems/ProblemSetup.h"
#include "solver/CellMask.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <utility>
#include <vector>

namespace ostrivan {

namespace {

constexpr const char* kClockKey = "Options/ShowPlayTime";
constexpr const char* kKeepKey = "Options/KeepPositionAtExit";

// Setting the system time does not disturb the steady clock, so elapsed times hold. Its zero point
// is arbitrary: only the difference between two readings means anything.
Millis SteadyNow()
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

CalendarDate LocalToday()
{
    const QDate today = LocalNow().date();
    return {today.year(), today.month(), today.day()};
}

QString PlayTime(int seconds)
{
    return QString::fromStdString(FormatPlayTime(seconds));
}

} // namespace

ProblemPlay::ProblemPlay(QWidget& window, GameState& game, const StoredSettings& stored,
                         TilingService& service, std::function<QStatusBar&()> bar,
                         StepRunner runStep)
    : QObject(&window), m_window(window), m_game(game), m_directory(stored.directory()),
      m_service(service), m_runStep(std::move(runStep)), m_now(&SteadyNow), m_today(&LocalToday)
{
    m_item = new QAction(this);
    struct Item
    {
        const char* name;
        const char* caption;
        ProblemKind::Source source;
        ProblemLevel level;
    };
    // The level in the daily row plays no part in choosing the problem, since ask draws that one
    // by date.
    static constexpr Item kItems[] = {
        {"MenuProblemEasy", QT_TR_NOOP("かんたん (残り4ピース)"), ProblemKind::Source::Level,
         ProblemLevel::Easy},
        {"MenuProblemNormal", QT_TR_NOOP("ふつう (残り6ピース)"), ProblemKind::Source::Level,
         ProblemLevel::Normal},
        {"MenuProblemHard", QT_TR_NOOP("むずかしい (残り8ピース)"), ProblemKind::Source::Level,
         ProblemLevel::Hard},
        {"MenuProblemDaily", QT_TR_NOOP("今日の問題(&D)"), ProblemKind::Source::Daily,
         ProblemLevel::Normal},
    };
    // Each item's caption, set here and again on every change of language.
    std::vector<std::pair<QAction*, const char*>> captions = {
        {m_item, QT_TR_NOOP("問題を出す(&P)")}};
    for (const Item& item : kItems) {
        auto* action = new QAction(this);
        m_items.push_back(action);
        captions.emplace_back(action, item.caption);
        action->setObjectName(QLatin1String(item.name));
        connect(action, &QAction::triggered, this,
                [this, source = item.source, level = item.level] {
                    // The date is read when the item is chosen, so a program left running past
                    // midnight gives the new day's problem.
                    ProblemKind kind{source, level, {}};
                    if (source == ProblemKind::Source::Daily)
                        kind.date = m_today();
                    ask(kind);
                });
    }

    m_clockOption = NewOptionAction(this, "MenuPlayTime", QString(), stored, kClockKey);
    captions.emplace_back(m_clockOption, QT_TR_NOOP("経過時間を表示(&T)"));
    m_keepOption = NewOptionAction(this, "MenuKeepPosition", QString(), stored, kKeepKey);
    captions.emplace_back(m_keepOption, QT_TR_NOOP("終了時の配置を次回に復元する(&E)"));

    // Has to be in place before the language callback and showClock below, as both can reach
    // clockLabel, which calls it.
    m_bar = std::move(bar);
    m_timer = new QTimer(this);
    m_timer->setInterval(1000);
    connect(m_timer, &QTimer::timeout, this, &ProblemPlay::tick);
    connect(m_clockOption, &QAction::toggled, this, &ProblemPlay::showClock);
    OnLanguageChange(&window, [this, captions = std::move(captions)] {
        for (const auto& [action, caption] : captions)
            action->setText(tr(caption));
        if (QMenu* menu = m_item->menu())
            nameMenu(*menu);
        // A finished board's words too, which no tick shows again.
        tick();
    });

    // Connected before the first look, so tilings that become ready in between are not missed.
    connect(&m_service, &TilingService::ready, this, &ProblemPlay::enableItems);
    enableItems();
    showClock();
}

QAction* ProblemPlay::submenuIn(QMenu& game)
{
    SubmenuOnFirstShow(game, m_window, *m_item, "MenuProblem", m_items,
                       [this](QMenu& menu) { nameMenu(menu); });
    return m_item;
}

// Drops the mnemonic marker from the caption, so an ending of (&P) is named as (P).
void ProblemPlay::nameMenu(QMenu& menu) const
{
    // The popup is a window of its own; a screen reader names it when it opens.
    menu.setAccessibleName(m_item->text().remove(QLatin1Char('&')));
}

// Two sources share no zero point, so the elapsed time is read from the old one before the switch
// and the clock is rebuilt on the new one in the same phase. With 5000 ms played and a new source
// reading 100, play goes on from 5000 ms.
void ProblemPlay::setTimeSource(std::function<Millis()> now)
{
    const Millis elapsed = m_clock.elapsed(m_now());
    m_now = std::move(now);
    m_clock = PlayClock::Resumed(m_clock.phase(), elapsed, m_now());
}

PieceSet ProblemPlay::fixedPieces() const
{
    PieceSet fixed = 0;
    for (int n = 1; n <= kPieceCount; ++n) {
        if (PieceIsFixed(m_game, n))
            fixed |= PieceBit(n);
    }
    return fixed;
}

void ProblemPlay::enableItems()
{
    // A problem is made from the tilings, which are ready within moments of the first frame.
    const bool ready = TilingsOfBoard(m_service, m_game) != nullptr;
    for (QAction* action : m_items)
        action->setEnabled(ready);
}

// The present position becomes the baseline, so the next observe does not take the laying of a
// problem for a move by the player. Callers must therefore have the new position in place first.
void ProblemPlay::restart()
{
    m_clock.reset();
    m_finished.reset();
    m_seen = PositionCapture(m_game);
    showClock();
}

// With the masks in m_laid all zero, problemIntact has nothing to compare and holds.
void ProblemPlay::startFree()
{
    m_kind = {};
    m_laid = {};
    m_hinted = false;
    restart();
}

// The mark lasts until ask, startFree or a resumed game replaces it, and finish hands it to the
// judging.
void ProblemPlay::markHinted()
{
    m_hinted = true;
}

// Without tilings or a resulting problem this returns early, leaving the game, the clock and the
// current problem as they were.
void ProblemPlay::ask(ProblemKind kind)
{
    const std::shared_ptr<const Tilings> tilings = TilingsOfBoard(m_service, m_game);
    if (!tilings)
        return;
    // Seeded at the first request and then kept, so later problems continue one random sequence.
    // The daily problem does not draw on it.
    if (!m_random)
        m_random.emplace(std::random_device{}());
    const std::optional<Problem> problem =
        kind.source == ProblemKind::Source::Daily
            ? DailyProblem(*tilings, kind.date)
            : MakeProblem(*tilings, LooseCount(kind.level), *m_random);
    if (!problem)
        return;
    // The restart below must follow this step, because it captures the laid position.
    m_runStep([&] { ProblemLay(m_game, *problem); });
    m_kind = kind;
    m_laid = problem->laid;
    m_hinted = false;
    restart();
}

void ProblemPlay::observe()
{
    // The board may have changed, and with it whether its tilings are there to make problems.
    enableItems();
    PositionSnapshot now = PositionCapture(m_game);
    // The first look, after start-up, only learns the position.
    if (!m_seen) {
        m_seen = std::move(now);
        return;
    }
    // A report that left the position as it was does not count as a move, so the clock is not told
    // of it.
    if (*m_seen == now)
        return;
    m_seen = std::move(now);
    m_clock.moved(m_now());
    // As long as the clock stays stopped, filling the board again is not judged a second time and
    // the first finish keeps its time.
    if (PieceCountLoose(m_game) == 0 && m_clock.phase() != PlayClock::Phase::Stopped) {
        m_clock.completed(m_now());
        finish();
    }
    showClock();
}

// Tells whether the pieces laid by the problem are still fixed on exactly the cells they were
// given. A zero mask stands for a piece the problem left loose and is passed over.
bool ProblemPlay::problemIntact() const
{
    for (int n = 1; n <= kPieceCount; ++n) {
        const auto p = static_cast<std::size_t>(n - 1);
        if (m_laid[p] != 0 &&
            (!PieceIsFixed(m_game, n) || CellsHolding(m_game.board.cells, n) != m_laid[p]))
            return false;
    }
    return true;
}

// The time is recorded first without a result, so a finish that cannot be judged still shows its
// plain time. A result is added only for a kind of play that has a best-time key and whose laid
// pieces are undisturbed.
void ProblemPlay::finish()
{
    const int seconds = m_clock.seconds(m_now());
    const std::string key = BestTimeKey(m_kind, m_game.board.outline());
    m_finished = Finished{std::nullopt, seconds};
    if (key.empty() || !problemIntact())
        return;
    // A value edited by hand into anything but a time counts as none, and is replaced by the
    // next finish.
    const std::optional<int> best =
        ParseBestTime(SettingValue(m_directory, key.c_str()).toStdString());
    const FinishResult result = JudgeFinish(seconds, best, m_hinted);
    // Only a new record touches the settings, and it is stored as bare seconds: 1 minute 15 is
    // written as 75.
    if (result.kind == FinishResult::Kind::NewRecord)
        StoreSettingValue(m_directory, key.c_str(), QString::number(result.seconds));
    m_finished->result = result;
}

QString ProblemPlay::clockText() const
{
    if (m_clock.phase() != PlayClock::Phase::Stopped || !m_finished)
        return tr("経過 %1").arg(PlayTime(m_clock.seconds(m_now())));
    // A finish has no result when there was no key, when a laid piece was disturbed, or when the
    // game was resumed already finished.
    if (!m_finished->result)
        return tr("完成 %1").arg(PlayTime(m_finished->seconds));
    const FinishResult& result = *m_finished->result;
    switch (result.kind) {
    case FinishResult::Kind::NewRecord:
        return tr("完成 %1 新記録").arg(PlayTime(result.seconds));
    case FinishResult::Kind::NotBetter:
        return tr("完成 %1 (最速 %2)").arg(PlayTime(result.seconds), PlayTime(result.best));
    case FinishResult::Kind::Hinted:
        return tr("完成 %1 (ヒントあり)").arg(PlayTime(result.seconds));
    }
    return {};
}

void ProblemPlay::tick()
{
    if (m_clockOption->isChecked())
        clockLabel().setText(clockText());
}

// The label is made at the first need, so the status bar is not asked for while the option stays
// off. The bar is its parent and deletes it.
QLabel& ProblemPlay::clockLabel()
{
    if (m_text == nullptr) {
        QStatusBar& bar = m_bar();
        m_text = new QLabel(&bar);
        m_text->setObjectName(QStringLiteral("PlayClockText"));
        bar.addPermanentWidget(m_text);
    }
    return *m_text;
}

void ProblemPlay::showClock()
{
    const bool shown = m_clockOption->isChecked();
    if (shown)
        clockLabel().show();
    else if (m_text != nullptr)
        m_text->hide();
    tick();
    // Outside the running phase the one tick above is enough, so the timer rests.
    if (shown && m_clock.phase() == PlayClock::Phase::Running)
        m_timer->start();
    else
        m_timer->stop();
}

// Answers true only when a kept game was brought back; on false the problem and the clock are
// unchanged.
bool ProblemPlay::resume()
{
    if (!m_keepOption->isChecked())
        return false;
    const std::optional<SavedGame> saved =
        ResumeSavedGame(m_game, SystemFiles(), m_directory / kSavedGameFileName);
    if (!saved)
        return false;
    m_kind = saved->problem;
    m_hinted = saved->hinted;
    m_laid = {};
    // The masks are read off the board, so this has to come after the saved game was restored to
    // it.
    for (int n = 1; n <= kPieceCount; ++n) {
        const auto p = static_cast<std::size_t>(n - 1);
        if (saved->pieces[p].fixed)
            m_laid[p] = CellsHolding(m_game.board.cells, n);
    }
    // Counting goes on from the saved elapsed time at the present reading, so the time the program
    // was closed is not added.
    m_clock = PlayClock::Resumed(saved->clockPhase, saved->clockElapsed, m_now());
    m_finished.reset();
    // The verdict is not carried over, only the time, so a game kept after its finish shows as
    // completed without a record or best time.
    if (m_clock.phase() == PlayClock::Phase::Stopped)
        m_finished = Finished{std::nullopt, m_clock.seconds(m_now())};
    m_seen = PositionCapture(m_game);
    showClock();
    return true;
}

// Writes the game for the next start, or removes the file when the option is off. The 999 in the
// cap keeps the last second whole: were the limit 10 seconds, 10999 ms would still count as 10.
void ProblemPlay::keep()
{
    const std::filesystem::path file = m_directory / kSavedGameFileName;
    if (!m_keepOption->isChecked()) {
        // A game kept before the option was turned off would come back the day it is turned on
        // again, long forgotten.
        SystemFiles().remove(file);
        return;
    }
    SavedGame saved = SaveGame(m_game);
    saved.problem = m_kind;
    // A hint taken in free play is not kept, since the mark is saved only along with a problem.
    saved.hinted = m_kind.source != ProblemKind::Source::None && m_hinted;
    saved.clockPhase = m_clock.phase();
    // Past the longest time the file holds, the clock stands still rather than losing the game.
    saved.clockElapsed =
        std::min<Millis>(m_clock.elapsed(m_now()), Millis{kLongestSeconds} * 1000 + 999);
    WriteSavedGame(SystemFiles(), file, saved);
}

} // namespace ostrivan
