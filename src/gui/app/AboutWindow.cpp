/*
 * Does nothing when called: the function's body is empty.
 */
#include "app/AboutWindow.h"

#include <QWidget>

void showAboutWindow(QWidget *)
{
}
