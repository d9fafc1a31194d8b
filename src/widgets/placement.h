#pragma once

class QWidget;

// Centres a separate window on the primary screen's free area.
void centreOnScreen(QWidget* window);
