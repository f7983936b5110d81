/*
 * Prints the usual console report while collecting times and counters, then adds a Markdown table
 * that sets figures against baselines and targets. ReportRuns files each accepted run in m_figures
 * by function name and size, a median taking precedence over single runs. Finalize must come after
 * it: it walks the pairings, looks up both sides and prints a row where both exist. A missed
 * target shows as NO in the table and has no other effect here.
 */
#include "RatioReporter.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <ostream>

namespace ostrivan::bench {

namespace {

// One comparison in the final table. The names are looked up as strings and must match the
// registered benchmark functions exactly, as a name that is not found drops the row without a
// message. Entries that leave out the last three fields compare equal sizes, or size 0 when there
// is no baseline.
struct Pairing
{
    const char* figure;
    const char* game;
    const char* baseline;    // nullptr: the game's own figure for an empty history
    const char* counter;     // compared instead of the time when set
    double maxRatio;         // 0: no ratio target
    double maxMillis;        // 0: no absolute target
    double maxAbove;         // 0: no target above the baseline (ms, or the counter's unit)
    long long onlyKey = -1;  // >= 0: only the game's figure for this n
    long long baseKey = -1;  // >= 0: always against the baseline's figure for this n
    long long keyModulo = 0; // > 0: against the baseline's figure for n modulo this
};

// The length must match the number of entries: one too many does not compile, and one too few
// leaves a last entry with null names.
constexpr std::array<Pairing, 19> s_pairings = {{
    {"start-up to first frame", "BM_StartupGame", "BM_StartupBaseline", nullptr, 1.5, 0, 0},
    {"start-up to first frame in English", "BM_StartupGameEnglish", "BM_StartupBaseline", nullptr,
     1.5, 0, 0},
    {"resident memory after start-up", "BM_ResidentGame", "BM_ResidentBaseline", "rss_kB", 1.25, 0,
     0},
    {"drag step of piece 8", "BM_DragGame", "BM_DragBaseline", nullptr, 1.2, 0, 0},
    {"whole repaint of the view (1: caches emptied first)", "BM_RepaintGame", "BM_RepaintBaseline",
     nullptr, 0, 0, 0},
    {"registration (FileSave)", "BM_FileSave", "BM_ReadRecordsBaseline", nullptr, 0, 5.0, 0},
    {"history list (FileLst)", "BM_FileLst", "BM_FillListBaseline", nullptr, 0, 30.0, 0},
    {"history dialog shown", "BM_HistoryShown", nullptr, nullptr, 0, 0, 30.0},
    {"resident memory with the history shown", "BM_ResidentHistory", nullptr, "rss_kB", 0, 0,
     50.0 * 1024},
    {"all tilings (n threads, 0 all cores)", "BM_Tilings", "BM_TilingsIndexBaseline", nullptr, 0,
     50.0, 0},
    {"all tilings on one thread against the reference", "BM_Tilings", "BM_TilingsReference",
     nullptr, 0.6, 0, 0, 1, 1},
    {"all tilings on all cores against the reference on one", "BM_Tilings", "BM_TilingsReference",
     nullptr, 0.1, 0, 0, 0, 1},
    {"each board's tilings against 6 x 10 (board x 10 + threads)", "BM_TilingsBoard", "BM_Tilings",
     nullptr, 2.0, 0, 0, -1, -1, 10},
    {"completion query (n placed)", "BM_CompletionQuery", "BM_CompletionScanBaseline", nullptr, 0,
     0.1, 0},
    {"registered tilings (n records)", "BM_RegisteredTilings", "BM_ReadRecordsBaseline", nullptr, 0,
     5.0, 0},
    {"undo or redo of a whole board", "BM_UndoGame", "BM_UndoBaseline", nullptr, 2.0, 0, 0},
    {"key move of piece 2 (vs the mouse's drag)", "BM_KeyMoveGame", "BM_KeyMoveMouseBaseline",
     nullptr, 0, 0, 0},
    {"hint (vs redo of the same piece)", "BM_HintGame", "BM_HintUndoBaseline", nullptr, 0, 0, 0},
    {"making a problem (n loose)", "BM_MakeProblem", "BM_ProblemCheckBaseline", nullptr, 0, 5.0, 0},
}};

// The format must take exactly one double. Text beyond 63 characters is cut off.
std::string Format(const char* format, double value)
{
    std::array<char, 64> text{};
    std::snprintf(text.data(), text.size(), format, value);
    return text.data();
}

// Without a counter the value is in seconds: 0.0005 prints as 500.0 us and 0.005 as 5.00 ms. With
// one, the value is printed as it is, so the counter must already be in kB.
std::string Amount(double value, const char* counter)
{
    if (counter != nullptr) {
        return Format("%.0f kB", value);
    }
    const double ms = value * 1e3;
    return ms < 1.0 ? Format("%.1f us", ms * 1e3) : Format("%.2f ms", ms);
}

} // namespace

void RatioReporter::ReportRuns(const std::vector<Run>& reports)
{
    ConsoleReporter::ReportRuns(reports);
    for (const Run& run : reports) {
        if (run.error_occurred || run.iterations == 0) {
            continue;
        }
        // Of the aggregates only the median is kept; the mean, the deviation and the others would
        // overwrite it under the same key.
        const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
        if (run.run_type == Run::RT_Aggregate && !median) {
            continue;
        }
        const std::string& args = run.run_name.args; // "records:250"
        // Without a colon, find gives npos, and adding 1 wraps to 0, so the whole text is parsed.
        // A benchmark without arguments therefore lands under 0.
        const long long records = std::atoll(args.substr(args.find(':') + 1).c_str());
        Figure& figure = m_figures[run.run_name.function_name][records];
        // Single runs replace one another until a median arrives; after that they are ignored.
        if (figure.median && !median) {
            continue;
        }
        figure.median = median;
        // The adjusted time is per iteration in the run's own unit, so 5 ms is divided by 1000 to
        // give 0.005 seconds.
        figure.seconds =
            run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        for (const auto& [name, counter] : run.counters) {
            figure.counters[name] = counter.value;
        }
    }
}

void RatioReporter::Finalize()
{
    std::ostream& out = GetOutputStream();
    out << "\n| figure | n | game | baseline | ratio | target | met |\n"
        << "|---|---:|---:|---:|---:|---|---|\n";
    for (const Pairing& p : s_pairings) {
        const auto game = m_figures.find(p.game);
        const auto base = m_figures.find(p.baseline != nullptr ? p.baseline : p.game);
        // A benchmark left out by a filter has no figures, so its row is skipped.
        if (game == m_figures.end() || base == m_figures.end()) {
            continue;
        }
        for (const auto& [records, g] : game->second) {
            if (p.onlyKey >= 0 && records != p.onlyKey) {
                continue;
            }
            // With no baseline, base is the game's own map, and key 0 selects its figure for the
            // empty history.
            long long baseKey = p.baseline != nullptr ? records : 0;
            if (p.baseKey >= 0) {
                baseKey = p.baseKey;
            } else if (p.keyModulo > 0) {
                // With a modulus of 10, key 84 is compared with the baseline's key 4.
                baseKey = records % p.keyModulo;
            }
            const auto b = base->second.find(baseKey);
            if (b == base->second.end()) {
                continue;
            }
            const auto value = [&p](const Figure& f) {
                if (p.counter == nullptr) {
                    return f.seconds;
                }
                const auto c = f.counters.find(p.counter);
                // A counter that the run did not set counts as 0.
                return c == f.counters.end() ? 0.0 : c->second;
            };
            const double gv = value(g);
            const double bv = value(b->second);
            // A zero baseline gives a ratio of 0 instead of a division by zero.
            const double ratio = bv > 0 ? gv / bv : 0;
            std::string target;
            // Stays true for a pairing without a target. Each target below replaces both the text
            // and the verdict of the one before, so an entry should set at most one, as those in
            // the table do.
            bool met = true;
            if (p.maxRatio > 0) {
                target = Format("<= %.2f x", p.maxRatio);
                met = ratio <= p.maxRatio;
            }
            if (p.maxMillis > 0) {
                // Targets under a millisecond are shown in microseconds, since 0.1 would otherwise
                // round to 0 ms; it prints as 100 us.
                target = p.maxMillis < 1 ? Format("<= %.0f us", p.maxMillis * 1e3)
                                         : Format("<= %.0f ms", p.maxMillis);
                met = gv * 1e3 <= p.maxMillis;
            }
            if (p.maxAbove > 0) {
                // Counter differences are already in the target's unit, while times are turned
                // from seconds into milliseconds. For the history's memory the limit is 51200 kB
                // above the empty list.
                const double above = p.counter != nullptr ? gv - bv : (gv - bv) * 1e3;
                target = Format(p.counter != nullptr ? "<= %.0f kB above empty"
                                                     : "<= %.0f ms above empty",
                                p.maxAbove);
                met = above <= p.maxAbove;
            }
            out << "| " << p.figure << " | " << records << " | " << Amount(gv, p.counter) << " | "
                << Amount(bv, p.counter) << " | " << Format("%.2f", ratio) << " | " << target
                << " | " << (met ? "yes" : "NO") << " |\n";
        }
    }
    out << "\n("
        << (m_figures.empty() || !m_figures.begin()->second.begin()->second.median
                ? "single runs"
                : "medians of the repetitions")
        << ")\n";
    ConsoleReporter::Finalize();
}

} // namespace ostrivan::bench
