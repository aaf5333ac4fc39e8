#pragma once

class QWidget;

// Shows the one About window (creating it when needed) without blocking
// the window that asked.
void showAboutWindow(QWidget *asker);
