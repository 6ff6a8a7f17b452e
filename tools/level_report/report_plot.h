// The difficulty curve of a report as a PNG: win rate and median moves against the level number, one line per
// play mode.
#pragma once

#include "report_table.h"

#include <string>
#include <vector>

// Throws when the file cannot be written.
void WriteReportPlot(const std::vector<TReportRow>& rows, const std::string& fileName);
