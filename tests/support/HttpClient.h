#pragma once

#include <QByteArray>
#include <QEventLoop>
#include <QHostAddress>
#include <QTcpSocket>
#include <QTimer>

// A plain HTTP client for the class session's tests, on 127.0.0.1: the
// request's bytes exactly as written, hostile ones too.
namespace http_client {

struct Answer
{
    int status = 0; // 0: no answer before the limit
    QByteArray headers;
    QByteArray body;
};

// One HTTP client on one connection, kept alive between requests. The
// server runs in this thread: every wait runs the event loop, up to a
// limit.
class Client
{
public:
    explicit Client(quint16 port)
    {
        socket_.connectToHost(QHostAddress::LocalHost, port);
        waitFor([this] { return socket_.state() == QAbstractSocket::ConnectedState; });
    }

    Answer send(const QByteArray &bytes)
    {
        buffer_.clear();
        socket_.write(bytes);
        Answer answer;
        waitFor([&] {
            buffer_ += socket_.readAll();
            const qsizetype end = buffer_.indexOf("\r\n\r\n");
            if (end < 0)
                return socket_.state() != QAbstractSocket::ConnectedState;
            answer.headers = buffer_.left(end);
            const qsizetype length = lengthOf(answer.headers);
            if (buffer_.size() - end - 4 < length)
                return socket_.state() != QAbstractSocket::ConnectedState;
            answer.status = buffer_.mid(9, 3).toInt();
            answer.body = buffer_.mid(end + 4, length);
            return true;
        });
        return answer;
    }

    Answer get(const QByteArray &path) { return send("GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n"); }
    Answer post(const QByteArray &path, const QByteArray &body)
    {
        return send("POST " + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n"
                    + "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body);
    }

private:
    static qsizetype lengthOf(const QByteArray &headers)
    {
        for (const QByteArray &line : headers.split('\n')) {
            if (line.toLower().startsWith("content-length:"))
                return line.mid(15).trimmed().toLongLong();
        }
        return 0;
    }

    template <typename Done>
    void waitFor(Done done)
    {
        QEventLoop loop;
        QTimer limit;
        limit.setSingleShot(true);
        QObject::connect(&limit, &QTimer::timeout, &loop, &QEventLoop::quit);
        limit.start(10000);
        while (limit.isActive() && !done())
            loop.processEvents(QEventLoop::WaitForMoreEvents);
    }

    QTcpSocket socket_;
    QByteArray buffer_;
};

} // namespace http_client
