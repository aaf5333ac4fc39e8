#pragma once

#include "core/fileio/FileResult.h"

#include <functional>

class QWidget;

// Runs a write of the teacher's file under the hourglass; false, the
// reason told on the window, when it failed.
bool writeTellingFailure(QWidget *window, const std::function<FileResult<>()> &write);
