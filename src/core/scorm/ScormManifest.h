#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The manifest a learning platform reads first in a SCORM 1.2 package:
// one organization with one item, launched from one resource that lists
// the package's files.
namespace scorm {

struct ManifestContent
{
    QString identifier; // unique within the platform's view of packages
    QString title; // shown to the students in the platform's course
    QString launchFile; // the resource's entry point
    QStringList files; // every file of the resource, the entry point included
    int masteryScore; // the pass mark the platform hands back to the launcher
};

QByteArray manifest(const ManifestContent &content);

// An identifier made of the characters XML allows in one, from any name.
QString identifierFor(const QString &name);

} // namespace scorm
