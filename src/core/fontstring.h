#pragma once
#include <QColor>
#include <QFont>
#include <QString>
#include <QStringList>

// One printed item's font, stored as "name,size,bold,italic,strikethrough,underline,colour"
// with "True"/"False" and the colour as blue*65536 + green*256 + red.
struct FontSpec {
    QString name = QStringLiteral("Verdana");
    double size = 8;
    bool bold = false;
    bool italic = false;
    bool strikeout = false;
    bool underline = false;
    qint64 colour = 0;

    static constexpr const char* DefaultString = "Verdana,8,False,False,False,False,0";

    QString toString() const;
    // Sets each of the seven values from its part of the text on its own: a part that is
    // missing or cannot be read leaves that value as it was.
    void apply(const QString& fontString);
    static FontSpec fromString(const QString& fontString);

    QFont font() const;
    QColor color() const;
    static FontSpec fromFont(const QFont& font, const QColor& color);

    bool operator==(const FontSpec&) const = default;
};

// The parts of a font string, cut at every comma, none trimmed or dropped.
QStringList splitFontString(const QString& fontString);

QString fontSizeText(double points);
qint64 colourValue(const QColor& color);
QColor colourFromValue(qint64 value);
