#pragma once
#include "core/ui/childwindow.h"

#include <optional>

class QLineEdit;
class QPushButton;

// frmbank: adds a bank, renames one or shows one, in the mode the bank list handed over, and
// always goes back to the list.
class BankEditorWindow : public ChildWindow {
    Q_OBJECT

public:
    explicit BankEditorWindow(Workspace& workspace);

protected:
    void onLoad() override;

private:
    void ok();
    void cancel();
    bool addBank(const QString& name);
    bool renameBank(const QString& name);
    void backToList(bool reread);
    void refuse(const QString& text, QLineEdit* box);

    QString mode_;
    std::optional<qint64> bankCode_;  // the bank opened for Modify or View, when found
    QLineEdit* code_;
    QLineEdit* name_;
    QPushButton* ok_;
    QPushButton* cancel_;
};
