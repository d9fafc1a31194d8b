#pragma once
#include <QObject>

// Tells the open windows, after each committed write, which data changed, so that a window
// showing banks, layouts or cheques refreshes instead of keeping what it read when it opened.
// The connection holds the one object; the write services emit after their commit.
class Changes : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

Q_SIGNALS:
    // A bank was added, renamed or deleted (its name, code or existence).
    void banksChanged();
    // A bank's stored layout or fonts changed.
    void layoutChanged(const QString& bankName);
    // Cheques were added, changed, deleted or marked printed.
    void chequesChanged();
};
