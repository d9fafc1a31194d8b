#include "workspace.h"

Workspace::Workspace(QMdiArea* area, Connection& connection, Settings& settings, QObject* parent)
    : QObject(parent), area_(area), connection_(connection), settings_(settings)
{
}

Workspace::~Workspace()
{
    // Child windows belong to their sub-windows in the area; separate windows to us.
    for (auto& [type, window] : windows_) {
        if (window && !window->parent())
            delete window.data();
    }
}

void Workspace::lockMenus()
{
    locked_ = true;
    Q_EMIT menusLockChanged(true);
}

void Workspace::unlockMenus()
{
    locked_ = false;
    Q_EMIT menusLockChanged(false);
}
