#pragma once
#include <QWidget>

class Database;
class QMdiSubWindow;
class Workspace;

// A working window shown as a fixed-size child window of the main window. Loading places it
// over the main window and locks the main window's menus and toolbar; unloading, whatever
// closed it, lifts the lock. The object lives for the whole run, so its members keep their
// values from one opening to the next.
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
    // Runs once per loading, after the window is placed and the menus are locked.
    virtual void onLoad() {}
    // Runs when the window unloads, before the menus are unlocked.
    virtual void onUnload() {}

    Workspace& workspace() const { return workspace_; }
    Database& db() const;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void centerChild();
    Workspace& workspace_;
    QMdiSubWindow* subWindow_ = nullptr;
    bool loaded_ = false;
};
