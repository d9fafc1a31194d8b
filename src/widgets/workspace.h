#pragma once
#include <QObject>
#include <QPointer>
#include <QWidget>

#include "core/chequestore.h"

#include <functional>

#include <typeindex>
#include <unordered_map>

class Connection;
class Settings;
class QMdiArea;

// What the main window offers its working windows: the child-window area, the one
// connection, the settings, the menu lock, and one object per window class for the whole run
// (created at its first opening), so that a window's own state survives closing and opening.
class Workspace : public QObject {
    Q_OBJECT

public:
    Workspace(QMdiArea* area, Connection& connection, Settings& settings, QObject* parent = nullptr);
    ~Workspace() override;

    QMdiArea* area() const { return area_; }
    Connection& connection() const { return connection_; }
    Settings& settings() const { return settings_; }

    // The one object of window class W, created (with this workspace) on first use.
    template <class W>
    W* window()
    {
        QPointer<QWidget>& slot = windows_[std::type_index(typeid(W))];
        if (!slot)
            slot = new W(*this);
        return static_cast<W*>(slot.data());
    }
    template <class W>
    bool hasWindow() const
    {
        auto it = windows_.find(std::type_index(typeid(W)));
        return it != windows_.end() && it->second;
    }
    // Loads window W if it is not loaded and shows it.
    template <class W>
    W* open()
    {
        W* w = window<W>();
        w->load();
        return w;
    }

    // Whether the cheque report prints the amount with "XX" in front: set by the entry window's
    // Print and kept for the prints from the other windows for the rest of the run.
    bool printXXBeforeAmount = false;

    // Prints one saved cheque through the cheque report. The shell sets it, so that a window
    // of one subsystem can print without knowing the printing windows.
    std::function<void(const ChequeKey&)> printCheque;

    // The menu lock: a plain switch without a count.
    void lockMenus();
    void unlockMenus();
    bool menusLocked() const { return locked_; }

Q_SIGNALS:
    // The main window disables (locked) or enables its toolbar and the five menus.
    void menusLockChanged(bool locked);

private:
    QMdiArea* area_;
    Connection& connection_;
    Settings& settings_;
    bool locked_ = false;
    std::unordered_map<std::type_index, QPointer<QWidget>> windows_;
};
