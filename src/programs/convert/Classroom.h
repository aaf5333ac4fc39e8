#pragma once

#include <QString>
#include <QStringList>

// tavrona-lexima-convert --classroom: the given exercises served as one
// class session until a stopping signal, the results kept in a CSV file.
struct ClassroomOptions
{
    QStringList exercises;
    QStringList addresses; // empty: the machine's private-network addresses
    quint16 port = 8080;
    QString resultsFile; // empty: none written
    bool replaceResults = false; // an existing results file is replaced (-f)
};

// The exit status: 0 once stopped, 1 when nothing could be served or the
// results could not be written.
int serveClassroom(const ClassroomOptions &options);
