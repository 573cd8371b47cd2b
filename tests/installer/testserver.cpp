#include "testserver.h"

#include <QNetworkRequest>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QFile>

#include <sys/stat.h>

namespace tavrino::setup::test {

TinyHttpServer::TinyHttpServer()
{
    listen(QHostAddress::LocalHost);
    connect(this, &QTcpServer::newConnection, this, &TinyHttpServer::serve);
}

void TinyHttpServer::serve()
{
    while (QTcpSocket* socket = nextPendingConnection()) {
        auto buffer = std::make_shared<QByteArray>();
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
            *buffer += socket->readAll();
            const int end = buffer->indexOf("\r\n\r\n");
            if (end < 0)
                return;
            requests << buffer->left(end);
            QByteArray head = "HTTP/1.1 " + QByteArray::number(reply.status) + " Status\r\n"
                              "Content-Type: application/zip\r\nConnection: close\r\n";
            if (reply.sendLength)
                head += "Content-Length: "
                        + QByteArray::number(reply.declaredLength >= 0 ? reply.declaredLength : reply.body.size())
                        + "\r\n";
            socket->write(head + "\r\n");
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
    if (url.host() == QLatin1String("setup.test")) {
        url.setScheme(QStringLiteral("http"));
        url.setHost(QStringLiteral("127.0.0.1"));
        url.setPort(m_port);
        local.setUrl(url);
        local.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    }
    return QNetworkAccessManager::createRequest(op, local, data);
}

QByteArray MakeZip(const QList<ZipEntry>& entries)
{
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
            zip_source_t* src = zip_source_buffer(z, e.data.constData(), zip_uint64_t(e.data.size()), 0);
            index = zip_file_add(z, e.name.constData(), src, ZIP_FL_ENC_RAW | ZIP_FL_OVERWRITE);
            if (index < 0)
                zip_source_free(src);
        }
        if (index < 0) {
            zip_discard(z);
            return {};
        }
        if (e.stored)
            zip_set_file_compression(z, zip_uint64_t(index), ZIP_CM_STORE, 0);
        const unsigned type = e.kind == ZipEntry::Link ? S_IFLNK : e.kind == ZipEntry::Folder ? S_IFDIR : S_IFREG;
        zip_file_set_external_attributes(z, zip_uint64_t(index), 0, ZIP_OPSYS_UNIX, (type | e.mode) << 16);
    }
    if (zip_close(z) != 0) {
        zip_discard(z);
        return {};
    }
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

}  // namespace tavrino::setup::test
