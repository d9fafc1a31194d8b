#pragma once
#include <QString>

#include <functional>

class Database;

// "Ab Traders n": names spread over the alphabet, so a two-letter prefix finds one in 676.
QString traderName(int n);

// Banks "Bank 0", "Bank 1", ... (codes from 1, books from 100000 for twice the cheques), each
// with chequesPerBank cheques numbered from 100000: every payee its own trader, dates through
// 2024, amounts and remarks varied. One transaction; a failure ends the program.
void fillRegister(Database& db, int banks, int chequesPerBank);

// The main of a benchmark program with windows: a QApplication (drawn offscreen unless a
// platform is chosen) set up as the tests are, the benchmarks named on the command line, then
// atExit before the application goes.
int runWindowBenchmarks(int argc, char** argv, const std::function<void()>& atExit = {});
