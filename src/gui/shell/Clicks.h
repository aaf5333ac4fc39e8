#pragma once

#include <functional>

class QWidget;

// Runs the action at the end of a left click on the widget (the button
// released over it), and keeps that click from reaching its parent.
void onClick(QWidget *widget, std::function<void()> action);
