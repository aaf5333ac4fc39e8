#pragma once

#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>

struct MHD_Connection;
struct MHD_Daemon;

namespace classroom {

class ClassSession;

// Carries a ClassSession's answers over HTTP. libmicrohttpd parses the
// requests in a thread of its own; each request waits, its connection
// suspended, while this object's thread has the session answer it, so the
// session and its signals stay in one thread. A body is kept only up to
// what the session could accept (it refuses the rest); a request that goes
// on sending beyond a few pages' worth of bytes, or a connection beyond the
// few hundred a class needs, is closed.
class SessionServer : public QObject
{
    Q_OBJECT

public:
    explicit SessionServer(ClassSession &session, QObject *parent = nullptr);
    ~SessionServer() override;

    // Listens on every address at one port: firstPort, or the next one
    // free on all of them (0: any port the system gives). Returns the port,
    // 0 when none could be had, with failure in French.
    quint16 listenOn(const QList<QHostAddress> &addresses, quint16 firstPort, QString &failure);
    // A connection silent that long is closed: a phone that left the
    // room's network never closes its own, and each holds one of the few
    // hundred places. For the servers listenOn starts after it.
    void setIdleSeconds(unsigned seconds) { idleSeconds_ = seconds; }
    // Closes every connection, answered or not, and serves no more.
    void stop();

private:
    friend struct ServerCallbacks; // libmicrohttpd's, in its threads
    struct Exchange;

    void answer(MHD_Connection *connection, Exchange *exchange);

    ClassSession &session_;
    QList<MHD_Daemon *> daemons_;
    unsigned idleSeconds_ = 60;
    QMutex mutex_; // guards what follows, shared with libmicrohttpd's threads
    bool stopping_ = false;
    QHash<MHD_Connection *, Exchange *> waiting_; // suspended until answered
};

// The machine's addresses on a private network (10/8, 172.16/12,
// 192.168/16, IPv6 unique local), where the students' phones are, on the
// network cards that are up: IPv4 first, virtual cards last.
QList<QHostAddress> privateNetworkAddresses();

// The name the system gives the network card that has address ("Wi-Fi",
// "wlp2s0"), or nothing when no card has it.
QString networkCardName(const QHostAddress &address);

// "http://192.168.1.20:8080/CODE" (an IPv6 address in brackets).
QString sessionAddress(const QHostAddress &address, quint16 port, const QString &code);

} // namespace classroom
