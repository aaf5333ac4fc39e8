#pragma once

#include <QString>

// Finds the system's own information program for "&Infos système...":
// the path of the program to start, empty when there is none.
using SystemInfoLookup = QString (*)();

SystemInfoLookup systemInfoLookup();
// Tests put a lookup of their own; nullptr puts the real one back.
void setSystemInfoLookup(SystemInfoLookup lookup);
