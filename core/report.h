#pragma once
// The player's summary, the final report's (and final.txt's) and the exit
// menu's: its figures, and the report file written from its lines (the
// screens write the lines).

#include <string>
#include <vector>

struct SummaryFigures {
    int curDay = 0, curYear = 0;
    std::string model;
    std::string name;
    double fortune = 0;
    double lotsHalf = 0;  // the sum of half the batch cost of every lot carried
    double account = 0;
    double credit = 0;
    double valute = 0;
    double dollCost = 0;  // the currency rate of the bank of the player's city
};

// "Общая сумма": the currency at the rate, the cash with half the carried
// lots, the deposits, less the credit.
double FinalTotal(const SummaryFigures& f);

// The figures of the running game.
SummaryFigures CurrentFigures();

// Which summary: the final report's, or the exit menu's.
enum class SummaryKind { FinalReport, ExitMenu };

// Writes an empty line and the lines, each ended by CR LF, in CP866, whole
// (dos::WriteDosFileWhole); false when the file cannot be written.
bool WriteReportFile(const std::string& path, const std::vector<std::string>& lines);
