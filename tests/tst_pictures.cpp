// The pictures built into the game: each one loads at its size, the dice faces show the values
// that they stand for, and the files are stored as the windows need them.
#include "app/Pictures.h"

#include <QApplication>
#include <QFile>
#include <QImageReader>
#include <QProcess>
#include <QtEndian>
#include <QtTest>

#include <vector>

namespace {

// The connected regions of dark pixels, each as its number of pixels.
std::vector<int> darkRegions(const QImage &picture)
{
    const int w = picture.width(), h = picture.height();
    // One mark for each pixel, row by row: pixel (x, y) sits at y * w + x.
    std::vector<char> seen(size_t(w) * h, 0);
    auto dark = [&](int x, int y) { return qGray(picture.pixel(x, y)) < 128; };
    std::vector<int> regions;
    // Each dark pixel without a mark starts a new region. The fill below marks that whole region
    // before the scan moves on, so no region is counted twice.
    for (int y0 = 0; y0 < h; ++y0)
        for (int x0 = 0; x0 < w; ++x0) {
            if (seen[size_t(y0) * w + x0] || !dark(x0, y0))
                continue;
            int size = 0;
            // An explicit stack takes the place of recursion, so the size of a region does not
            // deepen the call stack.
            std::vector<QPoint> todo{{x0, y0}};
            // Pixels are marked when pushed, not when popped. Otherwise a pixel with two dark
            // neighbours could be pushed by both and counted twice.
            seen[size_t(y0) * w + x0] = 1;
            while (!todo.empty()) {
                const QPoint p = todo.back();
                todo.pop_back();
                ++size;
                // Only the four side neighbours are followed, so two dots that touch just at a
                // corner stay separate regions.
                for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    const QPoint q = p + d;
                    // The bounds are tested first, since they keep both the index into seen and
                    // the pixel() call inside the picture.
                    if (q.x() < 0 || q.y() < 0 || q.x() >= w || q.y() >= h || seen[size_t(q.y()) * w + q.x()]
                        || !dark(q.x(), q.y()))
                        continue;
                    seen[size_t(q.y()) * w + q.x()] = 1;
                    todo.push_back(q);
                }
            }
            regions.push_back(size);
        }
    return regions;
}

// One row for each face of a die, named by its picture ("face-b-3"), with the face's value.
void faceRows(const QString &die, int sides)
{
    QTest::addColumn<int>("value");
    for (int v = 1; v <= sides; ++v)
        QTest::newRow(qPrintable(QStringLiteral("face-%1-%2").arg(die).arg(v))) << v;
}

// These three accept near matches with strict bounds: (240, 20, 20) counts as red, (230, 0, 0)
// does not.
bool isRed(QRgb c) { return qRed(c) > 230 && qGreen(c) < 30 && qBlue(c) < 30; }
bool isWhite(QRgb c) { return qRed(c) > 225 && qGreen(c) > 225 && qBlue(c) > 225; }
bool isBlack(QRgb c) { return qRed(c) < 25 && qGreen(c) < 25 && qBlue(c) < 25; }

} // namespace

// Most slots load a picture by name through forms::picture and look at its pixels. The GIF and
// bitmap slots open the resource under :/pictures/ directly, because a pixmap no longer tells the
// frame count, the delays or the storage format. One slot starts this same program again as a
// child process to see it stop on a missing picture.
class PicturesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void loadsAtItsSize_data();
    void loadsAtItsSize();
    void desktopIconHasATransparentGround();
    void missingPictureStopsTheProgramNamingIt_data();
    void missingPictureStopsTheProgramNamingIt();
    void sixSidedFaceShowsItsPips_data();
    void sixSidedFaceShowsItsPips();
    void twelveSidedFaceShowsItsFigure_data();
    void twelveSidedFaceShowsItsFigure();
    void jogarDieTumblesInSevenFrames();
    void bitmapsAreUncompressed24Bit_data();
    void bitmapsAreUncompressed24Bit();
    void backArrowHasAWhiteGround();
};

// Run again as a child with QUINDORA_LOAD_PICTURE set, the program loads that one picture first,
// or, with QUINDORA_REQUIRE_PICTURE, checks it as a window does when it is made.
void PicturesTest::initTestCase()
{
    // Qt Test calls initTestCase() before the other slots, so in the child the picture is asked
    // for before any test runs. In an ordinary run neither variable is set and nothing happens
    // here.
    if (const QString name = qEnvironmentVariable("QUINDORA_LOAD_PICTURE"); !name.isEmpty())
        forms::picture(name);
    if (const QString name = qEnvironmentVariable("QUINDORA_REQUIRE_PICTURE"); !name.isEmpty())
        forms::requirePicture(name);
}

void PicturesTest::loadsAtItsSize_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    // The picture's name doubles as the row's name, so a failure report tells which picture is
    // wrong.
    auto row = [](const QString &name, int w, int h) { QTest::newRow(qPrintable(name)) << name << QSize(w, h); };
    row("dodecahedron.jpg", 135, 121);
    row("die-line-1.jpg", 118, 129);
    row("die-line-2.jpg", 119, 129);
    for (int v = 1; v <= 12; ++v)
        row(QStringLiteral("face-a-%1.bmp").arg(v), 89, 80);
    for (int v = 1; v <= 6; ++v)
        row(QStringLiteral("face-b-%1.bmp").arg(v), 89, 80);
    row("banner-a.bmp", 409, 69);
    row("banner-b.bmp", 409, 69);
    row("banner-tie.bmp", 409, 69);
    row("help.jpg", 99, 99);
    row("unlucky.jpg", 357, 268);
    row("title.jpg", 400, 300);
    row("jogar.gif", 50, 50);
    row("dice-photo.jpg", 300, 225);
    row("voltar.png", 45, 48);
}

void PicturesTest::loadsAtItsSize()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    const QPixmap pixmap = forms::picture(name);
    QCOMPARE(pixmap.size(), size);
}

// The desktop entry's icon is installed from the source tree, not built into the program.
void PicturesTest::desktopIconHasATransparentGround()
{
    const QImage icon(QStringLiteral(QUINDORA_ASSETS "/icon.png"));
    QCOMPARE(icon.size(), QSize(256, 256));
    QVERIFY(icon.hasAlphaChannel());
    // An alpha channel alone could still be opaque throughout, so a corner has to be fully
    // transparent and the centre fully opaque.
    QCOMPARE(icon.pixelColor(0, 0).alpha(), 0);
    QCOMPARE(icon.pixelColor(128, 128).alpha(), 255);
}

void PicturesTest::missingPictureStopsTheProgramNamingIt_data()
{
    QTest::addColumn<QString>("variable");
    QTest::newRow("drawing it") << QStringLiteral("QUINDORA_LOAD_PICTURE");
    QTest::newRow("making the window that shows it") << QStringLiteral("QUINDORA_REQUIRE_PICTURE");
}

void PicturesTest::missingPictureStopsTheProgramNamingIt()
{
    QFETCH(QString, variable);
    QProcess child;
    // The child starts from a copy of this process's environment, so settings such as the Qt
    // platform still reach it. The added variable does not touch the parent.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(variable, QStringLiteral("no-such-picture.png"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels); // Qt Test reports the fatal message on stdout
    // Naming one short slot keeps the child from running the whole suite, and so from starting
    // children of its own. If the missing picture went unnoticed, that slot would pass, the child
    // would exit with 0 and the check below would fail.
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("backArrowHasAWhiteGround")});
    QVERIFY(child.waitForFinished(30000));
    // A fatal message aborts the process, which may be reported as a crash or as a non-zero exit
    // code, so either one counts.
    QVERIFY(child.exitStatus() == QProcess::CrashExit || child.exitCode() != 0);
    QVERIFY2(child.readAll().contains("no-such-picture.png"), "the message names the picture");
}

void PicturesTest::sixSidedFaceShowsItsPips_data()
{
    faceRows(QStringLiteral("b"), 6);
}

void PicturesTest::sixSidedFaceShowsItsPips()
{
    QFETCH(int, value);
    const QImage face = forms::picture(QStringLiteral("face-b-%1.bmp").arg(value)).toImage();
    QVERIFY(isWhite(face.pixel(0, 0)) && isWhite(face.pixel(88, 79)));

    const std::vector<int> regions = darkRegions(face);
    // Each pip is one connected dark region, so the number of regions is the value of the face.
    // Pips that ran together would lower the count.
    QCOMPARE(int(regions.size()), value);
    for (int size : regions)
        QVERIFY2(size > 100 && size < 300, "every pip is a round dot of one size");

    // The pips are centred on the part of the face that the board's box shows (85 x 77).
    double sumX = 0, sumY = 0, count = 0;
    // The mean position of the dark pixels is their centre. Counted from 0, the middle of 85 x 77
    // is (42, 38), while the whole 89 x 80 picture has its middle at (44, 39.5). The count cannot
    // be zero here, since at least one region was found above.
    for (int y = 0; y < face.height(); ++y)
        for (int x = 0; x < face.width(); ++x)
            if (qGray(face.pixel(x, y)) < 128) {
                sumX += x;
                sumY += y;
                ++count;
            }
    QVERIFY(qAbs(sumX / count - 42) < 1.5);
    QVERIFY(qAbs(sumY / count - 38) < 1.5);
}

void PicturesTest::twelveSidedFaceShowsItsFigure_data()
{
    faceRows(QStringLiteral("a"), 12);
}

void PicturesTest::twelveSidedFaceShowsItsFigure()
{
    QFETCH(int, value);
    const QImage face = forms::picture(QStringLiteral("face-a-%1.bmp").arg(value)).toImage();
    for (const QPoint corner : {QPoint(0, 0), QPoint(88, 0), QPoint(0, 79), QPoint(88, 79)})
        QVERIFY2(isBlack(face.pixel(corner)), "black ground in the corners");

    // A pentagon point up: red under its apex and towards its three lower corners, and over
    // half of the picture in all.
    for (const QPoint inside : {QPoint(44, 10), QPoint(12, 35), QPoint(76, 35), QPoint(28, 70), QPoint(60, 70)})
        QVERIFY2(isRed(face.pixel(inside)), qPrintable(QStringLiteral("red at %1,%2").arg(inside.x()).arg(inside.y())));
    QVERIFY2(isBlack(face.pixel(10, 5)) && isBlack(face.pixel(78, 5)), "black beside the apex");
    int red = 0, whiteInMiddle = 0, whiteOutside = 0;
    // Covers x from 22 to 66 and y from 26 to 59. White pixels outside it are counted apart and
    // must not occur at all.
    const QRect middle(22, 26, 45, 34);
    for (int y = 0; y < face.height(); ++y)
        for (int x = 0; x < face.width(); ++x) {
            const QRgb c = face.pixel(x, y);
            red += isRed(c);
            if (isWhite(c))
                ++(middle.contains(x, y) ? whiteInMiddle : whiteOutside);
        }
    // Half of 89 x 80 pixels is 3560.
    QVERIFY(red > face.width() * face.height() / 2);
    QVERIFY2(whiteInMiddle > 60, "a white figure at the centre");
    QCOMPARE(whiteOutside, 0);
}

void PicturesTest::jogarDieTumblesInSevenFrames()
{
    QImageReader reader(QStringLiteral(":/pictures/jogar.gif"));
    QCOMPARE(reader.imageCount(), 7);
    QCOMPARE(reader.loopCount(), -1); // without end
    for (int frame = 0; frame < 7; ++frame) {
        // Each read() moves on to the next frame, so the seven passes check the seven frames in
        // order, and the delay in milliseconds is asked for after each read.
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
        QCOMPARE(reader.nextImageDelay(), 200);
        for (const QPoint corner : {QPoint(0, 0), QPoint(49, 0), QPoint(0, 49), QPoint(49, 49)})
            QCOMPARE(qAlpha(image.pixel(corner)), 0);
        QVERIFY2(qAlpha(image.pixel(25, 25)) == 255, "the die itself is opaque");
    }
}

void PicturesTest::bitmapsAreUncompressed24Bit_data()
{
    QTest::addColumn<QString>("name");
    QStringList names{"banner-a.bmp", "banner-b.bmp", "banner-tie.bmp"};
    for (int v = 1; v <= 12; ++v)
        names << QStringLiteral("face-a-%1.bmp").arg(v);
    for (int v = 1; v <= 6; ++v)
        names << QStringLiteral("face-b-%1.bmp").arg(v);
    for (const QString &name : names)
        QTest::newRow(qPrintable(name)) << name;
}

void PicturesTest::bitmapsAreUncompressed24Bit()
{
    QFETCH(QString, name);
    QFile file(QStringLiteral(":/pictures/") + name);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // A bitmap opens with a 14-byte file header and a 40-byte information header, 54 bytes in all.
    // The fields are read as little-endian whatever the host's byte order is.
    const QByteArray header = file.read(54);
    QCOMPARE(header.left(2), QByteArray("BM"));
    QCOMPARE(qFromLittleEndian<quint16>(header.constData() + 28), quint16(24)); // bits a pixel
    QCOMPARE(qFromLittleEndian<quint32>(header.constData() + 30), quint32(0));  // no compression
}

void PicturesTest::backArrowHasAWhiteGround()
{
    const QImage arrow = forms::picture(QStringLiteral("voltar.png")).toImage();
    // The white has to be in the picture itself: with a transparent ground, the colour of the
    // window behind would show through.
    QVERIFY(!arrow.hasAlphaChannel());
    QVERIFY(isWhite(arrow.pixel(0, 47)) && isWhite(arrow.pixel(44, 0)));
}

// Pixmaps need a GUI application object, which the guiless main of the number and colour tests
// does not create.
QTEST_MAIN(PicturesTest)
#include "tst_pictures.moc"
