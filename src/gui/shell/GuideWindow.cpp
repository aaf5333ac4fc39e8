/*
 * Shows HTML pages from the program's resources in a text browser and searches them. A page is
 * loaded by showPage, and the browser's own history serves back and forward. A search tries the
 * loaded page from the cursor on, then reads the pages one by one into a scratch document, and
 * loads another in the browser only when it holds the text. One window is reused by showGuide,
 * through a static pointer that turns null when closing deletes the window.
 */
#include "gui/shell/GuideWindow.h"

#include "gui/platform/BusyPointer.h"

#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>

namespace {

const QString kContents = QStringLiteral("index.html");

QUrl guideUrl(const QString &page)
{
    // The browser needs the qrc: form of the address, while QDir and QFile below reach the same
    // resources through ":/guide". A "#section" in the page name becomes the address's fragment.
    return QUrl(QStringLiteral("qrc:/guide/") + page);
}

QPushButton *textButton(const QString &caption, const QString &name)
{
    auto *button = new QPushButton(caption);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

} // namespace

GuideWindow::GuideWindow() : QWidget(nullptr, Qt::Window)
{
    setObjectName(QStringLiteral("frmGuide"));
    setWindowTitle(QStringLiteral("Tavrona Lexima - Guide de l'enseignant"));
    setAttribute(Qt::WA_DeleteOnClose);

    browser_ = new QTextBrowser;
    browser_->setObjectName(QStringLiteral("txtGuide"));
    browser_->setAccessibleName(QStringLiteral("Guide de l'enseignant"));
    // The project's site and the platforms' pages open in the browser.
    browser_->setOpenExternalLinks(true);

    QPushButton *contents = textButton(QStringLiteral("&Sommaire"), QStringLiteral("cmdSommaire"));
    QPushButton *back = textButton(QStringLiteral("&Précédent"), QStringLiteral("cmdPrecedent"));
    QPushButton *forward = textButton(QStringLiteral("Sui&vant"), QStringLiteral("cmdSuivant"));
    auto *searchLabel = new QLabel(QStringLiteral("&Rechercher :"));
    search_ = new QLineEdit;
    search_->setObjectName(QStringLiteral("txtRecherche"));
    search_->setClearButtonEnabled(true);
    search_->setToolTip(QStringLiteral("Un mot à chercher dans tout le guide ; Entrée va à l'endroit suivant"));
    searchLabel->setBuddy(search_);
    QPushButton *next = textButton(QStringLiteral("&Chercher"), QStringLiteral("cmdChercher"));
    auto *notFound = new QLabel;
    notFound->setObjectName(QStringLiteral("lblRecherche"));

    connect(contents, &QPushButton::clicked, this, [this] { showPage(kContents); });
    connect(back, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward, &QPushButton::clicked, browser_, &QTextBrowser::forward);
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QWidget::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward, &QWidget::setEnabled);
    const auto search = [this, notFound] {
        // The search runs first, since it also moves the cursor. It returns false for an empty
        // text too, so the second test keeps that from being reported as a miss and clears an
        // earlier message.
        notFound->setText(find(search_->text()) || search_->text().isEmpty()
                              ? QString()
                              : QStringLiteral("« %1 » n'est pas dans le guide.").arg(search_->text()));
    };
    connect(search_, &QLineEdit::returnPressed, this, search);
    connect(next, &QPushButton::clicked, this, search);
    // The two signals come only when the history changes, so the starting state is set by hand.
    back->setEnabled(false);
    forward->setEnabled(false);

    auto *bar = new QHBoxLayout;
    bar->addWidget(contents);
    bar->addWidget(back);
    bar->addWidget(forward);
    bar->addSpacing(16);
    bar->addWidget(searchLabel);
    bar->addWidget(search_, 1);
    bar->addWidget(next);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(bar);
    layout->addWidget(notFound);
    layout->addWidget(browser_, 1);
    resize(880, 680); // the pictures of the windows fit across
}

QStringList GuideWindow::pages()
{
    QStringList pages = QDir(QStringLiteral(":/guide")).entryList({QStringLiteral("*.html")}, QDir::Files, QDir::Name);
    // The entries are sorted by name, so the contents page is taken out of its place and put
    // first. It is in the list even if the folder does not hold it; find passes over a page it
    // cannot open.
    pages.removeOne(kContents);
    pages.prepend(kContents);
    return pages;
}

void GuideWindow::showPage(const QString &page)
{
    browser_->setSource(guideUrl(page));
}

bool GuideWindow::find(const QString &text)
{
    if (text.isEmpty())
        return false;
    if (browser_->find(text))
        return true;
    // Further on: the pages after this one, then round to this page's start.
    const QStringList all = pages();
    // The file name leaves out a "#section", so it can match an entry of the list.
    const QString current = browser_->source().fileName();
    // A source outside the list gives -1; counting from 0 instead still visits every page once.
    const qsizetype at = std::max<qsizetype>(all.indexOf(current), 0);
    // The current page comes last: with 3 pages and at = 1, the order is 2, 0, 1. That last step
    // finds a match above the cursor, which the first search did not reach.
    for (qsizetype step = 1; step <= all.size(); ++step) {
        const QString page = all[(at + step) % all.size()];
        // Testing in a separate document leaves the browser's page, cursor and history alone until
        // a match is known. It also searches the text as displayed, so a word found only inside a
        // tag does not count.
        QTextDocument probe;
        QFile file(QStringLiteral(":/guide/") + page);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        probe.setHtml(QString::fromUtf8(file.readAll()));
        if (probe.find(text).isNull())
            continue;
        if (page != current)
            showPage(page);
        // The search starts from the cursor, so it must go back to the top, above all when the
        // match is earlier in the page already shown.
        browser_->moveCursor(QTextCursor::Start);
        return browser_->find(text);
    }
    return false;
}

void showGuide(QWidget *asker, const QString &page)
{
    static QPointer<GuideWindow> window;
    BusyPointer busy;
    if (!window) {
        window = new GuideWindow;
        if (asker) {
            QRect frame = window->frameGeometry();
            frame.moveCenter(asker->frameGeometry().center() + QPoint(40, 40));
            window->move(frame.topLeft());
        }
    }
    // Runs for an open window as well, so asking again from elsewhere moves the guide to the new
    // page.
    window->showPage(page.isEmpty() ? QStringLiteral("index.html") : page);
    window->show();
    window->raise();
    window->activateWindow();
}
