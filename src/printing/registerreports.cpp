#include "registerreports.h"

void showRegisterReport(Workspace&, const QString&, const std::vector<Cheque>&) {}

void showPayeeReport(Workspace&, const QString&, const QDate&, const QDate&, const std::vector<Cheque>&) {}
