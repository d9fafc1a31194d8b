#pragma once
#include "widgets/childwindow.h"
#include "widgets/editmode.h"

#include "core/bankservice.h"

#include <optional>

class QLineEdit;
class QPushButton;

// frmbank: adds a bank, renames one or shows one, in the mode the bank list handed over, and
// always goes back to the list.
class BankEditorWindow : public ChildWindow {
    Q_OBJECT

public:
    explicit BankEditorWindow(Workspace& workspace);

    // What the next loading shows: the mode, and the bank to change or show.
    void setRequest(EditMode mode, std::optional<qint64> code);
    EditMode mode() const { return mode_; }
    std::optional<qint64> requestedCode() const { return requestedCode_; }

protected:
    void onLoad() override;

private:
    void ok();
    void cancel();
    // Shows a refused or failed write and puts the focus in the box concerned.
    bool accepted(const BankWrite& write);
    void backToList(bool reread);
    void refuse(const QString& text, QLineEdit* box);

    EditMode mode_ = EditMode::Add;
    std::optional<qint64> requestedCode_;
    std::optional<qint64> bankCode_;  // the bank opened for Modify or View, when found
    QLineEdit* code_;
    QLineEdit* name_;
    QPushButton* ok_;
    QPushButton* cancel_;
};
