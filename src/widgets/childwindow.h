#pragma once
#include <QWidget>

class Database;
class QMdiSubWindow;
class Workspace;

// A working window shown as a fixed-size child window of the main window. Loading places it
// over the main window and locks the main window's menus and toolbar; unloading, whatever
// closed it, lifts the lock. The object lives for the whole run, so its members keep their
// values from one opening to the next.
//
// Keyboard, for every working window: Enter (or the keypad's Enter) on a focused push button
// presses it, unless a control of the window takes Enter first; the window's own accelerators
// (Alt and a button's underlined letter) win over the main window's menus while the focus is in
// the window; and each loading starts with the focus in the first control the user can change.
class ChildWindow : public QWidget {
    Q_OBJECT

public:
    explicit ChildWindow(Workspace& workspace, QWidget* parent = nullptr);

    // Loads the window if it is not loaded (placement, lock, onLoad), then shows it.
    void load();
    // Closes the window as its close box would.
    void unload();
    bool isLoaded() const { return loaded_; }
    QMdiSubWindow* subWindow() const { return subWindow_; }

protected:
    // Runs once per loading, after the window is placed and the menus are locked. The focus it
    // sets is where the window opens; without one, the window opens in firstInput().
    virtual void onLoad() {}
    // Runs when the window unloads, before the menus are unlocked.
    virtual void onUnload() {}

    // The first control in tab order that the user can change (enabled, shown, not read-only);
    // when there is none, the first that takes the focus at all (OK of a window in View).
    QWidget* firstInput() const;

    Workspace& workspace() const { return workspace_; }
    Database& db() const;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Fits the sub-window around the window at its full size and centres it.
    void place();
    void centerChild();
    Workspace& workspace_;
    QMdiSubWindow* subWindow_ = nullptr;
    bool loaded_ = false;
};
