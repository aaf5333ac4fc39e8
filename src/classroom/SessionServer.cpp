/*
 * Has a ClassSession answer HTTP requests in the thread of a Qt object while libmicrohttpd handles
 * the connections in its own threads. onRequest gathers a request into an Exchange over several
 * calls, suspends the connection and queues answer() to the object's thread. answer() stores the
 * reply and resumes the connection, and libmicrohttpd then calls onRequest again, which sends it.
 * mutex_ guards the table of suspended connections and the stopping flag, which both sides use.
 * The free functions find the addresses to listen on and build the session's URL.
 */
#include "classroom/SessionServer.h"

#include "classroom/ClassSession.h"
#include "classroom/SessionPages.h"

#include <QMutexLocker>
#include <QNetworkInterface>
#include <QTcpServer>
#include <QtEndian>

#include <cstring>

// Last: on Windows it brings the system's headers and their macros.
#ifndef _WIN32
#include <netinet/in.h>
#endif
#include <microhttpd.h>

namespace classroom {
namespace {

constexpr qint64 kMaxBytesPerRequest = 4 * 1024 * 1024;
// Given to each daemon, and listenOn starts one per address, so the limit holds per address and
// not for the whole server.
constexpr unsigned kMaxConnections = 600;
constexpr int kPortTries = 50;

QByteArray methodName(const char *method)
{
    for (const char *known : {"GET", "HEAD", "POST"}) {
        if (std::strcmp(method, known) == 0)
            return known;
    }
    return "OTHER";
}

bool isPrivate(const QHostAddress &address)
{
    if (address.protocol() == QAbstractSocket::IPv4Protocol) {
        return address.isInSubnet(QHostAddress(QStringLiteral("10.0.0.0")), 8)
               || address.isInSubnet(QHostAddress(QStringLiteral("172.16.0.0")), 12)
               || address.isInSubnet(QHostAddress(QStringLiteral("192.168.0.0")), 16);
    }
    return address.isInSubnet(QHostAddress(QStringLiteral("fc00::")), 7);
}

// Why the address and port could not be had, in the system's words as Qt
// gives them.
QString listenFailure(const QHostAddress &address, quint16 port)
{
    QTcpServer probe;
    // Binds the same address and port again just to get an error text. If that now works, there is
    // no system error to quote and a general sentence stands in.
    const QString reason =
        probe.listen(address, port) ? QStringLiteral("le serveur n'a pas démarré") : probe.errorString();
    return QStringLiteral("Impossible d'écouter sur %1, port %2 : %3").arg(address.toString()).arg(port).arg(reason);
}

} // namespace

// One request from its first callback to onCompleted, which deletes it. reply and answered are
// written while the connection is suspended and read after it resumes, so the two threads do not
// touch them at once. received also counts the bytes that body leaves out.
struct SessionServer::Exchange
{
    Request request;
    qint64 received = 0;
    bool answered = false;
    Reply reply;
};

struct ServerCallbacks
{
    static MHD_Result onRequest(void *server, MHD_Connection *connection, const char *path, const char *method,
                                const char *, const char *upload, size_t *uploadSize, void **state)
    {
        auto &self = *static_cast<SessionServer *>(server);
        auto *exchange = static_cast<SessionServer::Exchange *>(*state);
        // The first call for a request brings its headers alone: returning MHD_YES without a reply
        // asks for the body, or for the final call when there is none.
        if (!exchange) {
            exchange = new SessionServer::Exchange;
            exchange->request = {methodName(method), path, {}};
            *state = exchange;
            return MHD_YES;
        }
        if (*uploadSize != 0) {
            exchange->received += qint64(*uploadSize);
            if (exchange->received > kMaxBytesPerRequest)
                return MHD_NO;
            // One byte beyond what the session accepts is enough for it to refuse.
            const qsizetype room = kMaxBodyBytes + 1 - exchange->request.body.size();
            exchange->request.body.append(upload, qMin(qsizetype(*uploadSize), qMax(room, qsizetype(0))));
            *uploadSize = 0;
            return MHD_YES;
        }
        if (exchange->answered)
            return reply(connection, exchange->reply);

        // Suspending and recording the connection happen under one lock, so stop() finds it either
        // in waiting_ or not yet suspended, and in the second case stopping_ turns it away here.
        QMutexLocker lock(&self.mutex_);
        if (self.stopping_)
            return MHD_NO;
        MHD_suspend_connection(connection);
        self.waiting_.insert(connection, exchange);
        QMetaObject::invokeMethod(
            &self, [&self, connection, exchange] { self.answer(connection, exchange); }, Qt::QueuedConnection);
        return MHD_YES;
    }

    static void onCompleted(void *, MHD_Connection *, void **state, MHD_RequestTerminationCode)
    {
        delete static_cast<SessionServer::Exchange *>(*state);
        *state = nullptr;
    }

    // The session's paths are compared as sent, percent-encoding and all.
    static size_t keepAsSent(void *, MHD_Connection *, char *text) { return std::strlen(text); }

    static MHD_Result reply(MHD_Connection *connection, const Reply &answer)
    {
        // The body is copied because the Exchange that owns it may be deleted before libmicrohttpd
        // is done with the response.
        MHD_Response *response = MHD_create_response_from_buffer(
            size_t(answer.body.size()), const_cast<char *>(answer.body.constData()), MHD_RESPMEM_MUST_COPY);
        if (!response)
            return MHD_NO;
        const QByteArray type = answer.contentType.isEmpty() ? QByteArray("text/plain") : answer.contentType;
        MHD_add_response_header(response, "Content-Type", type.constData());
        MHD_add_response_header(response, "Content-Security-Policy", contentSecurityPolicy().constData());
        MHD_add_response_header(response, "X-Content-Type-Options", "nosniff");
        MHD_add_response_header(response, "Referrer-Policy", "no-referrer");
        MHD_add_response_header(response, "Cache-Control", "no-store");
        const MHD_Result queued = MHD_queue_response(connection, unsigned(answer.status), response);
        // Drops this function's own reference; a queued response stays alive until it has been
        // sent.
        MHD_destroy_response(response);
        return queued;
    }

    static MHD_Daemon *start(SessionServer &server, const QHostAddress &address, quint16 port)
    {
        // Both structures live at function level because bound points into one of them until
        // MHD_start_daemon has returned.
        sockaddr_in v4{};
        sockaddr_in6 v6{};
        const sockaddr *bound = nullptr;
        unsigned flags = MHD_USE_AUTO_INTERNAL_THREAD | MHD_ALLOW_SUSPEND_RESUME;
        if (address.protocol() == QAbstractSocket::IPv4Protocol) {
            v4.sin_family = AF_INET;
            v4.sin_port = qToBigEndian(port);
            v4.sin_addr.s_addr = qToBigEndian(address.toIPv4Address());
            bound = reinterpret_cast<const sockaddr *>(&v4);
        } else {
            v6.sin6_family = AF_INET6;
            v6.sin6_port = qToBigEndian(port);
            const Q_IPV6ADDR bytes = address.toIPv6Address();
            std::memcpy(&v6.sin6_addr, bytes.c, sizeof bytes.c);
            bound = reinterpret_cast<const sockaddr *>(&v6);
            flags |= MHD_USE_IPv6;
        }
        return MHD_start_daemon(flags, port, nullptr, nullptr, &onRequest, &server, MHD_OPTION_SOCK_ADDR, bound,
                                MHD_OPTION_CONNECTION_LIMIT, kMaxConnections, MHD_OPTION_CONNECTION_TIMEOUT,
                                server.idleSeconds_, MHD_OPTION_NOTIFY_COMPLETED, &onCompleted, nullptr,
                                MHD_OPTION_UNESCAPE_CALLBACK, &keepAsSent, nullptr, MHD_OPTION_END);
    }
};

SessionServer::SessionServer(ClassSession &session, QObject *parent) : QObject(parent), session_(session) {}

SessionServer::~SessionServer()
{
    // The daemons' threads use this object, so they must have ended before its members are
    // destroyed.
    stop();
}

void SessionServer::stop()
{
    {
        // libmicrohttpd stops only once no connection is suspended: those
        // still waiting are closed unanswered.
        QMutexLocker lock(&mutex_);
        // Set before the connections resume: onRequest is then called again for each, finds no
        // answer and returns MHD_NO, which closes it. Nothing resets the flag, so a stopped server
        // stays stopped.
        stopping_ = true;
        for (MHD_Connection *connection : waiting_.keys())
            MHD_resume_connection(connection);
        waiting_.clear();
    }
    // Done without the lock: MHD_stop_daemon waits for the daemon's thread, which may itself be
    // waiting for mutex_ in onRequest. A second stop() finds the list empty and does nothing.
    for (MHD_Daemon *daemon : daemons_)
        MHD_stop_daemon(daemon);
    daemons_.clear();
}

void SessionServer::answer(MHD_Connection *connection, Exchange *exchange)
{
    // Only this thread resumes a connection: one still waiting stays so
    // (and its exchange with it) until it is answered here.
    {
        QMutexLocker lock(&mutex_);
        if (!waiting_.contains(connection))
            return; // closed by stop()
    }
    // The lock is not held while the session works, so other requests can still be received and
    // queued meanwhile.
    exchange->reply = session_.answer(exchange->request);
    exchange->answered = true;
    // Removal and resumption share one lock: a connection kept alive can bring its next request
    // under the same pointer, and that insertion must come after this removal.
    QMutexLocker lock(&mutex_);
    waiting_.remove(connection);
    MHD_resume_connection(connection);
}

quint16 SessionServer::listenOn(const QList<QHostAddress> &addresses, quint16 firstPort, QString &failure)
{
    const int tries = firstPort == 0 ? 1 : kPortTries;
    // n is added as an int so that the port cannot wrap past 65535: from 65530 there are six
    // tries, from 8080 fifty, up to 8129.
    for (int n = 0; n < tries && int(firstPort) + n <= 65535; ++n) {
        quint16 port = quint16(firstPort + n);
        QList<MHD_Daemon *> started;
        for (const QHostAddress &address : addresses) {
            MHD_Daemon *daemon = ServerCallbacks::start(*this, address, port);
            if (!daemon) {
                failure = listenFailure(address, port);
                break;
            }
            // The addresses that follow must share this port, so a port chosen by the system for
            // the first one is asked for on the others.
            port = MHD_get_daemon_info(daemon, MHD_DAEMON_INFO_BIND_PORT)->port; // the one the system chose for 0
            started += daemon;
        }
        // All addresses or none: if 8080 is free on the first and taken on the second, the first
        // daemon is stopped and both try 8081. An empty list would pass the size test, hence the
        // second condition.
        if (started.size() != addresses.size() || started.isEmpty()) {
            for (MHD_Daemon *daemon : started)
                MHD_stop_daemon(daemon);
            continue;
        }
        daemons_ += started;
        // An earlier port may have left its message here before this one succeeded.
        failure.clear();
        return port;
    }
    if (addresses.isEmpty())
        failure = QStringLiteral("Aucune adresse où écouter.");
    return 0;
}

QList<QHostAddress> privateNetworkAddresses()
{
    // The first is the one the QR code gives: an IPv4 address, on a network
    // card that is up, before a virtual one (a container's bridge).
    QList<QHostAddress> addresses[2][2];
    for (const QNetworkInterface &card : QNetworkInterface::allInterfaces()) {
        const auto flags = card.flags();
        if (!flags.testFlag(QNetworkInterface::IsUp) || !flags.testFlag(QNetworkInterface::IsRunning))
            continue;
        const bool virtualCard = card.type() == QNetworkInterface::Virtual;
        for (const QNetworkAddressEntry &entry : card.addressEntries()) {
            const QHostAddress address = entry.ip();
            if (isPrivate(address) && address.scopeId().isEmpty())
                addresses[virtualCard][address.protocol() != QAbstractSocket::IPv4Protocol] += address;
        }
    }
    // Being virtual weighs more than the protocol: an IPv6 address on a physical card comes before
    // an IPv4 one on a virtual card.
    return addresses[0][0] + addresses[0][1] + addresses[1][0] + addresses[1][1];
}

QString networkCardName(const QHostAddress &address)
{
    // Cards that are down are searched too, unlike in privateNetworkAddresses.
    for (const QNetworkInterface &card : QNetworkInterface::allInterfaces()) {
        for (const QNetworkAddressEntry &entry : card.addressEntries()) {
            if (entry.ip() == address)
                return card.humanReadableName();
        }
    }
    return {};
}

QString sessionAddress(const QHostAddress &address, quint16 port, const QString &code)
{
    const QString host = address.protocol() == QAbstractSocket::IPv6Protocol
                             ? QLatin1Char('[') + address.toString() + QLatin1Char(']')
                             : address.toString();
    return QStringLiteral("http://%1:%2/%3").arg(host).arg(port).arg(code);
}

} // namespace classroom
