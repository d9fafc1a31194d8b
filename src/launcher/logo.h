#pragma once
#include <QIcon>
#include <QPixmap>

// The maker's logo, drawn here so that the launcher carries no picture files.
namespace Logo {

// The emblem with the maker's name below it, filling size (logical pixels) on a transparent
// background.
QPixmap picture(QSize size, qreal devicePixelRatio);
// The emblem alone, as the program's icon.
QIcon icon();

} // namespace Logo
