#pragma once
#include "core/chequelayout.h"
#include "widgets/childwindow.h"
#include "widgets/editmode.h"

#include <array>
#include <optional>

class ChequePreview;
class FontChooserDialog;
class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;

// The cheque layout window (ChqSetup): one bank's item positions, typed in centimetres or
// dragged on the full-scale preview, a font per item, the cheque book's range, and the company
// name and signatory with the box that switches their printing.
//
// Control arrays keep their name with the index after an underscore: Text1_0 .. Text1_8 are the
// Left boxes of items 0 to 8, Text2_i their Top boxes, Label6_i their preview labels, Label1_i
// their row captions; fctype_0 .. fctype_8 the Fonts buttons, Text3_0 .. Text3_3 the book
// boxes, Command1_0 and Command1_1 OK and Cancel.
class ChequeLayoutWindow : public ChildWindow {
    Q_OBJECT

public:
    explicit ChequeLayoutWindow(Workspace& workspace);

    // Modify or View, for the next loading and the next bank shown.
    void setMode(EditMode mode) { mode_ = mode; }
    bool isViewMode() const { return viewMode_; }
    // Shows the named bank's stored layout and fonts in the window's mode. A
    // name that is no bank leaves the window without a bank: OK then writes nothing.
    void showBank(const QString& bankName);

protected:
    void onLoad() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void setKeyboardOrder();
    void readBankNames();
    void banksChanged();
    void setViewMode(bool view);
    void selectBank(const QString& bankName);
    void clearBoxes();
    void readBank();

    void positionEdited(int item, bool left);
    void positionLeft(int item, bool left);
    void labelDropped(int item, double left, double top);
    void chooseFont(int button);
    void showSample();

    void ok();
    bool save();
    void backToBankList();

    QComboBox* bankBox_ = nullptr;
    QGroupBox* grid_ = nullptr;
    std::array<QLineEdit*, LayoutItemCount> leftBoxes_{};
    std::array<QLineEdit*, LayoutItemCount> topBoxes_{};
    std::array<QPushButton*, LayoutItemCount> fontButtons_{};
    ChequePreview* preview_ = nullptr;
    QCheckBox* showCompany_ = nullptr;
    QWidget* companyFrame_ = nullptr;
    std::array<QLineEdit*, 4> bookBoxes_{};
    QPushButton* okButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    FontChooserDialog* fontDialog_ = nullptr;

    EditMode mode_ = EditMode::Modify;
    bool viewMode_ = false;
    std::optional<qint64> bankCode_;  // the bank shown; none when the window has no bank
    QString bankName_;                // its name when it was read
    std::array<QString, FontItemCount> pendingFonts_{};
    // The Left (0) and Top (1) texts that last placed each label.
    std::array<std::array<QString, LayoutItemCount>, 2> handledTexts_{};
    // The Left (0) and Top (1) boxes the user changed since the bank was shown.
    std::array<std::array<bool, LayoutItemCount>, 2> changedByUser_{};
    int fontItem_ = -1;  // the item whose font the dialog is choosing
};
