// Linked into every test program: a modal window that stays open fails the running test and
// is closed, instead of waiting for a click that never comes (the offscreen platform has no
// user), until the test program is killed by its time limit.
#include "modalguard.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <cstdio>

namespace tavrino::test {
namespace {

// What the modal window says: its class, title and texts.
QString describeModal(const QWidget* w)
{
    QString text = QString::fromLatin1(w->metaObject()->className());
    if (!w->objectName().isEmpty())
        text += QLatin1Char(' ') + w->objectName();
    if (!w->windowTitle().isEmpty())
        text += QStringLiteral(" \"%1\"").arg(w->windowTitle());
    QStringList shown;
    if (const auto* box = qobject_cast<const QMessageBox*>(w))
        shown << box->text();
    else
        for (const QLabel* l : w->findChildren<QLabel*>())
            if (l->isVisibleTo(w) && !l->text().isEmpty())
                shown << l->text();
    if (!shown.isEmpty())
        text += QStringLiteral(": ") + shown.join(QStringLiteral(" | "));
    return text;
}

class ModalGuard : public QObject {
public:
    explicit ModalGuard(QObject* parent) : QObject(parent)
    {
        timer_.setInterval(100);
        connect(&timer_, &QTimer::timeout, this, &ModalGuard::check);
        timer_.start();
    }

private:
    void check()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal != seen_) {
            seen_ = modal;
            since_.start();
            return;
        }
        if (!modal || since_.elapsed() < kModalLimitMs)
            return;
        seen_ = nullptr;
        const QByteArray what =
            QStringLiteral("a modal window stayed open for %1 ms with no one to close it: %2")
                .arg(since_.elapsed())
                .arg(describeModal(modal))
                .toLocal8Bit();
        // Something that reopens its dialog whenever it is closed would keep the program here.
        if (++closed_ > 3)
            qFatal("%s (the fourth; giving up)", what.constData());
        if (QTest::currentTestFunction())
            QTest::qFail(what.constData(), __FILE__, __LINE__);
        else
            qFatal("%s", what.constData());
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->reject();
        else
            modal->close();
    }

    QTimer timer_;
    QPointer<QWidget> seen_;
    QElapsedTimer since_;
    int closed_ = 0;
};

}  // namespace
}  // namespace tavrino::test

namespace {

void installModalGuard()
{
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        new tavrino::test::ModalGuard(QCoreApplication::instance());
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(installModalGuard)
