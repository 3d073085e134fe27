#pragma once

#include <QString>
#include <QTcpServer>
#include <gtest/gtest.h>

#include <string>

class QTcpSocket;

namespace tulvane::test {

// An endless MP3 station as a web radio serves it, on 127.0.0.1: the answer's header, then
// frames of silence (128 kbit/s, one frame per 26 ms of sound) for as long as the player
// listens.
class StationLocale {
public:
    enum class Cadence {
        AuDebit,   // exactly the stream's bit rate, from the first byte
        Rafale,    // 64 KiB at once on connection, then the bit rate
        PlusVite,  // eight times the bit rate
        Muette,    // takes the connection and never answers
    };

    explicit StationLocale(Cadence cadence);

    // The cadence's name, for the cases of a test over cadences.
    static std::string nomDuCas(const testing::TestParamInfo<Cadence>& cas);

    QString adresse() const;
    // The players' connections still open.
    int connexions() const { return connexions_; }

private:
    void servir(QTcpSocket* client);

    Cadence cadence_;
    QTcpServer serveur_;
    int connexions_ = 0;
};

}  // namespace tulvane::test
