#pragma once

#include "classroom/ClassSession.h"
#include "classroom/SessionServer.h"

#include <QHostAddress>
#include <QList>
#include <QTimer>
#include <QWidget>

#include <memory>

class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

// "Séance en classe": the window on the classroom's screen while the
// students work. The QR code and the short address to open, the students
// connected, and the live table of their results, which the teacher
// exports; "Terminer la séance" stops serving, asking first about results
// not exported.
class SessionWindow : public QWidget
{
    Q_OBJECT

public:
    // Listens on addresses (the machine's private-network addresses when
    // empty) from port 8080, or the next free port. listening() says
    // whether it could; failure() why not.
    SessionWindow(QList<classroom::SessionExercise> exercises, QWidget *parent,
                  const QList<QHostAddress> &addresses = {}, quint16 port = 8080);
    ~SessionWindow() override;

    bool listening() const { return port_ != 0; }
    QString failure() const { return failure_; }
    classroom::ClassSession &session() { return session_; }
    // The address the QR code holds: the first, or the network the
    // teacher chose ("Réseau :") when the session listens on several.
    QString address() const;

    // Where the editors' sessions listen: the private-network addresses
    // unless set (the tests' 127.0.0.1).
    static void setListenAddresses(const QList<QHostAddress> &addresses, quint16 port);

    void exportCsv();
    // "Imprimer...": the table as the window shows it, sorted alike.
    void printTable();
    // The homework codes pasted in the box, into the table; each refused
    // one told with its line.
    void addCodes();
    // "Terminer la séance": false when the teacher keeps it going.
    bool finish();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void refresh();
    void showAddress();

    classroom::ClassSession session_;
    classroom::SessionServer server_;
    quint16 port_ = 0;
    QString failure_;
    QStringList addresses_;
    QLabel *picture_;
    QLabel *address_;
    QComboBox *network_;
    QLabel *connected_;
    QTableWidget *table_;
    QWidget *codesPanel_;
    QPlainTextEdit *codes_;
    QTimer refreshSoon_;
    int changes_ = 0;
    int exportedAt_ = 0;
    bool finished_ = false;
};
