/*
 * Edits one FontSpec through a name box, a size spin box, four style check boxes and a colour
 * button. setSpec fills the controls and remembers the given name, and spec() reads them back, so
 * the two make a round trip. The colour is held in color_ and changes only through setColor, which
 * also redraws the button's swatch. The constructor starts every control from a default FontSpec.
 */
#include "fontchooserdialog.h"

#include "widgets/keyfilters.h"

#include <QCheckBox>
#include <QColorDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFontComboBox>
#include <QFormLayout>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

FontChooserDialog::FontChooserDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("cdbfont"));
    setWindowTitle(tr("Font"));

    name_ = new QFontComboBox;
    name_->setObjectName(QStringLiteral("FontName"));
    // A stored name the system lacks (Verdana on Linux) must survive an unchanged OK; a comma
    // would split the stored font string in the wrong place.
    name_->setEditable(true);
    // The validator refuses any typed comma, so the name box never holds one.
    name_->setValidator(new CharFilter([](QChar c) { return c != QLatin1Char(','); }, name_));
    size_ = new QDoubleSpinBox;
    size_->setObjectName(QStringLiteral("FontSize"));
    size_->setDecimals(2);
    // Sizes may have two decimals between 1 and 400; a stored size outside that range is clamped
    // by setValue.
    size_->setRange(1, 400);
    auto box = [](const char* name, const QString& text) {
        auto* check = new QCheckBox(text);
        check->setObjectName(QString::fromLatin1(name));
        return check;
    };
    bold_ = box("FontBold", tr("&Bold"));
    italic_ = box("FontItalic", tr("&Italic"));
    strikeout_ = box("FontStrikethru", tr("Stri&kethrough"));
    underline_ = box("FontUnderline", tr("&Underline"));
    colorButton_ = new QPushButton(tr("&Colour..."));
    colorButton_->setObjectName(QStringLiteral("Color"));
    connect(colorButton_, &QPushButton::clicked, this, &FontChooserDialog::chooseColor);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* form = new QFormLayout;
    form->addRow(tr("&Font:"), name_);
    form->addRow(tr("&Size:"), size_);
    form->addRow(QString(), bold_);
    form->addRow(QString(), italic_);
    form->addRow(QString(), strikeout_);
    form->addRow(QString(), underline_);
    form->addRow(tr("Colour:"), colorButton_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);

    // Fills every control and color_ with defaults, so spec() is valid even if setSpec is never
    // called.
    setSpec(FontSpec());
}

void FontChooserDialog::setSpec(const FontSpec& spec)
{
    // Kept so that spec() can return the given name when the box is left empty.
    givenName_ = spec.name;
    name_->setCurrentText(spec.name);
    size_->setValue(spec.size);
    bold_->setChecked(spec.bold);
    italic_->setChecked(spec.italic);
    strikeout_->setChecked(spec.strikeout);
    underline_->setChecked(spec.underline);
    setColor(spec.color());
}

FontSpec FontChooserDialog::spec() const
{
    FontSpec spec;
    const QString name = name_->currentText().trimmed();
    // An emptied or all-space name box gives back the name setSpec was given; a typed name is
    // trimmed.
    spec.name = name.isEmpty() ? givenName_ : name;
    spec.size = size_->value();
    spec.bold = bold_->isChecked();
    spec.italic = italic_->isChecked();
    spec.strikeout = strikeout_->isChecked();
    spec.underline = underline_->isChecked();
    // The colour is read from color_, not from the button, and turned into the spec's stored form.
    spec.colour = colourValue(color_);
    return spec;
}

void FontChooserDialog::setColor(const QColor& color)
{
    color_ = color;
    // The 16 by 16 pixel swatch filled with the colour becomes the button's icon.
    QPixmap swatch(16, 16);
    swatch.fill(color);
    colorButton_->setIcon(QIcon(swatch));
}

void FontChooserDialog::chooseColor()
{
    const QColor chosen = QColorDialog::getColor(color_, this, tr("Colour"));
    // A cancelled colour dialog returns an invalid colour, so the current colour stays.
    if (chosen.isValid())
        setColor(chosen);
}
