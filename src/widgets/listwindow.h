#pragma once
#include "childwindow.h"
#include "editmode.h"
#include "listgrid.h"

class QLabel;
class QPushButton;

// The list windows' common frame: a heading, the searchable grid, the buttons View, Add,
// Modify, Delete and Close in a box, and the banner and the logo below. Enter in the grid
// moves to View; each loading starts without a search, in the first column's order, with
// the focus in the grid.
class ListWindow : public ChildWindow {
    Q_OBJECT

public:
    ListGrid* grid() const { return grid_; }

    // Where the buttons stand in their box, in twips; the Add of a negative left is hidden.
    struct ButtonLefts {
        int view, add, modify, remove, close;
    };
    struct GridSpec {
        QStringList headings;
        QList<int> widthsTwips;
        GridSource source;
        // The first line of the message shown when the rows cannot be read.
        QString readFailed;
    };

protected:
    // The box is as wide as the buttons at these places need.
    ListWindow(Workspace& workspace, const QString& heading, GridSpec grid, const ButtonLefts& lefts);

    void onLoad() override;
    void setHeading(const QString& text);
    void placeButtons(const ButtonLefts& lefts);

    virtual void add() = 0;
    virtual void openSelected(EditMode mode) = 0;
    virtual void remove() = 0;

private:
    int px(int twips) const;

    QLabel* heading_;
    ListGrid* grid_;
    QPushButton* view_;
    QPushButton* add_;
    QPushButton* modify_;
    QPushButton* delete_;
    QPushButton* close_;
};
