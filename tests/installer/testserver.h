#pragma once
// A tiny HTTP server on the loopback address and a network manager that sends the
// installer's https://setup.test/ requests to it, so the installer is tested offline.
#include <QByteArray>
#include <QList>
#include <QNetworkAccessManager>
#include <QTcpServer>

#include <zip.h>

#include <atomic>
#include <thread>

namespace tavrino::setup::test {

struct Reply {
    int status = 200;
    QByteArray body;
    bool sendLength = true;
    int cutAfter = -1;  // bytes of the body sent before the connection is closed; -1 all
    qint64 declaredLength = -1;  // Content-Length sent in place of the body's; -1 the body's
};

class TinyHttpServer : public QTcpServer {
    Q_OBJECT
public:
    TinyHttpServer();
    Reply reply;
    QList<QByteArray> requests;  // raw request heads, in order

private:
    void serve();
};

class LocalNetwork : public QNetworkAccessManager {
    Q_OBJECT
public:
    explicit LocalNetwork(quint16 port) : m_port(port) {}

protected:
    QNetworkReply* createRequest(Operation op, const QNetworkRequest& request, QIODevice* data) override;

private:
    quint16 m_port;
};

// A server on a thread of its own that answers one request with a body that never ends
// (no length), as fast as the client takes it.
class EndlessServer {
public:
    EndlessServer();
    ~EndlessServer();
    quint16 port() const { return m_port; }
    qint64 sent() const { return m_sent; }

private:
    void serve();
    int m_listen = -1;
    quint16 m_port = 0;
    std::atomic<bool> m_stop{false};
    std::atomic<qint64> m_sent{0};
    std::thread m_thread;
};

// One entry of a test archive.
struct ZipEntry {
    QByteArray name;
    QByteArray data;
    enum Kind { File, Folder, Link } kind = File;
    unsigned mode = 0644;
    bool stored = false;  // kept uncompressed
};

// Writes a zip archive of entries; returns its bytes (empty on failure).
QByteArray MakeZip(const QList<ZipEntry>& entries);

}  // namespace tavrino::setup::test
