#pragma once
#include "core/fontstring.h"

#include <QDialog>

class QCheckBox;
class QDoubleSpinBox;
class QFontComboBox;
class QPushButton;

// The font chooser of the cheque layout window: name, size, bold, italic, strikethrough,
// underline and colour of one printed item. Shown with open(), so nothing waits on it.
class FontChooserDialog : public QDialog {
    Q_OBJECT

public:
    explicit FontChooserDialog(QWidget* parent = nullptr);

    void setSpec(const FontSpec& spec);
    FontSpec spec() const;
    void setColor(const QColor& color);

private:
    void chooseColor();

    QFontComboBox* name_;
    QDoubleSpinBox* size_;
    QCheckBox* bold_;
    QCheckBox* italic_;
    QCheckBox* strikeout_;
    QCheckBox* underline_;
    QPushButton* colorButton_;
    QColor color_;
    QString givenName_;
};
