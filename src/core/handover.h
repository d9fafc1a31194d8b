#pragma once
#include <QString>

// The values one window sets before it opens the next. They start empty and keep their value
// until set again.
struct HandOver {
    QString editMode;      // "Add", "Modify", "View"
    QString selectedKey;   // cheque number (cheque list) or bank code (bank list)
    QString selectedBank;  // bank of the cheque list's selected row
    QString listKind;      // "Bank" or "Cheque"
    QString backupMode;    // "Backup" or "Restore"
    bool printXXBeforeAmount = false;
};

// The program's one set of hand-over values.
HandOver& handOver();
