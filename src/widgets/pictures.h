#pragma once
#include <QBrush>
#include <QIcon>
#include <QPixmap>
#include <QString>

// The program's pictures, drawn at run time so that nothing is borrowed.
namespace Pictures {

enum class Tool { Bank, ChequeSetup, Entry, Backup, Restore, Help, About, Exit, Login, Cancel, Feedback };

// The platform's icon-theme picture for the tool when there is one, else a drawn one.
QIcon toolIcon(Tool tool);
// The program's own icon: a cheque leaf.
QIcon programIcon();
// The splash picture: a cheque leaf with the product title and a line below it.
QPixmap splash(const QString& title, const QString& line);
// The maker's logo, size pixels square.
QPixmap makerLogo(int size);
// What fills the main window behind its child windows.
QBrush workspaceBackground();

} // namespace Pictures
