/*
 * Serves a fake MP3 web radio over HTTP on the loopback interface, on a port the system picks. The
 * constructor counts open client sockets. Unless the cadence is Muette, servir answers each client
 * once its request header is complete: first a response header, then silent frames written by a 10
 * ms timer that catches up with the wall clock.
 */
#include "fakes/station_locale.h"

#include <QElapsedTimer>
#include <QTcpSocket>
#include <QTimer>

namespace tulvane::test {

namespace {

// One MPEG-1 Layer III frame of silence: 128 kbit/s, 44.1 kHz, mono.
QByteArray trameSilence()
{
    // 144 × 128000 / 44100 is 417.96; integer division keeps 417.
    constexpr int kTaille = 144 * 128000 / 44100;  // 417 bytes, no padding
    // Zeroed side information gives no coded samples, which decodes as silence.
    QByteArray trame(kTaille, '\0');
    trame[0] = char(0xFF);
    trame[1] = char(0xFB);  // MPEG-1, Layer III, no CRC
    trame[2] = char(0x90);  // 128 kbit/s, 44.1 kHz
    trame[3] = char(0xC4);  // mono, original
    return trame;
}

}  // namespace

StationLocale::StationLocale(Cadence cadence) : cadence_(cadence)
{
    QObject::connect(&serveur_, &QTcpServer::newConnection, &serveur_, [this] {
        // Drains every pending socket, since one newConnection signal may stand for several.
        while (QTcpSocket* client = serveur_.nextPendingConnection()) {
            ++connexions_;
            QObject::connect(client, &QTcpSocket::disconnected, client, [this, client] {
                --connexions_;
                client->deleteLater();
            });
            if (cadence_ != Cadence::Muette)
                QObject::connect(client, &QTcpSocket::readyRead, client, [this, client] { servir(client); });
        }
    });
    serveur_.listen(QHostAddress::LocalHost);
}

// Muette breaks out of the switch to the final return, which also names any value outside the four
// enumerators.
std::string StationLocale::nomDuCas(const testing::TestParamInfo<Cadence>& cas)
{
    switch (cas.param) {
    case Cadence::AuDebit:
        return "AuDebit";
    case Cadence::Rafale:
        return "Rafale";
    case Cadence::PlusVite:
        return "PlusVite";
    case Cadence::Muette:
        break;
    }
    return "Muette";
}

QString StationLocale::adresse() const
{
    return QString("http://127.0.0.1:%1/flux.mp3").arg(serveur_.serverPort());
}

void StationLocale::servir(QTcpSocket* client)
{
    // readAll consumes what arrived, and only a read holding the blank line that ends the request
    // starts the stream; the servi property stops later reads from starting a second one.
    if (!client->readAll().contains("\r\n\r\n") || client->property("servi").toBool())
        return;
    client->setProperty("servi", true);
    client->write("HTTP/1.0 200 OK\r\nContent-Type: audio/mpeg\r\nicy-name: Essai\r\n\r\n");
    const QByteArray trame = trameSilence();
    // 65536 / 417 = 157, plus one gives 158 frames or 65886 bytes, just over 64 KiB.
    if (cadence_ == Cadence::Rafale)
        client->write(trame.repeated(64 * 1024 / trame.size() + 1));
    // Paced by the clock, not by the timer's ticks, which drift.
    const double tramesParSeconde = (cadence_ == Cadence::PlusVite ? 8 : 1) * 44100.0 / 1152.0;
    QElapsedTimer depuis;
    depuis.start();
    auto* minuterie = new QTimer(client);
    QObject::connect(minuterie, &QTimer::timeout, client,
                     [client, trame, tramesParSeconde, depuis, envoyees = qint64(0)]() mutable {
                         // Frames due so far: at 1000 ms AuDebit owes 38 (38.28 per second) and
                         // PlusVite 306; each tick writes only the difference, so a late tick
                         // catches up.
                         const auto dues = static_cast<qint64>(depuis.elapsed() * tramesParSeconde / 1000.0);
                         if (dues > envoyees) {
                             client->write(trame.repeated(dues - envoyees));
                             envoyees = dues;
                         }
                     });
    minuterie->start(10);
}

}  // namespace tulvane::test
