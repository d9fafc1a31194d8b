#pragma once
#include "core/chequeservice.h"
#include "core/completionsource.h"
#include "widgets/childwindow.h"
#include "widgets/editmode.h"

#include <memory>
#include <optional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QStringListModel;

// frmCheque: adds a cheque, changes one or shows one, in the mode the cheque list handed over.
// OK saves through the cheque service and keeps the window open; Print prints the saved cheque
// and closes the window; Cancel goes back to the list.
class ChequeEntryWindow : public ChildWindow {
    Q_OBJECT

public:
    explicit ChequeEntryWindow(Workspace& workspace);

    // What the next loading shows: the mode, and the cheque to change or view.
    void setRequest(EditMode mode, std::optional<ChequeKey> cheque);
    EditMode mode() const { return mode_; }
    // The stored cheque the window shows: the one loaded, or the one its OK added.
    const std::optional<ChequeKey>& storedCheque() const { return stored_; }
    // The window's boxes as a cheque to save.
    ChequeEntry entry() const;

protected:
    void onLoad() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void readBankNames();
    void readPayees();
    void banksChanged();
    void loadCheque();
    void chooseBank();
    void proposeNumber();
    void amountEdited(const QString& text);
    bool save();
    void print();
    void cancel();
    QWidget* boxOf(ChequeField field) const;

    EditMode mode_ = EditMode::Add;
    std::optional<ChequeKey> requested_;
    std::optional<ChequeKey> stored_;
    // The boxes as they stood when the stored cheque was loaded or saved.
    std::optional<ChequeEntry> storedEntry_;
    QString bank_;  // the window's bank, shown as the frame's caption

    std::unique_ptr<GroupList> payees_;
    QStringListModel* payeeList_;
    bool payeesRead_ = false;
    QComboBox* bankBox_;
    QGroupBox* frame_;
    QComboBox* typeBox_;
    QLineEdit* dateBox_;
    QDateEdit* picker_;
    QComboBox* payeeBox_;
    QLineEdit* amountBox_;
    QLineEdit* wordsBox_;
    QLineEdit* numberBox_;
    QLineEdit* remarkBox_;
    QCheckBox* xxBox_;
    QPushButton* ok_;
    QPushButton* print_;
    QPushButton* cancel_;
};
