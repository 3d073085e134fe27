/*
 * Tests QtMediaPlayer against the real Qt Multimedia backend, along with the free functions
 * linearVolume, prepareMediaBackend and mediaSource. The fixture builds a player with automatic
 * start off and a failure handler that records each report in `failures`. Tests write generated
 * WAV tones into a temporary folder or serve them from a loopback HTTP server, call setFileName
 * before Play, Pause or seeks, and then poll with bounded QTest::qWaitFor because the backend acts
 * asynchronously. A play failure can come back either as Play's return value or later through the
 * handler, and the tests check that it arrives through exactly one of those paths.
 */
#include "components/qt_media_player.h"

#include "fakes/station_locale.h"
#include "support/bytes.h"
#include "support/sans_attente.h"
#include "support/temp_folder.h"
#include "support/wav.h"

#include <QAudio>
#include <QDir>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

using tulvane::components::QtMediaPlayer;
using tulvane::components::MediaPlayer;
using tulvane::components::PlayError;
using namespace tulvane::test;
using tulvane::test::StationLocale;

namespace {

// The real backend works in the background: every wait is bounded.
constexpr int kLoadMs = 5000;
// Both limits are ceilings: qWaitFor returns as soon as its condition holds, so a passing test
// rarely waits this long. The play limit is larger because it must cover opening the file plus
// hearing a whole tone.
constexpr int kPlayMs = 10000;

// Serves one body to every request, as a plain HTTP/1.0 server without ranges does.
class OneFileServer {
public:
    // The body is copied once into a QByteArray that each lambda captures by value, so every
    // connection gets the same bytes whatever path it asks for.
    explicit OneFileServer(const Bytes& body)
    {
        const QByteArray content(reinterpret_cast<const char*>(body.data()), static_cast<qsizetype>(body.size()));
        QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this, content] {
            // One newConnection signal can stand for several pending sockets, so the loop drains
            // them all.
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                // Each socket deletes itself once its connection closes, so served requests do not
                // pile up.
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [socket, content] {
                    // The reply goes out only on a read that contains the blank line ending the
                    // request headers; the request line and path are never examined.
                    if (!socket->readAll().contains("\r\n\r\n"))
                        return;
                    // No Accept-Ranges header and a fixed 200 status, so a client can only ever
                    // receive the whole body from its start.
                    socket->write("HTTP/1.0 200 OK\r\nContent-Type: audio/x-wav\r\nContent-Length: "
                                  + QByteArray::number(content.size()) + "\r\n\r\n" + content);
                    // disconnectFromHost lets the written reply drain before the socket closes,
                    // which marks the end of the body as HTTP/1.0 expects.
                    socket->disconnectFromHost();
                });
            }
        });
        // With no port given, the system picks a free one, which address() reads back.
        server_.listen(QHostAddress::LocalHost);
    }

    QString address(const QString& path) const
    {
        return QString("http://127.0.0.1:%1/%2").arg(server_.serverPort()).arg(path);
    }

private:
    QTcpServer server_;
};

// One record per handler call; tests read failures[0] and check the vector's size to prove a
// failure came exactly once.
struct Failure {
    QString fileName;
    PlayError error;
};

class QtMediaPlayerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // GTEST_SKIP inside SetUp skips the test body as well; the backend variable is printed
        // only to explain the skip.
        if (!QMediaPlayer().isAvailable())
            GTEST_SKIP() << "Qt Multimedia has no usable backend here (QT_MEDIA_BACKEND="
                         << qgetenv("QT_MEDIA_BACKEND").toStdString() << ")";
        // Automatic start is on by default, as the AutoStart test shows, so it is switched off
        // here and each test decides when Play happens.
        player.setAutoStart(false);
        player.setFailureHandler([this](const QString& fileName, const PlayError& error) {
            failures.push_back({fileName, error});
        });
    }

    // Writing the same name again overwrites the file, so every tone() call reuses tone.wav; the
    // full path is returned as the player's file name.
    QString file(const std::string& name, const Bytes& content)
    {
        writeFile(folder / name, content);
        return QString::fromStdString((folder / name).string());
    }

    QString tone(double seconds) { return file("tone.wav", toneWav(seconds)); }

    TempFolder folder;
    QtMediaPlayer player;
    std::vector<Failure> failures;
};

// The input is in hundredths of a decibel and the result is 10^(h/2000); for example, -2400 gives
// 10^(-1.2) ≈ 0.0630957. Positive values clamp to 1.0, and -10000 or below gives silence.
TEST(LinearVolume, HundredthsOfDecibelBecomeAnAmplitudeRatio)
{
    const struct {
        int hundredths;
        double linear;
    } cases[] = {
        {0, 1.0},          {-240, 0.7585776},   {-2400, 0.0630957}, {-4800, 0.0039811},
        {-10000, 0.0},     {-25000, 0.0},       {300, 1.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hundredths);
        EXPECT_NEAR(tulvane::components::linearVolume(c.hundredths), c.linear, 1e-7);
        // Qt's converter is used as a second reference only on the open range where both should
        // agree, with a relative tolerance because it works in float.
        if (c.hundredths < 0 && c.hundredths > -10000) {
            const float qt = QAudio::convertVolume(c.hundredths / 100.0f, QAudio::DecibelVolumeScale,
                                                   QAudio::LinearVolumeScale);
            EXPECT_NEAR(tulvane::components::linearVolume(c.hundredths), qt, c.linear * 1e-5);
        }
    }
    // Together with the -10000 case, this places the cut to silence exactly at -10000.
    EXPECT_GT(tulvane::components::linearVolume(-9999), 0.0);
}

TEST(PrepareMediaBackend, ChoosesGStreamerUnlessTheUserChoseABackend)
{
    // The environment is process-wide, so the caller's value is saved and put back at the end.
    const QByteArray before = qgetenv("QT_MEDIA_BACKEND");
    qputenv("QT_MEDIA_BACKEND", "ffmpeg");
    // An existing choice must survive; "gstreamer" is written only when the variable is unset.
    tulvane::components::prepareMediaBackend();
    EXPECT_EQ(qgetenv("QT_MEDIA_BACKEND"), "ffmpeg");
    qunsetenv("QT_MEDIA_BACKEND");
    tulvane::components::prepareMediaBackend();
    EXPECT_EQ(qgetenv("QT_MEDIA_BACKEND"), "gstreamer");
    qputenv("QT_MEDIA_BACKEND", before);
}

TEST(MediaSource, StreamAddressesStayAddressesAndAnythingElseIsALocalFile)
{
    using tulvane::components::mediaSource;
    // Stream schemes stay URLs; the uppercase HTTPS case shows the scheme is matched regardless of
    // case and comes back in lowercase.
    EXPECT_EQ(mediaSource("http://radio.example:8000/flux?id=3"), QUrl("http://radio.example:8000/flux?id=3"));
    EXPECT_EQ(mediaSource("HTTPS://radio.example/a").scheme(), "https");
    EXPECT_EQ(mediaSource("mms://radio.example/a").scheme(), "mms");
    // '#' and '?' in a path stay part of the file name rather than becoming a fragment or query,
    // and a name like http.mp3 with no "://" resolves against the current directory.
    EXPECT_EQ(mediaSource("/musique/Été #1?.mp3").toLocalFile(), "/musique/Été #1?.mp3");
    EXPECT_EQ(mediaSource("http.mp3").toLocalFile(), QDir::current().absoluteFilePath("http.mp3"));
    EXPECT_TRUE(mediaSource("").isEmpty());
}

TEST_F(QtMediaPlayerTest, FileNameReadsBackExactlyTheTextWritten)
{
    for (const QString& text : {QString("/musique/Éléphant été.mp3"), QString("C:\\Mes documents\\A.MP3"),
                                QString("http://127.0.0.1:9/flux?id=1&x=%20"), QString("  blancs  "),
                                QString("relatif/fichier.wav"), QString()}) {
        player.setFileName(text);
        // The name reads back unchanged, including blanks, backslashes, query text and the empty
        // string, so it is not round-tripped through a URL.
        EXPECT_EQ(player.FileName(), text);
    }
}

TEST_F(QtMediaPlayerTest, PlaysAGeneratedWavToItsEndAndStopsByItself)
{
    player.setFileName(tone(1.5));
    // With automatic start off, a positive Duration is the sign that the file's metadata has
    // loaded without playing.
    ASSERT_TRUE(QTest::qWaitFor([&] { return player.Duration() > 0.0; }, kLoadMs));
    EXPECT_NEAR(player.Duration(), 1.5, 0.02);

    ASSERT_FALSE(player.Play().has_value());
    // Stopped before the end would be taken for the end of the track.
    bool stoppedEarly = false;
    // A Stopped state seen while the position is under 1.4 s means playback ended early; the
    // position after a natural end must stay near 1.5 s, not fall back to zero.
    const auto ended = [&] {
        const int state = player.PlayState();
        if (state == MediaPlayer::Stopped && player.CurrentPosition() < 1.4)
            stoppedEarly = true;
        return state == MediaPlayer::Stopped;
    };
    // Right after Play returns, the state must already have left Stopped, even while the backend
    // is still opening.
    EXPECT_FALSE(ended());
    ASSERT_TRUE(QTest::qWaitFor([&] { return player.PlayState() == MediaPlayer::Playing; }, kLoadMs));
    ASSERT_TRUE(QTest::qWaitFor(ended, kPlayMs));
    EXPECT_FALSE(stoppedEarly);
    EXPECT_GT(player.CurrentPosition(), 1.4);
    EXPECT_TRUE(failures.empty());

    // A file that ended plays again from its start (the loop mode relies on it).
    ASSERT_FALSE(player.Play().has_value());
    ASSERT_TRUE(QTest::qWaitFor([&] { return player.PlayState() == MediaPlayer::Playing; }, kLoadMs));
    // Play after the end restarts near zero rather than reporting the finished position.
    EXPECT_LT(player.CurrentPosition(), 1.0);

    // The program's stop.
    player.Pause();
    // Pausing and then seeking to zero keeps the state Paused, not Stopped.
    EXPECT_TRUE(player.setCurrentPosition(0));
    EXPECT_TRUE(QTest::qWaitFor([&] { return player.CurrentPosition() == 0.0; }, kLoadMs));
    EXPECT_EQ(player.PlayState(), MediaPlayer::Paused);
}

TEST_F(QtMediaPlayerTest, SeeksInsideTheFileAndRefusesWhatLiesOutside)
{
    // With nothing loaded, a seek is refused rather than stored.
    EXPECT_FALSE(player.setCurrentPosition(1.0)) << "nothing loaded";
    player.setFileName(tone(1.5));
    player.Pause();
    // Retried because the file accepts seeks only once it has loaded.
    ASSERT_TRUE(QTest::qWaitFor([&] { return player.setCurrentPosition(0.5); }, kLoadMs));
    EXPECT_TRUE(QTest::qWaitFor([&] { return std::abs(player.CurrentPosition() - 0.5) < 0.01; }, kLoadMs));
    // A negative position, one past the 1.5 s duration (4.5 s) and NaN are all refused, and none
    // of them moves the position set to 0.5 s.
    EXPECT_FALSE(player.setCurrentPosition(-3.0));
    EXPECT_FALSE(player.setCurrentPosition(1.5 + 3.0));
    EXPECT_FALSE(player.setCurrentPosition(std::numeric_limits<double>::quiet_NaN()));
    EXPECT_NEAR(player.CurrentPosition(), 0.5, 0.01);
}

// Whether the failure comes back from Play or later through the handler, it comes once,
// the state is stopped, and the next Play knows it at once.
void expectOneFailure(QtMediaPlayer& player, std::vector<Failure>& failures, const QString& fileName,
                      PlayError::Kind kind, bool mustBeAtOnce)
{
    // An error returned by Play must match the expected kind; otherwise, if a deferred error is
    // allowed, the player must wait in a non-Stopped state until the handler reports it.
    const std::optional<PlayError> atOnce = player.Play();
    if (atOnce) {
        EXPECT_EQ(atOnce->kind, kind) << atOnce->reason.toStdString();
    } else {
        EXPECT_FALSE(mustBeAtOnce);
        EXPECT_NE(player.PlayState(), MediaPlayer::Stopped);
        ASSERT_TRUE(QTest::qWaitFor([&] { return !failures.empty(); }, kLoadMs));
        EXPECT_EQ(failures[0].fileName, fileName);
        EXPECT_EQ(failures[0].error.kind, kind) << failures[0].error.reason.toStdString();
    }
    EXPECT_EQ(player.PlayState(), MediaPlayer::Stopped);
    // The backend follows its first error with more of its own.
    QTest::qWait(300);
    EXPECT_LE(failures.size(), 1u);
    // The remembered failure comes back from the next Play at once, with the same kind and without
    // a new handler call.
    const std::optional<PlayError> again = player.Play();
    ASSERT_TRUE(again.has_value());
    EXPECT_EQ(again->kind, kind);
    EXPECT_LE(failures.size(), 1u);
    EXPECT_EQ(player.PlayState(), MediaPlayer::Stopped);
}

// A seek made while a started file is still opening goes where it was asked once the file
// plays, and the position then moves on from there.
TEST_F(QtMediaPlayerTest, ASeekWhileTheStartedFileOpensIsAppliedOnceItPlays)
{
    player.setFileName(tone(3.0));
    ASSERT_TRUE(QTest::qWaitFor([&] { return player.Duration() > 0.0; }, kLoadMs));
    ASSERT_EQ(player.Play(), std::nullopt);
    // The first moment the opening file takes a seek.
    ASSERT_TRUE(QTest::qWaitFor([&] { return player.setCurrentPosition(2.0); }, kLoadMs));
    // On the 3 s tone, passing 2.3 s proves playback continued from the requested 2.0 s instead of
    // from the start.
    EXPECT_TRUE(QTest::qWaitFor([&] { return player.CurrentPosition() > 2.3; }, kPlayMs))
        << "still at " << player.CurrentPosition();
}

// The position read while a file plays never lags behind a seek or a pause: right after
// either, it is where the file now is, never where it was before.
TEST_F(QtMediaPlayerTest, APositionReadRightAfterASeekOrAPauseIsTheNewOne)
{
    player.setFileName(tone(3.0));
    ASSERT_EQ(player.Play(), std::nullopt);
    ASSERT_TRUE(QTest::qWaitFor([&] { return player.CurrentPosition() > 1.2; }, kPlayMs));

    // Issued after playback has passed 1.2 s, so any stale position would read above 1.2.
    ASSERT_TRUE(player.setCurrentPosition(0.2));
    EXPECT_LT(player.CurrentPosition(), 0.5);
    // Despite its name, this holds the highest position seen while the position climbs from 0.2 s
    // to 0.8 s; staying under 1.2 shows the position from before the seek never reappeared.
    double furthestBack = 0.0;
    const bool movedOn = QTest::qWaitFor([&] {
        const double position = player.CurrentPosition();
        furthestBack = std::max(furthestBack, position);
        return position > 0.8;
    }, kPlayMs);
    EXPECT_TRUE(movedOn);
    EXPECT_LT(furthestBack, 1.2) << "the position before the seek came back";

    player.Pause();
    const double paused = player.CurrentPosition();
    EXPECT_GE(paused, 0.8);
    QTest::qWait(300);
    // After pausing, the reported position must stay frozen within 10 ms over 300 ms.
    EXPECT_NEAR(player.CurrentPosition(), paused, 0.01);
}

TEST_F(QtMediaPlayerTest, AMissingFileFailsAtPlay)
{
    const QString missing = QString::fromStdString((folder / "absent.mp3").string());
    player.setFileName(missing);
    // A missing file fails inside Play itself, so the handler is never called.
    expectOneFailure(player, failures, missing, PlayError::Kind::Unplayable, true);
    EXPECT_TRUE(failures.empty());
}

TEST_F(QtMediaPlayerTest, AFileThatIsNoMediaReachesTheFailurePath)
{
    // 4000 'x' bytes under an .mp3 name; the extension alone does not make it playable, and the
    // failure may come at once or later.
    const QString junk = file("texte.mp3", bytesOf(std::string(4000, 'x')));
    player.setFileName(junk);
    expectOneFailure(player, failures, junk, PlayError::Kind::Unplayable, false);
}

TEST_F(QtMediaPlayerTest, PlayWithNothingLoadedFailsAtOnce)
{
    const std::optional<PlayError> error = player.Play();
    ASSERT_TRUE(error.has_value());
    // With no file name at all, the kind is Other rather than Unplayable.
    EXPECT_EQ(error->kind, PlayError::Kind::Other);
    EXPECT_EQ(player.PlayState(), MediaPlayer::Stopped);
}

TEST_F(QtMediaPlayerTest, PausedBeforeTheFailureArrivesKeepsItForTheNextPlay)
{
    const QString junk = file("texte.mp3", bytesOf(std::string(4000, 'x')));
    player.setFileName(junk);
    // The failure arrives while paused: the state becomes Stopped, but the handler stays silent,
    // and the error is kept for the next Play.
    player.Pause();
    ASSERT_TRUE(QTest::qWaitFor([&] { return player.PlayState() == MediaPlayer::Stopped; }, kLoadMs));
    QTest::qWait(200);
    EXPECT_TRUE(failures.empty());
    const std::optional<PlayError> error = player.Play();
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->kind, PlayError::Kind::Unplayable);
}

TEST_F(QtMediaPlayerTest, AutoStartIsOnAtFirstAndStartsPlaybackWhenTheFileNameIsWritten)
{
    QtMediaPlayer fresh;
    fresh.setFileName(tone(0.5));
    // The write alone starts loading, so the state leaves Stopped immediately.
    EXPECT_NE(fresh.PlayState(), MediaPlayer::Stopped);
    EXPECT_TRUE(QTest::qWaitFor([&] { return fresh.PlayState() == MediaPlayer::Playing; }, kLoadMs));

    // A failed automatic start never calls the handler from inside the write.
    const QString missing = QString::fromStdString((folder / "absent.wav").string());
    player.setAutoStart(true);
    player.setFileName(missing);
    // A failed automatic start reports later through the handler, never from inside setFileName,
    // and the state stays non-Stopped until then.
    EXPECT_TRUE(failures.empty());
    EXPECT_NE(player.PlayState(), MediaPlayer::Stopped);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !failures.empty(); }, kLoadMs));
    EXPECT_EQ(failures[0].fileName, missing);
    EXPECT_EQ(failures[0].error.kind, PlayError::Kind::Unplayable);
    EXPECT_EQ(player.PlayState(), MediaPlayer::Stopped);
}

TEST_F(QtMediaPlayerTest, DechargerReleasesTheMediaAndKeepsTheFileName)
{
    const QString path = tone(1.5);
    player.setFileName(path);
    ASSERT_TRUE(QTest::qWaitFor([&] { return player.Duration() > 0.0; }, kLoadMs));
    // Releasing the media drops the duration and state but keeps the name, so a later Play can
    // reload from it.
    player.Decharger();
    EXPECT_EQ(player.FileName(), path);
    EXPECT_EQ(player.Duration(), 0.0);
    EXPECT_EQ(player.PlayState(), MediaPlayer::Stopped);

    ASSERT_FALSE(player.Play().has_value());
    EXPECT_TRUE(QTest::qWaitFor([&] { return player.PlayState() == MediaPlayer::Playing; }, kLoadMs));
    EXPECT_NEAR(player.Duration(), 1.5, 0.02);
}

TEST_F(QtMediaPlayerTest, AStreamAddressPlaysFromTheNetworkAndAnUnreachableOneNeverPlays)
{
    OneFileServer server(toneWav(1.0));
    const QString address = server.address("flux?id=1");
    player.setAutoStart(true);
    player.setFileName(address);
    EXPECT_EQ(player.FileName(), address);
    ASSERT_TRUE(QTest::qWaitFor([&] { return player.PlayState() == MediaPlayer::Playing; }, kLoadMs));
    // A single 1 s body fully received over HTTP brings the buffer figure to 100.
    EXPECT_TRUE(QTest::qWaitFor([&] { return player.BufferingProgress() == 100; }, kLoadMs));

    // A closed port on this machine refuses the connection.
    QString closed;
    {
        // The probe takes a free loopback port and closes it on leaving this scope, so the address
        // points at a port that refuses connections.
        QTcpServer probe;
        probe.listen(QHostAddress::LocalHost);
        closed = QString("http://127.0.0.1:%1/flux").arg(probe.serverPort());
    }
    bool everPlaying = false;
    player.setFileName(closed);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            everPlaying = everPlaying || player.PlayState() == MediaPlayer::Playing;
            return player.PlayState() == MediaPlayer::Stopped;
        },
        kLoadMs));
    EXPECT_FALSE(everPlaying);
    // The refused stream must stop without ever reaching Playing and must produce exactly one
    // handler report, naming the closed address.
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_EQ(failures[0].fileName, closed);
}

// The buffer figure is the wait before a station's sound starts, whatever pace its server
// keeps: below 100 only while nothing has been heard, then 100 for as long as it plays.
class QtMediaPlayerStation : public QtMediaPlayerTest,
                             public testing::WithParamInterface<StationLocale::Cadence> {};

TEST_P(QtMediaPlayerStation, TheBufferFigureIsTheWaitBeforeTheSoundThenFull)
{
    StationLocale station(GetParam());
    player.setAutoStart(true);
    player.setFileName(station.adresse());
    double heardWhileBuffering = 0.0;
    const auto sound = [&] {
        // Records the furthest position heard while the buffer figure was still below 100; it must
        // stay under one second.
        if (player.PlayState() == MediaPlayer::Playing && player.BufferingProgress() < 100)
            heardWhileBuffering = std::max(heardWhileBuffering, player.CurrentPosition());
        return player.PlayState() == MediaPlayer::Playing && player.BufferingProgress() == 100;
    };
    ASSERT_TRUE(QTest::qWaitFor(sound, kPlayMs)) << "still at " << player.BufferingProgress() << "%";
    // Some slack for a loaded machine, far below the seconds the fault lasted.
    EXPECT_LT(heardWhileBuffering, 1.0);

    const double from = player.CurrentPosition();
    int lowest = 100;
    // qWaitFor is expected to time out: for 3 s the player stays Playing, the figure never drops
    // below 100 and the position advances by more than a second.
    EXPECT_FALSE(QTest::qWaitFor(
        [&] {
            lowest = std::min(lowest, player.BufferingProgress());
            return player.PlayState() != MediaPlayer::Playing;
        },
        3000));
    EXPECT_EQ(lowest, 100);
    EXPECT_GT(player.CurrentPosition(), from + 1.0) << "the sound moves on";
    EXPECT_TRUE(failures.empty());
}

INSTANTIATE_TEST_SUITE_P(Cadences, QtMediaPlayerStation,
                         testing::Values(StationLocale::Cadence::AuDebit, StationLocale::Cadence::Rafale,
                                         StationLocale::Cadence::PlusVite),
                         StationLocale::nomDuCas);

// A station that takes the connection and never answers: each tuning away from it closes
// that connection, so nothing of the station left stays behind.
TEST_F(QtMediaPlayerTest, StationsThatNeverAnswerLeaveNothingBehindWhenTunedAway)
{
    StationLocale muette(StationLocale::Cadence::Muette);
    StationLocale station(StationLocale::Cadence::AuDebit);
    player.setAutoStart(true);
    for (int i = 0; i < 5; ++i) {
        player.setFileName(muette.adresse());
        // Exactly one open connection on each pass means the previous attempt's connection was
        // closed when the address was written again, while the player stays Waiting.
        ASSERT_TRUE(QTest::qWaitFor([&] { return muette.connexions() == 1; }, kLoadMs)) << i;
        EXPECT_EQ(player.PlayState(), MediaPlayer::Waiting);
    }
    player.setFileName(station.adresse());
    // Tuning to the answering station must close the last silent connection and then play at a
    // full buffer figure with no failure reported.
    EXPECT_TRUE(QTest::qWaitFor([&] { return muette.connexions() == 0; }, kLoadMs));
    EXPECT_TRUE(QTest::qWaitFor([&] { return player.BufferingProgress() == 100; }, kPlayMs));
    EXPECT_EQ(player.PlayState(), MediaPlayer::Playing);
    EXPECT_TRUE(failures.empty());
}

TEST_F(QtMediaPlayerTest, MuteReadsBackWhatWasWritten)
{
    EXPECT_FALSE(player.Mute());
    player.setMute(true);
    EXPECT_TRUE(player.Mute());
    player.setMute(false);
    EXPECT_FALSE(player.Mute());
}

}  // namespace


// The backend would open a named pipe on the window's thread and wait for a writer forever.
TEST_F(QtMediaPlayerTest, ANamedPipeIsNeverOpenedAndCannotBePlayed)
{
    // The FIFO carries an .mp3 name; writing the name, pausing and playing all run inside
    // revientSansAttendre, which must report true. The name is still kept, and Play returns
    // Unplayable.
    const auto fifo = folder / "tube.mp3";
    tulvane::test::creerFifo(fifo);
    const QString chemin = QString::fromStdString(fifo.string());
    std::optional<PlayError> erreur;
    EXPECT_TRUE(tulvane::test::revientSansAttendre(fifo, [&] {
        player.setFileName(chemin);
        player.Pause();
        erreur = player.Play();
    }));
    EXPECT_EQ(player.FileName(), chemin);
    ASSERT_TRUE(erreur.has_value());
    EXPECT_EQ(erreur->kind, PlayError::Kind::Unplayable);
}
