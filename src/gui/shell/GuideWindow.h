#pragma once

#include <QWidget>

class QLineEdit;
class QTextBrowser;

// frmGuide: the teacher's guide, HTML pages built into the program, shown
// beside the window that asked for it (which stays usable), with the
// pages' links, back and forward, and a search through every page.
class GuideWindow : public QWidget
{
    Q_OBJECT
public:
    GuideWindow();

    // A page of the guide, "choix-multiple.html" or with its "#section".
    void showPage(const QString &page);
    // The next place the text is found, from the cursor on, in this page
    // then in the pages after it; false, and the place kept, when no page
    // holds it.
    bool find(const QString &text);

    // Every page of the guide, the contents first.
    static QStringList pages();

private:
    QTextBrowser *browser_;
    QLineEdit *search_;
};

// Opens the one guide window at the page, in front.
void showGuide(QWidget *asker, const QString &page);
