#include "app/SolverStatus.h"

#include "app/SettingsFile.h"
#include "app/TilingService.h"
#include "solver/Completions.h"
#include "solver/GamePosition.h"
#include "solver/StatusText.h"

#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QSettings>
#include <QStatusBar>

namespace ostrivan {

namespace {

constexpr const char* kShownKey = "Options/ShowSolutionCount";

} // namespace

SolverStatus::SolverStatus(QMainWindow& window, const GameState& game, HistoryFiles files,
                           TilingService& service)
    : QObject(&window), m_game(game), m_files(std::move(files)), m_service(service)
{
    m_action = new QAction(QStringLiteral("解の数を表示(&V)"), this);
    m_action->setObjectName(QStringLiteral("MenuSolutionCount"));
    m_action->setCheckable(true);

    m_bar = new QStatusBar(&window);
    m_bar->setObjectName(QStringLiteral("SolverStatusBar"));
    // The window has a fixed size: nothing to grip.
    m_bar->setSizeGripEnabled(false);
    m_text = new QLabel(m_bar);
    m_text->setObjectName(QStringLiteral("SolverStatusText"));
    m_bar->addWidget(m_text, 1);
    window.setStatusBar(m_bar);

    const QSettings settings(SettingsFilePath(m_files.directory), QSettings::IniFormat);
    const bool shown = settings.value(QLatin1String(kShownKey), false).toBool();
    m_action->setChecked(shown);
    m_bar->setVisible(shown);
    connect(m_action, &QAction::toggled, this, &SolverStatus::onToggled);
    // Connected before the first count, so tilings that become ready in between are not missed.
    connect(&m_service, &TilingService::ready, this, &SolverStatus::refresh);
    refresh();
}

void SolverStatus::refresh()
{
    if (!m_action->isChecked())
        return;
    std::optional<CompletionCount> count;
    if (const std::shared_ptr<const Tilings> tilings = m_service.tilings()) {
        count = CountCompletions(*tilings, m_registered.current(*tilings, m_files),
                                 PlacedPosition(m_game));
    }
    m_text->setText(QString::fromStdString(StatusText(count)));
}

void SolverStatus::onToggled(bool on)
{
    QSettings settings(SettingsFilePath(m_files.directory), QSettings::IniFormat);
    settings.setValue(QLatin1String(kShownKey), on);
    settings.sync();
    refresh();
    m_bar->setVisible(on);
}

} // namespace ostrivan
