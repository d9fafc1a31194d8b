#pragma once
#include <QString>

#include <functional>

class Database;
class QWidget;
struct ReportLayout;

// Banks "Bank 0", "Bank 1", ... (codes from 1, books from 100000 for twice the cheques), each
// with chequesPerBank cheques numbered from 100000: every payee its own trader, dates through
// 2024, amounts and remarks varied. One transaction; a failure ends the program.
void fillRegister(Database& db, int banks, int chequesPerBank);

// The main of a benchmark program with windows: a QApplication (drawn offscreen unless a
// platform is chosen) set up as the tests are, the benchmarks named on the command line, then
// atExit before the application goes.
int runWindowBenchmarks(int argc, char** argv, const std::function<void()>& atExit = {});

// The laid-out strings and lines drawn one by one into a PDF at path by a bare QPainter, with
// no painting of the engine's: the floor that the engine's painting is measured against.
void drawBare(const ReportLayout& layout, const QString& path);

// One key pressed, as a keystroke reaches the widget.
void sendKey(QWidget* to, Qt::Key key, const QString& text = {});
