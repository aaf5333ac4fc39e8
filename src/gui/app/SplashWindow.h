#pragma once

#include <QFrame>

class QTimer;

// frmSplash: the start-up window. It gives way to the chooser after three
// seconds, at the first key that types a character, or at a click on most
// of what it shows, whichever comes first.
class SplashWindow : public QFrame
{
    Q_OBJECT
public:
    SplashWindow();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void leave();

    QTimer *timer_;
    bool left_ = false;
};
