// The report's table: one row per level and mode, summarising its games, written as CSV and as Markdown.
#pragma once

#include "report_games.h"

#include <string>
#include <vector>

struct TReportRow {
  int32_t Level = 0;
  TMatchMode Mode = mmSwap;
  int32_t Games = 0, Wins = 0;
  double WinRate = 0;  // percent
  double MovesMedian = 0, MovesP90 = 0;
  double SecondsMedian = 0, SecondsP90 = 0;  // game time
  double ScoreMedian = 0, GoldMedian = 0;
  double PowerUpsMean = 0;
};

// The median (the mean of the two middle values of an even count) and the 90th percentile (nearest rank) of a
// list of values; 0 for none.
double Median(std::vector<double> values);
double Percentile90(std::vector<double> values);

// Rows in the order of the games (level, then mode); every game counts, won or not.
std::vector<TReportRow> SummariseGames(const std::vector<TReportGame>& games);
std::string ReportCsv(const std::vector<TReportRow>& rows);
// The settings line goes above the table.
std::string ReportMarkdown(const std::vector<TReportRow>& rows, const std::string& settings);
