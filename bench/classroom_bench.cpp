// A class session under a full class: 200 students, each sending its
// page's state every 2 seconds, to the converter's session over loopback.
// Gives the latency of a result (median and 99th percentile, from the
// request's first byte to the answer's last) and the server's memory above
// its start. Run it built in release:
//   cmake -B build-bench -DCMAKE_BUILD_TYPE=Release -DLEXIMA_BUILD_BENCH=ON
//   cmake --build build-bench --target classroom_bench
//   build-bench/bin/classroom_bench
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

// Starts the converter as a child process, reads its address from its output, then plays the whole
// class from one event loop. Each Student joins first, keeps the token it is answered with, and
// only then has its timer started, so that every result carries a token. The students append their
// times to one shared vector, which main reduces to percentiles once the loop has quit. No locking
// is needed, as everything here runs on one thread.
constexpr int kStudents = 200;
constexpr int kPeriodMs = 2000;
constexpr int kSeconds = 30;

// Resident memory from the VmRSS line, so "VmRSS:   1234 kB" gives 1234, or -1 when the file or
// the line can't be had.
long residentKilobytes(qint64 pid)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // Files under /proc report a size of zero, so the text is read whole and then split.
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

// One student's phone: one connection kept alive, one request at a time.
class Student
{
public:
    // The callback holds this, so a Student must stay at one address; main keeps each behind a
    // unique_ptr. The connection may still be pending when join() writes, and the socket buffers
    // the request until then.
    Student(quint16 port, QByteArray root, int number, std::vector<double> &latencies)
        : root_(std::move(root)), number_(number), latencies_(latencies)
    {
        socket_.connectToHost(QStringLiteral("127.0.0.1"), port);
        QObject::connect(&socket_, &QTcpSocket::readyRead, [this] { read(); });
    }

    void join(std::function<void()> joined)
    {
        joined_ = std::move(joined);
        const QByteArray body =
            QJsonDocument(QJsonObject{{QStringLiteral("pseudonym"), QStringLiteral("Élève %1").arg(number_)}})
                .toJson(QJsonDocument::Compact);
        send("POST", root_ + "/eleves", body);
    }

    // A tick that finds the last request unanswered is dropped, not queued, so a slow server
    // yields fewer samples.
    void postResult()
    {
        if (busy_)
            return; // the page sends one state at a time
        ++sent_;
        QByteArray shares = "{";
        for (int item = 1; item <= 10; ++item) {
            if (item > 1)
                shares += ',';
            // The shares change with each request: the third marks items 1 to 3 with 1 and the
            // rest with 0, and the eleventh marks none.
            shares += '"' + QByteArray::number(item) + "\":" + (item <= sent_ % 11 ? "1" : "0");
        }
        shares += '}';
        const QByteArray body = R"({"token":")" + token_ + R"(","exercise":1,"run":"r)" + QByteArray::number(number_)
                                + R"(","score":0,"complete":false,"items":{"count":10,"shares":)" + shares + "}}";
        // Started after the body is built, so that only the exchange is timed. timing_ tells
        // read() that the next answer is a result's, not the join's.
        clock_.start();
        timing_ = true;
        send("POST", root_ + "/resultats", body);
    }

private:
    void send(const QByteArray &method, const QByteArray &path, const QByteArray &body)
    {
        busy_ = true;
        buffer_.clear();
        // The length counts UTF-8 bytes, not characters: "Élève 1" is 7 characters but 9 bytes.
        socket_.write(method + ' ' + path + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\n"
                      + "Content-Length: " + QByteArray::number(body.size()) + "\r\n\r\n" + body);
    }

    void read()
    {
        // An answer may arrive in pieces, so they gather here until the headers and the announced
        // body are complete.
        buffer_ += socket_.readAll();
        const qsizetype end = buffer_.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        static const QRegularExpression length(QStringLiteral("(?i)content-length: *(\\d+)"));
        const auto match = length.match(QString::fromLatin1(buffer_.left(end)));
        const qsizetype size = match.hasMatch() ? match.captured(1).toLongLong() : 0;
        // The 4 is the blank line's own bytes: headers ending at 80 with a length of 20 need 104
        // bytes.
        if (buffer_.size() - end - 4 < size)
            return;
        busy_ = false;
        if (timing_) {
            latencies_.push_back(double(clock_.nsecsElapsed()) / 1e6);
            timing_ = false;
            return;
        }
        // Reached only for the join's answer, since a result's returns above; joined_ therefore
        // runs once.
        token_ = QJsonDocument::fromJson(buffer_.mid(end + 4, size))
                     .object()
                     .value(QStringLiteral("token"))
                     .toString()
                     .toLatin1();
        if (joined_)
            joined_();
    }

    QTcpSocket socket_;
    QByteArray root_;
    QByteArray token_;
    QByteArray buffer_;
    int number_;
    int sent_ = 0;
    bool busy_ = false;
    bool timing_ = false;
    QElapsedTimer clock_;
    std::function<void()> joined_;
    std::vector<double> &latencies_;
};

// Sorts its own copy, leaving the caller's order alone. Of 4 values, 0.5 picks index 2, the upper
// middle one; the min keeps a fraction of 1 in range.
double percentile(std::vector<double> values, double fraction)
{
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, size_t(fraction * double(values.size())))];
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QProcess server;
    // Port 0 lets the system choose a free port, which is why the address is then read from the
    // output.
    server.start(QStringLiteral(LEXIMA_CONVERTER),
                 {QStringLiteral("--classroom"), QStringLiteral("--listen"), QStringLiteral("127.0.0.1"),
                  QStringLiteral("--port"), QStringLiteral("0"),
                  QStringLiteral(LEXIMA_FIXTURES) + QStringLiteral("/multiple_choice/capitales.TLB")});
    QByteArray out;
    QRegularExpressionMatch address;
    static const QRegularExpression pattern(QStringLiteral("http://127\\.0\\.0\\.1:(\\d+)(/[a-z0-9]+)"));
    // Up to 100 waits of 100 ms, about 10 seconds in all.
    for (int tries = 0; tries < 100 && !address.hasMatch(); ++tries) {
        server.waitForReadyRead(100);
        out += server.readAllStandardOutput();
        address = pattern.match(QString::fromUtf8(out));
    }
    if (!address.hasMatch()) {
        std::fprintf(stderr, "the session did not start: %s\n", out.constData());
        return 1;
    }
    const quint16 port = quint16(address.captured(1).toUInt());
    const QByteArray root = address.captured(2).toLatin1();
    // Taken before any student connects, as the base for the growth.
    const long startKilobytes = residentKilobytes(server.processId());

    // Declared before the students, who hold a reference to it, and the timers come last, so that
    // destruction runs in the reverse, valid order.
    std::vector<double> latencies;
    std::vector<std::unique_ptr<Student>> students;
    std::vector<std::unique_ptr<QTimer>> timers;
    for (int n = 0; n < kStudents; ++n) {
        students.push_back(std::make_unique<Student>(port, root, n + 1, latencies));
        Student *student = students.back().get();
        auto timer = std::make_unique<QTimer>();
        // Still valid after the unique_ptr is moved into the vector, as the timer itself stays
        // where it is.
        QTimer *every = timer.get();
        // Student n starts its timer n * 2000 / 200 ms after joining, so 10 ms apart up to 1990,
        // and first posts one full period later.
        QObject::connect(every, &QTimer::timeout, [student] { student->postResult(); });
        // The students spread over the period, as a class's phones do.
        student->join(
            [every, n] { QTimer::singleShot(n * kPeriodMs / kStudents, every, [every] { every->start(kPeriodMs); }); });
        timers.push_back(std::move(timer));
    }
    // The 30 seconds include the joins and the staggered starts.
    QTimer::singleShot(kSeconds * 1000, &app, &QCoreApplication::quit);
    app.exec();
    // Read before terminate(), because the /proc entry goes with the process.
    const long endKilobytes = residentKilobytes(server.processId());
    server.terminate();
    server.waitForFinished(10000);

    const double median = percentile(latencies, 0.5);
    const double p99 = percentile(latencies, 0.99);
    const double mebibytes = double(endKilobytes - startKilobytes) / 1024;
    std::printf("%d students, a result every %d ms each, %d s: %zu results\n", kStudents, kPeriodMs, kSeconds,
                latencies.size());
    std::printf("latency of a result: median %.2f ms, 99th percentile %.2f ms (target under 50 ms: %s)\n", median, p99,
                p99 < 50 ? "met" : "missed");
    std::printf("server memory: %.1f MiB at start, %.1f MiB above it after (target under 50 MiB: %s)\n",
                double(startKilobytes) / 1024, mebibytes, mebibytes < 50 ? "met" : "missed");
    return 0;
}
