#pragma once

#include <QDialog>

// frmAbout: name, version and credits, and a way to the system's own
// information program. It belongs to no window, so it outlives the one
// that opened it.
class AboutWindow : public QDialog
{
    Q_OBJECT
public:
    AboutWindow();

private:
    void StartSysInfo();
};

// Shows the one About window (creating it when needed) without blocking
// the window that asked.
void showAboutWindow(QWidget *asker);
