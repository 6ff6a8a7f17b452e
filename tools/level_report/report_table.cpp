// Summaries of the report's games and the two text forms of the table.
#include "report_table.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

namespace {

// Fixed decimals, whatever the locale.
std::string Fixed(double value, int decimals) {
  char text[64];
  // Example: Fixed(12.345, 1) gives "12.3".
  std::snprintf(text, sizeof(text), "%.*f", decimals, value);
  return text;
}

// The result has one value per game, in the order the games were given.
std::vector<double> Collect(const std::vector<const TBotGame*>& games, const std::function<double(const TBotGame&)>& of) {
  std::vector<double> values;
  for (const TBotGame* game : games) values.push_back(of(*game));
  return values;
}

TReportRow Summarise(int32_t level, TMatchMode mode, const std::vector<const TBotGame*>& games) {
  TReportRow row;
  row.Level = level;
  row.Mode = mode;
  row.Games = static_cast<int32_t>(games.size());
  // Every game counts toward Games, and only those whose Won() is true count as wins. For example,
  // 7 wins out of 20 gives a WinRate of 35.0.
  row.Wins = static_cast<int32_t>(std::count_if(games.begin(), games.end(), [](const TBotGame* g) { return g->Won(); }));
  // This guard keeps an empty group at 0 instead of dividing by zero.
  row.WinRate = row.Games > 0 ? 100.0 * row.Wins / row.Games : 0;
  const std::vector<double> moves = Collect(games, [](const TBotGame& g) { return g.Moves; });
  const std::vector<double> seconds = Collect(games, [](const TBotGame& g) { return g.Seconds; });
  row.MovesMedian = Median(moves);
  row.MovesP90 = Percentile90(moves);
  row.SecondsMedian = Median(seconds);
  row.SecondsP90 = Percentile90(seconds);
  row.ScoreMedian = Median(Collect(games, [](const TBotGame& g) { return g.Score; }));
  row.GoldMedian = Median(Collect(games, [](const TBotGame& g) { return g.Gold; }));
  const std::vector<double> powerUps = Collect(games, [](const TBotGame& g) { return g.PowerUps; });
  double total = 0;
  for (const double p : powerUps) total += p;
  // The mean is taken over all games, won or lost.
  row.PowerUpsMean = games.empty() ? 0 : total / static_cast<double>(games.size());
  return row;
}

}  // namespace

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  // The values are passed by value, so sorting here leaves the caller's list untouched.
  std::sort(values.begin(), values.end());
  const size_t n = values.size();
  // For odd n = 5, both indices are 2, giving the middle value. For even n = 4, the indices are 1
  // and 2, so {1, 2, 3, 10} gives 2.5.
  return (values[(n - 1) / 2] + values[n / 2]) / 2;
}

double Percentile90(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  // This is a nearest-rank percentile. For example, n = 5 gives ceil(4.5) = 5, which is the
  // largest value, and n = 1 gives the only value.
  const auto rank = static_cast<size_t>(std::ceil(0.9 * static_cast<double>(values.size())));
  return values[std::max<size_t>(rank, 1) - 1];
}

std::vector<TReportRow> SummariseGames(const std::vector<TReportGame>& games) {
  std::vector<TReportRow> rows;
  // Each row is one run of consecutive games with the same level and mode. This relies on the game
  // order that PlayReportGames produces, because games of one pair that are not adjacent would
  // become separate rows. Each run has at least one game.
  for (size_t i = 0; i < games.size();) {
    std::vector<const TBotGame*> group;
    size_t j = i;
    for (; j < games.size() && games[j].Level == games[i].Level && games[j].Mode == games[i].Mode; ++j)
      group.push_back(&games[j].Game);
    rows.push_back(Summarise(games[i].Level, games[i].Mode, group));
    i = j;
  }
  return rows;
}

std::string ReportCsv(const std::vector<TReportRow>& rows) {
  std::string text =
      "level,mode,games,wins,win_rate,moves_median,moves_p90,seconds_median,seconds_p90,score_median,gold_median,"
      "power_ups_mean\n";
  // The mode name is written without quotes, and each number has fixed decimals, so the columns
  // line up with the header's 12 fields.
  for (const TReportRow& r : rows)
    text += std::to_string(r.Level) + "," + ModeName(r.Mode) + "," + std::to_string(r.Games) + "," +
            std::to_string(r.Wins) + "," + Fixed(r.WinRate, 1) + "," + Fixed(r.MovesMedian, 1) + "," +
            Fixed(r.MovesP90, 1) + "," + Fixed(r.SecondsMedian, 1) + "," + Fixed(r.SecondsP90, 1) + "," +
            Fixed(r.ScoreMedian, 0) + "," + Fixed(r.GoldMedian, 0) + "," + Fixed(r.PowerUpsMean, 2) + "\n";
  return text;
}

std::string ReportMarkdown(const std::vector<TReportRow>& rows, const std::string& settings) {
  // The settings text is placed above the table, and the blank line keeps it from being read as
  // part of the table.
  std::string text = settings + "\n\n";
  text += "| Level | Mode | Win rate | Moves (median / p90) | Seconds (median / p90) | Score (median) | "
          "Gold (median) | Power-ups (mean) |\n";
  // The colons right-align the number columns; only the Mode column keeps the default alignment.
  text += "|---:|---|---:|---:|---:|---:|---:|---:|\n";
  for (const TReportRow& r : rows)
    text += "| " + std::to_string(r.Level) + " | " + ModeName(r.Mode) + " | " + Fixed(r.WinRate, 0) + " % (" +
            std::to_string(r.Wins) + "/" + std::to_string(r.Games) + ") | " + Fixed(r.MovesMedian, 1) + " / " +
            Fixed(r.MovesP90, 0) + " | " + Fixed(r.SecondsMedian, 1) + " / " + Fixed(r.SecondsP90, 1) + " | " +
            Fixed(r.ScoreMedian, 0) + " | " + Fixed(r.GoldMedian, 0) + " | " + Fixed(r.PowerUpsMean, 2) + " |\n";
  return text;
}
