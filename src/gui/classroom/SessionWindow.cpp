/*
 * Runs a classroom session from one window: serves the exercises over the local network, shows the
 * address to open as text and as a QR code, and lists the students' results. The constructor
 * starts the server before it builds any address, because the port obtained may differ from the
 * one asked for. Each change in session_ adds one to changes_ and leads, through a short timer, to
 * refresh(), which rebuilds the table from the session. Exporting records the count it wrote in
 * exportedAt_, and finish() compares the two counts to decide whether closing would lose results.
 */
#include "gui/classroom/SessionWindow.h"

#include "core/fileio/FileIo.h"
#include "gui/platform/BusyPointer.h"
#include "gui/platform/Dialogs.h"
#include "gui/platform/ReadableTable.h"
#include "gui/platform/Settings.h"
#include "gui/shell/GuideWindow.h"

#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QColor>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QTextDocument>
#include <QVBoxLayout>
#include <qrencode.h>

#include <algorithm>

namespace {

// Shared by the windows built after setListenAddresses; while it is empty, a window falls back on
// the private-network addresses.
QList<QHostAddress> chosenAddresses;
// Counts only together with chosenAddresses: with no address set, the constructor keeps the port
// it was given.
quint16 chosenPort = 8080;

// The code's squares, each `scale` pixels, inside the quiet zone a phone's
// camera needs.
QPixmap qrCode(const QString &text, int scale)
{
    // Version 0 lets the library pick the smallest symbol that holds the text, and the last
    // argument keeps upper and lower case apart. A text it cannot encode gives null, hence an
    // empty picture.
    QRcode *code = QRcode_encodeString(text.toUtf8().constData(), 0, QR_ECLEVEL_M, QR_MODE_8, 1);
    if (!code)
        return {};
    // Four squares of margin on every side: a symbol 25 squares wide gives an image of 33, which
    // is 264 pixels at scale 8.
    const int margin = 4;
    const int side = code->width + 2 * margin;
    QImage image(side, side, QImage::Format_Mono);
    // In a new mono image index 1 is white and 0 is black, so the image starts all white, margin
    // included, and only the dark squares are set.
    image.fill(1);
    for (int y = 0; y < code->width; ++y) {
        for (int x = 0; x < code->width; ++x) {
            // The lowest bit of each byte tells dark from light; the other bits describe the
            // square's role in the symbol and must be masked off.
            if (code->data[y * code->width + x] & 1)
                image.setPixel(x + margin, y + margin, 0);
        }
    }
    // The library allocated the symbol, so its own function frees it; the squares are already
    // copied into the image.
    QRcode_free(code);
    // The default scaling does no smoothing, so the squares keep sharp edges.
    return QPixmap::fromImage(image.scaled(side * scale, side * scale));
}

// Numbers sort as numbers when the teacher sorts by score.
QTableWidgetItem *cell(const QString &text, bool number)
{
    // The caller owns the item until setItem hands it to the table.
    auto *item = new QTableWidgetItem;
    // An integer sorts by value, so 9 comes before 14, where as text "14" would come first. An
    // empty score stays text, since toInt would turn it into a 0 the student never got.
    if (number && !text.isEmpty())
        item->setData(Qt::DisplayRole, text.toInt());
    else
        item->setText(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    // The pages' colours for the verdicts, beside their words.
    if (text == classroom::outcomeText(classroom::Outcome::Right))
        item->setForeground(QColor(0x0a, 0x5c, 0x1b));
    else if (text == classroom::outcomeText(classroom::Outcome::Wrong))
        item->setForeground(QColor(0x9b, 0x00, 0x00));
    return item;
}

// A screen reader tells of a window it is told is one: a plain widget
// would be a "filler".
QAccessibleInterface *sessionWindowFor(const QString &className, QObject *object)
{
    // Qt offers class names to the factory; null for the others leaves them to Qt's usual
    // handling.
    auto *window = className == QLatin1String("SessionWindow") ? qobject_cast<QWidget *>(object) : nullptr;
    return window ? new QAccessibleWidget(window, QAccessible::Window) : nullptr;
}

} // namespace

void SessionWindow::setListenAddresses(const QList<QHostAddress> &addresses, quint16 port)
{
    chosenAddresses = addresses;
    chosenPort = port;
}

// session_ is declared before server_ in the class, so the server receives a session already built
// and is destroyed before it. Swapping the two members would break both.
SessionWindow::SessionWindow(QList<classroom::SessionExercise> exercises, QWidget *parent,
                             const QList<QHostAddress> &addresses, quint16 port)
    : QWidget(parent, Qt::Window), session_(std::move(exercises)), server_(session_)
{
    setObjectName(QStringLiteral("frmseance"));
    setWindowTitle(QStringLiteral("Séance en classe"));
    // Closing deletes the window, so whoever keeps a pointer to it must not use it after a close
    // that was accepted.
    setAttribute(Qt::WA_DeleteOnClose);
    QAccessible::installFactory(sessionWindowFor);

    QList<QHostAddress> listened = addresses;
    // The caller's addresses come first, then those of setListenAddresses, then the machine's own.
    // The stored port replaces the argument only when the stored addresses are used as well.
    if (listened.isEmpty()) {
        listened = chosenAddresses;
        port = chosenAddresses.isEmpty() ? port : chosenPort;
    }
    if (listened.isEmpty())
        listened = classroom::privateNetworkAddresses();
    // Without an address port_ stays 0, so listening() is false. The window is still built to the
    // end, and its creator reads failure() before discarding it.
    if (listened.isEmpty())
        failure_ = QStringLiteral("Cet ordinateur n'est relié à aucun réseau local : les élèves ne pourraient pas "
                                  "joindre la séance. Reliez-le au réseau de la salle (Wi-Fi ou câble), puis "
                                  "recommencez.");
    else
        port_ = server_.listenOn(listened, port, failure_);
    // Follows the order of listened, as the items of network_ do below: address() uses the box's
    // index to look up this list.
    for (const QHostAddress &address : listened)
        addresses_ += classroom::sessionAddress(address, port_, session_.code());

    picture_ = new QLabel(this);
    picture_->setObjectName(QStringLiteral("qrcode"));
    picture_->setAlignment(Qt::AlignCenter);
    picture_->setAccessibleName(QStringLiteral("Code QR de l'adresse de la séance"));
    address_ = new QLabel(this);
    address_->setObjectName(QStringLiteral("adresse"));
    address_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QFont large = address_->font();
    large.setPointSize(large.pointSize() * 2);
    large.setBold(true);
    address_->setFont(large);
    address_->setAlignment(Qt::AlignCenter);
    // With two networks (Wi-Fi and cable), the students are on one of
    // them: the teacher shows its address, and finds it chosen again at the
    // next session where it exists.
    network_ = new QComboBox(this);
    network_->setObjectName(QStringLiteral("reseau"));
    for (const QHostAddress &listening : listened) {
        const QString card = classroom::networkCardName(listening);
        // The item's data is the bare address, without the card's name, so the saved choice is
        // found again even if the card is named differently.
        network_->addItem(card.isEmpty() ? listening.toString()
                                         : QStringLiteral("%1 (%2)").arg(listening.toString(), card),
                          listening.toString());
    }
    const QString networkKey = objectName() + QStringLiteral("/reseau");
    // findData gives -1 when the saved address is not among these, and max turns that into the
    // first item. The signal is connected further down, so restoring a choice does not write it
    // back; that is also why showAddress() is called by hand.
    network_->setCurrentIndex(std::max(0, network_->findData(appSettings()->value(networkKey).toString())));
    showAddress();
    connect(network_, &QComboBox::currentIndexChanged, this, [this, networkKey](int shown) {
        showAddress();
        appSettings()->setValue(networkKey, network_->itemData(shown));
    });
    auto *networkLabel = new QLabel(QStringLiteral("Réseau :"), this);
    networkLabel->setBuddy(network_);
    auto *networkRow = new QHBoxLayout;
    networkRow->addStretch();
    networkRow->addWidget(networkLabel);
    networkRow->addWidget(network_);
    networkRow->addStretch();
    // With a single address the box is hidden but not left out, as address() still reads its
    // index.
    networkLabel->setVisible(listened.size() > 1);
    network_->setVisible(listened.size() > 1);
    QString note;
    // Port 0 asks for any free port, so whatever comes back is no surprise. Asking for 8080 and
    // getting 8081 shows the note; a failed start, with port_ at 0, does not.
    if (port_ != 0 && port_ != port && port != 0)
        note = QStringLiteral("Le port %1 était déjà pris : la séance utilise le port %2.").arg(port).arg(port_);
    auto *portNote = new QLabel(note, this);
    portNote->setObjectName(QStringLiteral("port"));
    portNote->setVisible(!note.isEmpty());
    connected_ = new QLabel(this);
    connected_->setObjectName(QStringLiteral("connectes"));

    // Read by a screen reader as it is shown; the student the keys are on
    // is the row selected.
    table_ = new ReadableTable(this);
    table_->setObjectName(QStringLiteral("resultats"));
    table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    table_->verticalHeader()->hide();
    table_->setSortingEnabled(true);

    // Homework done at home, each page alone: its codes pasted here.
    codesPanel_ = new QWidget(this);
    codesPanel_->hide();
    auto *codesLabel =
        new QLabel(QStringLiteral("Collez les codes de résultat des élèves, un par ligne :"), codesPanel_);
    codes_ = new QPlainTextEdit(codesPanel_);
    codes_->setObjectName(QStringLiteral("codes"));
    codesLabel->setBuddy(codes_);
    auto *addButton = new QPushButton(QStringLiteral("Ajouter au tableau"), codesPanel_);
    addButton->setObjectName(QStringLiteral("ajouter"));
    auto *codesLayout = new QVBoxLayout(codesPanel_);
    codesLayout->setContentsMargins(0, 0, 0, 0);
    codesLayout->addWidget(codesLabel);
    codesLayout->addWidget(codes_);
    codesLayout->addWidget(addButton, 0, Qt::AlignRight);
    connect(addButton, &QPushButton::clicked, this, &SessionWindow::addCodes);
    auto *codesButton = new QPushButton(QStringLiteral("Ajouter des codes..."), this);
    codesButton->setObjectName(QStringLiteral("ajoutercodes"));
    connect(codesButton, &QPushButton::clicked, this, [this] {
        codesPanel_->show();
        codes_->setFocus();
    });

    auto *exportButton = new QPushButton(QStringLiteral("Exporter (CSV)..."), this);
    exportButton->setObjectName(QStringLiteral("exporter"));
    auto *printButton = new QPushButton(QStringLiteral("Imprimer..."), this);
    printButton->setObjectName(QStringLiteral("imprimer"));
    connect(printButton, &QPushButton::clicked, this, &SessionWindow::printTable);
    auto *finishButton = new QPushButton(QStringLiteral("Terminer la séance"), this);
    finishButton->setObjectName(QStringLiteral("terminer"));
    connect(exportButton, &QPushButton::clicked, this, &SessionWindow::exportCsv);
    connect(finishButton, &QPushButton::clicked, this, &SessionWindow::close);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(connected_, 1);
    buttons->addWidget(codesButton);
    buttons->addWidget(exportButton);
    buttons->addWidget(printButton);
    buttons->addWidget(finishButton);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(picture_);
    layout->addWidget(address_);
    layout->addLayout(networkRow);
    layout->addWidget(portNote);
    layout->addWidget(table_, 1);
    layout->addWidget(codesPanel_);
    layout->addLayout(buttons);
    exportButton->setEnabled(listening());

    // Two hundred phones may send at once: the table is drawn again at
    // most a few times a second.
    refreshSoon_.setSingleShot(true);
    refreshSoon_.setInterval(250);
    connect(&refreshSoon_, &QTimer::timeout, this, &SessionWindow::refresh);
    connect(&session_, &classroom::ClassSession::tableChanged, this, [this] {
        // Counted at once, not when the table is redrawn, so finish() knows of results that are
        // not on the screen yet.
        ++changes_;
        // A running timer is left alone. Restarting it at each change would put off the redraw for
        // as long as results kept coming less than 250 ms apart.
        if (!refreshSoon_.isActive())
            refreshSoon_.start();
    });
    // F1 opens the guide at this window's page, as in every window.
    connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this,
            [this] { showGuide(this, QStringLiteral("seance.html")); });
    // Gives the table its headers and the label its count before any student arrives.
    refresh();
    resize(900, 800);
}

SessionWindow::~SessionWindow() = default;

QString SessionWindow::address() const
{
    // Gives an empty text when the box has no item, since value() accepts an index of -1.
    return addresses_.value(network_->currentIndex());
}

void SessionWindow::showAddress()
{
    picture_->setPixmap(addresses_.isEmpty() ? QPixmap() : qrCode(address(), 8));
    address_->setText(address());
}

void SessionWindow::refresh()
{
    // One copy of the results serves the headers, the count and the rows, so they agree with each
    // other.
    const classroom::ResultsTable table = session_.table();
    const QStringList headers = classroom::columnHeaders(table);
    connected_->setText(QStringLiteral("Élèves connectés : %1").arg(table.students.size()));
    // Which columns hold scores, to sort them as numbers.
    QList<bool> numbers(headers.size(), false);
    // Found by the end of the header's text, so rewording "Note" in the headers would make scores
    // sort as text. The rows below use the same column positions and must not have more cells than
    // there are headers.
    for (qsizetype n = 0; n < headers.size(); ++n)
        numbers[n] = headers[n].endsWith(QLatin1String("Note"));
    // With sorting on, setItem could move a row as soon as its sorted column is filled, and the
    // remaining cells would land in another student's row.
    table_->setSortingEnabled(false);
    table_->setColumnCount(int(headers.size()));
    table_->setHorizontalHeaderLabels(headers);
    table_->setRowCount(int(table.students.size()));
    for (qsizetype row = 0; row < table.students.size(); ++row) {
        const QStringList cells = classroom::rowCells(table, table.students[row]);
        for (qsizetype column = 0; column < cells.size(); ++column)
            table_->setItem(int(row), int(column), cell(cells[column], numbers[column]));
    }
    // Sorts the new rows at once by the column and direction the teacher last chose.
    table_->setSortingEnabled(true);
}

void SessionWindow::exportCsv()
{
    const std::optional<QString> path =
        appDialogs().saveFileName(this, QStringLiteral("Tableur (CSV)|*.csv"), QStringLiteral("résultats.csv"));
    if (!path)
        return;
    // The file is made from the session, not from the table; drawing the waiting changes now
    // brings the screen level with it.
    if (refreshSoon_.isActive()) {
        refreshSoon_.stop();
        refresh();
    }
    // Read after the dialog and before the writing. With 12 changes exported, a thirteenth leaves
    // changes_ at 13 and exportedAt_ at 12, so finish() asks again.
    const int exporting = changes_;
    FileResult<> written;
    {
        BusyPointer busy;
        written = fileio::writeFileAtomically(*path, classroom::toCsv(session_.table()));
    }
    // A failed write leaves exportedAt_ as it was, so closing still warns about the results.
    if (!written.ok()) {
        appDialogs().warn(this, written.error());
        return;
    }
    exportedAt_ = exporting;
}

void SessionWindow::addCodes()
{
    const int before = session_.studentCount();
    const QStringList refusals = session_.addHomeworkCodes(codes_->toPlainText());
    // The growth in students, not the number of lines pasted: from 5 to 8 students, the message
    // says 3.
    const int added = session_.studentCount() - before;
    // The table is redrawn here, before the message, so a redraw still waiting has nothing left to
    // do.
    refreshSoon_.stop();
    refresh();
    // After a refusal the panel stays open with its text, so the teacher can correct the lines
    // named in the message.
    if (refusals.isEmpty()) {
        codes_->clear();
        codesPanel_->hide();
        appDialogs().inform(this, QStringLiteral("Codes ajoutés au tableau : %1.").arg(added));
        return;
    }
    appDialogs().inform(this, QStringLiteral("Codes ajoutés au tableau : %1.\r\n").arg(added)
                                  + refusals.join(QStringLiteral("\r\n")));
}

void SessionWindow::printTable()
{
    // The printed page is read from the table's cells, so waiting changes must be drawn first or
    // they would be missing on paper.
    if (refreshSoon_.isActive()) {
        refreshSoon_.stop();
        refresh();
    }
    // Every text is escaped: the pseudonyms are the students' own typing.
    QString html = QStringLiteral("<h2>Séance en classe : résultats</h2><table border=\"1\" cellspacing=\"0\" "
                                  "cellpadding=\"3\"><tr>");
    for (int column = 0; column < table_->columnCount(); ++column)
        html += QStringLiteral("<th>%1</th>").arg(table_->horizontalHeaderItem(column)->text().toHtmlEscaped());
    html += QStringLiteral("</tr>");
    for (int row = 0; row < table_->rowCount(); ++row) {
        html += QStringLiteral("<tr>");
        // Needs an item in every cell, which refresh() provides as long as each row has a cell for
        // each header. Each text is filled in by its own arg() call, so a "%1" typed by a student
        // is printed as it is.
        for (int column = 0; column < table_->columnCount(); ++column)
            html += QStringLiteral("<td>%1</td>").arg(table_->item(row, column)->text().toHtmlEscaped());
        html += QStringLiteral("</tr>");
    }
    html += QStringLiteral("</table>");
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("Séance en classe"));
    // The function holds html by reference, so the pages have to be drawn before this call
    // returns.
    appDialogs().printPlainWithPreview(
        this, printer,
        [&html](QPrinter &pages) {
            QTextDocument document;
            document.setHtml(html);
            document.print(&pages);
        },
        QStringLiteral("Aucune imprimante n'est installée sur cet ordinateur. Installez-en une, ou gardez le "
                       "tableau par « Exporter (CSV)... »."));
}

bool SessionWindow::finish()
{
    // Once ended, a session is neither asked about nor stopped again, so closing the window after
    // a direct call to finish() is silent.
    if (finished_)
        return true;
    // The question comes only when there is something to lose: at least one student, and a count
    // that differs from the last export's.
    if (session_.studentCount() > 0 && changes_ != exportedAt_
        && !appDialogs().askYesNo(this, QStringLiteral("Terminer la séance"),
                                  QStringLiteral("Les derniers résultats des élèves n'ont pas été exportés. "
                                                 "Terminer la séance et les abandonner ?")))
        return false;
    finished_ = true;
    server_.stop();
    return true;
}

void SessionWindow::closeEvent(QCloseEvent *event)
{
    // Ignoring the event keeps the window and makes close() return false, which the editor window
    // relies on to stay open too.
    if (finish())
        event->accept();
    else
        event->ignore();
}
