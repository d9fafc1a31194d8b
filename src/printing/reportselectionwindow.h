#pragma once
#include "widgets/childwindow.h"

class QComboBox;
class QDateEdit;
class QGridLayout;
class QPushButton;

// What the three register reports' selection windows share: a grid of labelled boxes, Print and
// Cancel below it, Enter moving on from box to box, and a Print that leaves the window open.
class ReportSelectionWindow : public ChildWindow {
    Q_OBJECT

public:
    ReportSelectionWindow(Workspace& workspace, const QString& objectName);

protected:
    // Runs on Print; the window stays open for another choice.
    virtual void print() = 0;

    // Adds a labelled box on the grid's row at the column pair (0 or 1).
    void addBox(int row, int pair, const QString& label, QWidget* box);
    // A drop-down list without typing that stays narrow however long its entries are.
    static QComboBox* listBox(const QString& objectName);
    // A date picker with a calendar, in the locale's short date form.
    static QDateEdit* datePicker(const QString& objectName);
    // Ends the layout and the tab order: the boxes in the order added, then Print and Cancel.
    void finish();
    // Enter in a box moves on to the next control, a date picker too, whose Tab would only move
    // between its day, month and year.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Fills the bank box with every bank, sorted without regard to case; keeps the chosen bank
    // when it is still there, else chooses the first.
    void fillBankBox(QComboBox* box);

private:
    QGridLayout* grid_;
    QList<QWidget*> boxes_;
    QPushButton* print_;
    QPushButton* cancel_;
};
