#include "testserver.h"

#include <QNetworkRequest>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QFile>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace tavrino::setup::test {

TinyHttpServer::TinyHttpServer()
{
    // Listens on loopback with a port chosen by the system.
    listen(QHostAddress::LocalHost);
    connect(this, &QTcpServer::newConnection, this, &TinyHttpServer::serve);
}

void TinyHttpServer::serve()
{
    while (QTcpSocket* socket = nextPendingConnection()) {
        // Each socket has its own buffer, kept alive by the lambda, so partial reads accumulate
        // until the blank line that ends the head.
        auto buffer = std::make_shared<QByteArray>();
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
            *buffer += socket->readAll();
            const int end = buffer->indexOf("\r\n\r\n");
            if (end < 0)
                return;
            // Only the head up to the blank line is recorded; any request body is ignored.
            requests << buffer->left(end);
            QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status) + " Status\r\n"
                              "Content-Type: application/zip\r\nConnection: close\r\n";
            // Without sendLength no Content-Length is sent and the body ends only at close;
            // declaredLength lets the header disagree with the body, e.g. declared 100 with a
            // 40-byte body.
            if (reply.sendLength)
                head += "Content-Length: "
                        + QByteArray::number(reply.declaredLength >= 0 ? reply.declaredLength : reply.body.size())
                        + "\r\n";
            socket->write(head + "\r\n");
            // A cutAfter of 10 sends only the first 10 body bytes; a negative value sends all of
            // them.
            socket->write(reply.cutAfter < 0 ? reply.body : reply.body.left(reply.cutAfter));
            socket->disconnectFromHost();
        });
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

QNetworkReply* LocalNetwork::createRequest(Operation op, const QNetworkRequest& request, QIODevice* data)
{
    QNetworkRequest local(request);
    QUrl url = request.url();
    // Requests to any other host pass through unchanged; here the scheme, host and port are
    // replaced while path and query are kept.
    if (url.host() == QLatin1String("setup.test")) {
        url.setScheme(QStringLiteral("http"));
        url.setHost(QStringLiteral("127.0.0.1"));
        url.setPort(m_port);
        local.setUrl(url);
        // HTTP/2 is turned off so the request goes out as HTTP/1.1.
        local.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    }
    return QNetworkAccessManager::createRequest(op, local, data);
}

EndlessServer::EndlessServer()
{
    m_listen = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    // If any step fails the constructor returns without starting the thread and without setting
    // m_port.
    if (m_listen < 0 || ::bind(m_listen, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0
        || ::listen(m_listen, 4) != 0 || ::getsockname(m_listen, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        return;
    m_port = ntohs(address.sin_port);
    m_thread = std::thread([this] { serve(); });
}

EndlessServer::~EndlessServer()
{
    // m_stop is set first, and shutdown wakes an accept that is still blocked, so serve can return
    // and join completes.
    m_stop = true;
    if (m_listen >= 0) {
        ::shutdown(m_listen, SHUT_RDWR);
        ::close(m_listen);
    }
    if (m_thread.joinable())
        m_thread.join();
}

void EndlessServer::serve()
{
    // Only one client is accepted, after which serve returns.
    const int client = ::accept4(m_listen, nullptr, nullptr, SOCK_CLOEXEC);
    if (client < 0)
        return;
    // One-second timeouts make recv and send return with EAGAIN now and then, so both loops
    // recheck m_stop.
    timeval timeout{1, 0};
    ::setsockopt(client, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
    ::setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    std::string head;
    char in[4096];
    while (head.find("\r\n\r\n") == std::string::npos && !m_stop) {
        const ssize_t n = ::recv(client, in, sizeof in, 0);
        // Zero means the peer closed; errors other than EAGAIN or EINTR also end the connection.
        if (n == 0 || (n < 0 && errno != EAGAIN && errno != EINTR)) {
            ::close(client);
            return;
        }
        if (n > 0)
            head.append(in, size_t(n));
    }
    // No Content-Length is sent, so the body has no end the client could know.
    const std::string answer = "HTTP/1.1 200 OK\r\nContent-Type: application/zip\r\nConnection: close\r\n\r\n";
    ::send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
    // A 64 KiB chunk of 'x' is sent again and again, and m_sent counts the bytes accepted;
    // MSG_NOSIGNAL turns a closed peer into an error instead of SIGPIPE.
    const std::vector<char> chunk(1 << 16, 'x');
    while (!m_stop) {
        const ssize_t n = ::send(client, chunk.data(), chunk.size(), MSG_NOSIGNAL);
        if (n < 0 && (errno == EAGAIN || errno == EINTR))
            continue;
        if (n <= 0)
            break;
        m_sent += n;
    }
    ::close(client);
}

QByteArray MakeZip(const QList<ZipEntry>& entries)
{
    // The archive is written to a temporary file and read back; the folder is removed on return.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("t.zip"));
    int error = 0;
    zip_t* z = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!z)
        return {};
    for (const ZipEntry& e : entries) {
        zip_int64_t index = -1;
        if (e.kind == ZipEntry::Folder) {
            index = zip_dir_add(z, e.name.constData(), ZIP_FL_ENC_RAW);
        } else {
            // The last argument 0 means libzip doesn't free the buffer, so e.data must stay valid
            // until zip_close, which reads it.
            zip_source_t* src = zip_source_buffer(z, e.data.constData(), zip_uint64_t(e.data.size()), 0);
            index = zip_file_add(z, e.name.constData(), src, ZIP_FL_ENC_RAW | ZIP_FL_OVERWRITE);
            // A source that failed to be added still belongs to the caller and is freed here.
            if (index < 0)
                zip_source_free(src);
        }
        if (index < 0) {
            zip_discard(z);
            return {};
        }
        if (e.stored)
            zip_set_file_compression(z, zip_uint64_t(index), ZIP_CM_STORE, 0);
        // Unix type bits are combined with the mode and placed in the upper 16 bits: a regular
        // file with 0755 gives (0100000 | 0755) << 16.
        const unsigned type = e.kind == ZipEntry::Link ? S_IFLNK : e.kind == ZipEntry::Folder ? S_IFDIR : S_IFREG;
        zip_file_set_external_attributes(z, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX, (type | e.mode) << 16);
    }
    // The file is written only at zip_close; if that fails, the archive is discarded and an empty
    // array returned.
    if (zip_close(z) != 0) {
        zip_discard(z);
        return {};
    }
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

}  // namespace tavrino::setup::test
