/*
 * Counts the completions left for the placed pieces and words the result in a status bar that
 * other options may share. A refresh runs when this option is toggled, when tilings become ready,
 * when a scan of the registered records ends and when the language changes. The bar and its label
 * are made together on first demand, so the code that shows or hides them must cope with their
 * absence.
 */
#include "app/SolverStatus.h"

#include "app/BoardTilings.h"
#include "app/RegisteredWatch.h"
#include "app/SettingsFile.h"
#include "app/TilingService.h"
#include "pieces/Pieces.h"
#include "platform/Retranslate.h"
#include "solver/Completions.h"
#include "solver/GamePosition.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QMainWindow>
#include <QStatusBar>

namespace ostrivan {

namespace {

constexpr const char* kShownKey = "Options/ShowSolutionCount";

} // namespace

QString StatusText(const std::optional<CompletionCount>& count)
{
    if (!count)
        return QCoreApplication::translate("ostrivan::SolverStatus", "計算中…");
    if (count->total == 0)
        return NoCompletionText();
    // `%n` takes the total and `%1` the unregistered count: 12 completions, 5 of them
    // unregistered, read "完成できる配置: 12 通り (未登録 5)".
    return QCoreApplication::translate("ostrivan::SolverStatus",
                                       "完成できる配置: %n 通り (未登録 %1)", nullptr, count->total)
        .arg(count->unregistered);
}

QString NoCompletionText()
{
    return QCoreApplication::translate("ostrivan::SolverStatus", "この配置からは完成できません");
}

SolverStatus::SolverStatus(QMainWindow& window, const GameState& game, RegisteredWatch& registered,
                           TilingService& service, const StoredSettings& stored)
    : QObject(&window), m_window(window), m_game(game), m_registered(registered), m_service(service)
{
    // Made before anything else here, because `showBar`, `bar` and `refresh` all read its checked
    // state.
    m_action = NewOptionAction(this, "MenuSolutionCount", QString(), stored, kShownKey);
    showBar();
    OnLanguageChange(&window, [this] {
        m_action->setText(tr("解の数を表示(&V)"));
        refresh();
    });
    connect(m_action, &QAction::toggled, this, &SolverStatus::onToggled);
    // Connected before the first count, so tilings that become ready in between are not missed.
    connect(&m_service, &TilingService::ready, this, &SolverStatus::refresh);
    connect(&m_registered, &RegisteredWatch::scanned, this, &SolverStatus::refresh);
    refresh();
}

QStatusBar& SolverStatus::bar()
{
    // Made when first shown: hidden, it would still take its share of the window's events
    // before the first frame.
    if (m_bar == nullptr) {
        m_bar = new QStatusBar(&m_window);
        m_bar->setObjectName(QStringLiteral("SolverStatusBar"));
        // The window has a fixed size: nothing to grip.
        m_bar->setSizeGripEnabled(false);
        m_text = new QLabel(m_bar);
        m_text->setObjectName(QStringLiteral("SolverStatusText"));
        // Another option may be the one that asked for the bar, so the label follows this option
        // alone.
        m_text->setVisible(m_action->isChecked());
        m_bar->addWidget(m_text, 1);
        m_bar->hide();
        m_window.setStatusBar(m_bar);
    }
    return *m_bar;
}

void SolverStatus::refresh()
{
    // With the option off nothing is counted and no bar is made; `onToggled` catches up when it is
    // switched on.
    if (!m_action->isChecked())
        return;
    (void)bar();
    std::optional<CompletionCount> count;
    const std::shared_ptr<const Tilings> tilings = TilingsOfBoard(m_service, m_game);
    // While this gives null, `count` stays empty and the text says that counting is under way.
    if (const std::shared_ptr<const RegisteredTilings> registered = m_registered.current(tilings))
        count = CountCompletions(*tilings, *registered, PlacedPosition(m_game));
    // A complete board has its one completion: itself.
    if (count && count->total > 0 && PieceCountLoose(m_game) == 0)
        m_text->setText(tr("完成"));
    else
        m_text->setText(StatusText(count));
}

void SolverStatus::shareBar(QAction* option)
{
    // The pointer is read at every later `showBar`, so the option must live as long as this
    // object.
    m_sharers.push_back(option);
    connect(option, &QAction::toggled, this, &SolverStatus::showBar);
    showBar();
}

void SolverStatus::showBar()
{
    bool shown = m_action->isChecked();
    if (m_text != nullptr)
        m_text->setVisible(shown);
    for (const QAction* option : m_sharers)
        shown = shown || option->isChecked();
    // With this option off and a sharer on, the bar shows without the count. With all of them off,
    // an existing bar is hidden, but none is made just to be hidden.
    if (shown || m_bar != nullptr)
        bar().setVisible(shown);
}

void SolverStatus::onToggled(bool)
{
    // Before `showBar`, so that the bar appears with its new text already set.
    refresh();
    showBar();
}

} // namespace ostrivan
