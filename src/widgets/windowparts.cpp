/*
 * Small builders for window parts: icon buttons, grid columns sized in twips, bold headings and
 * centred button rows. Each returns a new widget or layout for the caller to place; only
 * imageButton takes a parent.
 */
#include "windowparts.h"

#include "core/units.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTableView>

QPushButton* imageButton(const char* objectName, const QString& caption, QStyle::StandardPixmap icon, QWidget* parent)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QLatin1String(objectName));
    button->setIcon(button->style()->standardIcon(icon));
    return button;
}

int setColumnWidthsTwips(QTableView* grid, const QList<int>& twips)
{
    int total = 0;
    for (int c = 0; c < twips.size(); ++c) {
        // Twips become pixels at the grid's own horizontal DPI and are rounded per column, so the
        // total is the sum of the rounded widths.
        const int width = qRound(Units::twipsToPixels(twips[c], grid->logicalDpiX()));
        grid->setColumnWidth(c, width);
        total += width;
    }
    return total;
}

QLabel* headingLabel(const char* objectName, const QString& text, int larger)
{
    auto* heading = new QLabel(text);
    heading->setObjectName(QLatin1String(objectName));
    QFont font = heading->font();
    font.setBold(true);
    font.setPointSize(font.pointSize() + larger);
    heading->setFont(font);
    heading->setAlignment(Qt::AlignCenter);
    return heading;
}

QHBoxLayout* centredRow(std::initializer_list<QWidget*> buttons)
{
    auto* row = new QHBoxLayout;
    // The stretches on both sides share the spare room equally, which centres the buttons.
    row->addStretch();
    for (QWidget* button : buttons)
        row->addWidget(button);
    row->addStretch();
    return row;
}
