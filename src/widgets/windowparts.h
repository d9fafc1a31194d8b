#pragma once
#include <QList>
#include <QString>
#include <QStyle>

#include <initializer_list>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QTableView;
class QWidget;

// An image button: the style's standard picture beside the caption, named so tests find it.
QPushButton* imageButton(const char* objectName, const QString& caption, QStyle::StandardPixmap icon,
                         QWidget* parent = nullptr);

// The grid's columns set to these widths in twips, in order; returns their sum in pixels.
int setColumnWidthsTwips(QTableView* grid, const QList<int>& twips);

// A window's centred bold heading, `larger` points above the window's text.
QLabel* headingLabel(const char* objectName, const QString& text, int larger = 4);

// The buttons side by side in the middle of their row.
QHBoxLayout* centredRow(std::initializer_list<QWidget*> buttons);
