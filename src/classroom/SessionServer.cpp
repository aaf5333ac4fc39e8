#include "classroom/SessionServer.h"

#include "classroom/ClassSession.h"
#include "classroom/SessionPages.h"

#include <QHttpServerRequest>
#include <QHttpServerResponder>
#include <QNetworkInterface>
#include <QTcpServer>
#include <QTcpSocket>

#include <memory>
#include <vector>

namespace classroom {
namespace {

constexpr qint64 kMaxBytesPerConnection = 4 * 1024 * 1024;
constexpr int kMaxConnections = 600;
constexpr int kPortTries = 50;

class BoundedTcpServer : public QTcpServer
{
public:
    using QTcpServer::QTcpServer;

protected:
    void incomingConnection(qintptr descriptor) override
    {
        auto *socket = new QTcpSocket(this);
        if (!socket->setSocketDescriptor(descriptor)) {
            delete socket;
            return;
        }
        if (open_ >= kMaxConnections) {
            socket->abort();
            socket->deleteLater();
            return;
        }
        ++open_;
        connect(socket, &QObject::destroyed, this, [this] { --open_; });
        // Connected before the HTTP server's own reader, so it sees each
        // piece before the server takes it in.
        auto received = std::make_shared<qint64>(0);
        connect(socket, &QTcpSocket::readyRead, socket, [socket, received] {
            *received += socket->bytesAvailable();
            if (*received > kMaxBytesPerConnection)
                socket->abort();
        });
        addPendingConnection(socket);
    }

private:
    int open_ = 0;
};

QByteArray methodName(QHttpServerRequest::Method method)
{
    switch (method) {
    case QHttpServerRequest::Method::Get: return "GET";
    case QHttpServerRequest::Method::Head: return "HEAD";
    case QHttpServerRequest::Method::Post: return "POST";
    default: break;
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

} // namespace

SessionServer::SessionServer(ClassSession &session, QObject *parent) : QAbstractHttpServer(parent), session_(session) {}

quint16 SessionServer::listenOn(const QList<QHostAddress> &addresses, quint16 firstPort, QString &failure)
{
    const int tries = firstPort == 0 ? 1 : kPortTries;
    for (int n = 0; n < tries && int(firstPort) + n <= 65535; ++n) {
        quint16 port = quint16(firstPort + n);
        std::vector<std::unique_ptr<BoundedTcpServer>> servers;
        bool all = true;
        for (const QHostAddress &address : addresses) {
            auto server = std::make_unique<BoundedTcpServer>();
            if (!server->listen(address, port)) {
                failure = QStringLiteral("Impossible d'écouter sur %1, port %2 : %3")
                              .arg(address.toString())
                              .arg(port)
                              .arg(server->errorString());
                all = false;
                break;
            }
            port = server->serverPort(); // the one the system chose for port 0
            servers.push_back(std::move(server));
        }
        if (!all || servers.empty())
            continue;
        for (auto &server : servers) {
            server->setParent(this);
            bind(server.release());
        }
        failure.clear();
        return port;
    }
    if (addresses.isEmpty())
        failure = QStringLiteral("Aucune adresse où écouter.");
    return 0;
}

bool SessionServer::handleRequest(const QHttpServerRequest &request, QTcpSocket *socket)
{
    const QByteArray method = methodName(request.method());
    const Reply answer = session_.answer({method, request.url().path(QUrl::FullyEncoded).toLatin1(), request.body()});
    QHttpServerResponder responder = makeResponder(request, socket);
    responder.writeStatusLine(QHttpServerResponder::StatusCode(answer.status));
    responder.writeHeader("Content-Type", answer.contentType.isEmpty() ? "text/plain" : answer.contentType);
    responder.writeHeader("Content-Length", QByteArray::number(answer.body.size()));
    responder.writeHeader("Content-Security-Policy", contentSecurityPolicy());
    responder.writeHeader("X-Content-Type-Options", "nosniff");
    responder.writeHeader("Referrer-Policy", "no-referrer");
    responder.writeHeader("Cache-Control", "no-store");
    responder.writeBody(method == "HEAD" ? QByteArray() : answer.body);
    return true;
}

void SessionServer::missingHandler(const QHttpServerRequest &, QTcpSocket *) {}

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
    return addresses[0][0] + addresses[0][1] + addresses[1][0] + addresses[1][1];
}

QString sessionAddress(const QHostAddress &address, quint16 port, const QString &code)
{
    const QString host = address.protocol() == QAbstractSocket::IPv6Protocol
                             ? QLatin1Char('[') + address.toString() + QLatin1Char(']')
                             : address.toString();
    return QStringLiteral("http://%1:%2/%3").arg(host).arg(port).arg(code);
}

} // namespace classroom
