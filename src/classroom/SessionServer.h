#pragma once

#include <QAbstractHttpServer>
#include <QHostAddress>
#include <QList>
#include <QString>

namespace classroom {

class ClassSession;

// Carries a ClassSession's answers over HTTP (Qt HTTP Server parses the
// requests). A connection that sends more than a few pages' worth of
// bytes, or one beyond the few hundred a class needs, is closed, so no
// sender can make the server hold more.
class SessionServer : public QAbstractHttpServer
{
    Q_OBJECT

public:
    explicit SessionServer(ClassSession &session, QObject *parent = nullptr);

    // Listens on every address at one port: firstPort, or the next one
    // free on all of them (0: any port the system gives). Returns the port,
    // 0 when none could be had, with failure in French.
    quint16 listenOn(const QList<QHostAddress> &addresses, quint16 firstPort, QString &failure);

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override;
    void missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) override;

private:
    ClassSession &session_;
};

// The machine's addresses on a private network (10/8, 172.16/12,
// 192.168/16, IPv6 unique local), where the students' phones are, on the
// network cards that are up: IPv4 first, virtual cards last.
QList<QHostAddress> privateNetworkAddresses();

// "http://192.168.1.20:8080/CODE" (an IPv6 address in brackets).
QString sessionAddress(const QHostAddress &address, quint16 port, const QString &code);

} // namespace classroom
