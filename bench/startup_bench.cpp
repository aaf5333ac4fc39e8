// Start-up of the program to its chooser shown, through the program's own
// code path, beside a minimal Qt window shown. Each run is a new process,
// offscreen, timed from its start to the end of the window's first paint;
// the splash's three seconds are skipped by firing its timer once the
// splash has painted. `make bench` runs it with the others.
#include "bench/support/ChildProcess.h"
#include "bench/support/Ratios.h"
#include "gui/app/Application.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QTimer>
#include <QWidget>

#include <benchmark/benchmark.h>
#include <cstring>
#include <unistd.h>

namespace {

const char kStart[] = "--start";

// The window whose first paint ends a start, when this process is one.
QString finalWindow;

class StartWatcher : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *widget = qobject_cast<QWidget *>(watched);
        if (event->type() != QEvent::Paint || !widget)
            return false;
        const QWidget *window = widget->window();
        auto *splashTimer = window->findChild<QTimer *>(QStringLiteral("Timer1"));
        if (window->objectName() == QLatin1String("frmSplash") && splashTimer && splashTimer->interval() > 0)
            splashTimer->start(0);
        // Once this paint is over, with every widget of the window drawn.
        if (window->objectName() == finalWindow && !ending_) {
            ending_ = true;
            QTimer::singleShot(0, [] { _exit(0); });
        }
        return false;
    }

private:
    bool ending_ = false;
};

void watchStart()
{
    if (!finalWindow.isEmpty())
        QCoreApplication::instance()->installEventFilter(new StartWatcher(QCoreApplication::instance()));
}
Q_COREAPP_STARTUP_FUNCTION(watchStart)

int minimalWindow(int argc, char **argv, bool withText)
{
    QApplication app(argc, argv);
    QWidget window;
    window.setObjectName(finalWindow);
    if (withText)
        (new QLabel(QStringLiteral("Tavrona Lexima"), &window))->move(10, 10);
    window.show();
    return app.exec();
}

void start(benchmark::State &state, const std::string &what)
{
    for (auto _ : state) {
        if (child::run({child::selfPath(), kStart, what}) != 0)
            state.SkipWithError("the start failed");
    }
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc == 3 && std::strcmp(argv[1], kStart) == 0) {
        const QString what = QString::fromLatin1(argv[2]);
        finalWindow = what == QLatin1String("chooser") ? QStringLiteral("menu01") : what;
        int childArgc = 1;
        if (what == QLatin1String("chooser"))
            return runTavronaLexima(childArgc, argv);
        return minimalWindow(childArgc, argv, what == QLatin1String("text_window"));
    }

    Ratios ratios;
    for (const char *what : {"chooser", "window", "text_window"}) {
        benchmark::RegisterBenchmark((std::string("start/") + what).c_str(), start, what)
            ->Unit(benchmark::kMillisecond)
            ->UseRealTime();
    }
    ratios.addTimeRatio("start-up to the chooser shown / a minimal window shown", "start/chooser", "start/window", 1.5);
    ratios.addTimeRatio("start-up to the chooser shown / a window with a line of text", "start/chooser",
                        "start/text_window", 0);
    return ratios.run(argc, argv);
}
