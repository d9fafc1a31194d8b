#pragma once
#include <functional>

class QWidget;

// Esc anywhere in the window runs the action before the focused control sees the key, as for a
// window that previews every key. Controls added to the window later are covered too.
void onEscape(QWidget* window, std::function<void()> action);
