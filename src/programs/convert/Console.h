#pragma once

#include <QString>

// The converter's output: French texts that reach a terminal, a Windows
// console or a file intact.
namespace console {

void printOut(const QString &text);
// One message a line on standard error.
void printError(const QString &message);

// A progress line on standard error, rewritten in place; only when
// standard error is a terminal.
class Progress
{
public:
    Progress();
    void show(qsizetype done, qsizetype total);
    void clear();

private:
    bool terminal_;
    bool shown_ = false;
};

} // namespace console
