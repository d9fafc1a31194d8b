#pragma once
#include "widgets/childwindow.h"


// The about window (frmAbout): the maker's details from the settings, and a button that opens
// the maker's feedback page in the browser.
class AboutWindow : public ChildWindow {
    Q_OBJECT

public:
    explicit AboutWindow(Workspace& workspace);
};
