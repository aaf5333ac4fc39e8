#pragma once

#include "core/page/PageText.h"

#include <QString>

class QWidget;

// Writes the page whole or not at all, under the hourglass; false, the
// reason told, when it could not.
bool writePageFile(QWidget *window, const QString &path, const PageText &parts);

// "Conversion HTML" after the page is built: asks for the page's name
// (pre-filled with the last one of this window, else the exercise's name),
// asks before replacing a page, writes it whole or not at all, and says so.
class HtmlPageWriter
{
public:
    explicit HtmlPageWriter(QWidget *window) : window_(window) {}

    void write(const PageText &parts, const QString &exercisePath);
    QString pagePath() const { return pagePath_; }

private:
    QWidget *window_;
    QString pagePath_;
};
