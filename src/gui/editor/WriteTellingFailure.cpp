/*
 * Ends the scope of the busy pointer before the warning opens, and takes an empty error text as
 * success.
 */
#include "gui/editor/WriteTellingFailure.h"

#include "gui/platform/BusyPointer.h"
#include "gui/platform/Dialogs.h"

bool writeTellingFailure(QWidget *window, const std::function<FileResult<>()> &write)
{
    QString error;
    {
        BusyPointer busy;
        error = write().error();
    }
    if (!error.isEmpty())
        appDialogs().warn(window, error);
    return error.isEmpty();
}
