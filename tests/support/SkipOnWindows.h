#pragma once

#include <QTest>

// Skips the current test (or data row) on Windows, which lacks the means the
// test needs, saying which.
#ifdef Q_OS_WIN
#define SKIP_ON_WINDOWS(why) QSKIP("Windows : " why)
#else
#define SKIP_ON_WINDOWS(why) static_cast<void>(0)
#endif
