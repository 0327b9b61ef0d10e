// The pictures built into the game: each one loads at its size, the dice faces show the values
// that they stand for, and the files are stored as the windows need them. Every picture is also
// built in at twice its size, which the windows show where the screen enlarges them: the
// tst_pictures_scaled run repeats some of these tests with QT_SCALE_FACTOR=2.
#include "app/Pictures.h"
#include "support/GameRun.h"
#include "windows/Layouts.h"

#include <QApplication>
#include <QFile>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QtEndian>
#include <QtTest>

#include <QTextStream>

#include <cmath>
#include <vector>

namespace {

struct Region
{
    int size = 0;
    QRect box;
    bool touchesEdge = false;
};

// The connected regions of pixels that pass `inside`, each with its number of pixels and bounds;
// pixels touching at a corner belong together when `byCorners`.
template <typename Inside>
std::vector<Region> regions(const QImage &picture, Inside inside, bool byCorners = false)
{
    std::vector<QPoint> steps{QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)};
    if (byCorners)
        steps.insert(steps.end(), {QPoint(1, 1), QPoint(-1, 1), QPoint(1, -1), QPoint(-1, -1)});
    const int w = picture.width(), h = picture.height();
    std::vector<char> seen(size_t(w) * h, 0);
    std::vector<Region> found;
    for (int y0 = 0; y0 < h; ++y0)
        for (int x0 = 0; x0 < w; ++x0) {
            if (seen[size_t(y0) * w + x0] || !inside(picture.pixel(x0, y0)))
                continue;
            Region region;
            std::vector<QPoint> todo{{x0, y0}};
            seen[size_t(y0) * w + x0] = 1;
            while (!todo.empty()) {
                const QPoint p = todo.back();
                todo.pop_back();
                ++region.size;
                region.box |= QRect(p, QSize(1, 1));
                region.touchesEdge |= p.x() == 0 || p.y() == 0 || p.x() == w - 1 || p.y() == h - 1;
                for (const QPoint d : steps) {
                    const QPoint q = p + d;
                    if (q.x() < 0 || q.y() < 0 || q.x() >= w || q.y() >= h || seen[size_t(q.y()) * w + q.x()]
                        || !inside(picture.pixel(q)))
                        continue;
                    seen[size_t(q.y()) * w + q.x()] = 1;
                    todo.push_back(q);
                }
            }
            found.push_back(region);
        }
    return found;
}

// The connected regions of dark pixels, each as its number of pixels.
std::vector<int> darkRegions(const QImage &picture)
{
    std::vector<int> sizes;
    for (const Region &r : regions(picture, [](QRgb c) { return qGray(c) < 128; }))
        sizes.push_back(r.size);
    return sizes;
}

// One row for each face of a die, named by its picture ("face-b-3"), with the face's value.
void faceRows(const QString &die, int sides)
{
    QTest::addColumn<int>("value");
    for (int v = 1; v <= sides; ++v)
        QTest::newRow(qPrintable(QStringLiteral("face-%1-%2").arg(die).arg(v))) << v;
}

// Every picture built into the program, by name, with its size.
const std::vector<std::pair<QString, QSize>> &allPictures()
{
    static const std::vector<std::pair<QString, QSize>> all = [] {
        std::vector<std::pair<QString, QSize>> list{{"dodecahedron.jpg", {135, 121}}, {"die-line-1.jpg", {118, 129}},
                                                    {"die-line-2.jpg", {119, 129}}};
        for (int v = 1; v <= 12; ++v)
            list.push_back({QStringLiteral("face-a-%1.bmp").arg(v), {89, 80}});
        for (int v = 1; v <= 6; ++v)
            list.push_back({QStringLiteral("face-b-%1.bmp").arg(v), {89, 80}});
        for (const char *name : {"banner-a.bmp", "banner-b.bmp", "banner-tie.bmp"})
            list.push_back({name, {409, 69}});
        list.insert(list.end(), {{"help.jpg", {99, 99}}, {"unlucky.jpg", {357, 268}}, {"title.jpg", {400, 300}},
                                 {"jogar.gif", {50, 50}}, {"dice-photo.jpg", {300, 225}}, {"voltar.png", {45, 48}}});
        return list;
    }();
    return all;
}

QString twiceSizeName(const QString &name)
{
    const qsizetype dot = name.lastIndexOf(u'.');
    return name.left(dot) + QStringLiteral("@2x") + name.mid(dot);
}

QImage builtIn(const QString &name)
{
    return QImage(QStringLiteral(":/pictures/") + name).convertToFormat(QImage::Format_RGB32);
}

// How far two pictures of one size differ: the mean over pixels and channels, 0 to 255.
double meanDifference(const QImage &a, const QImage &b)
{
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += std::abs(qRed(p) - qRed(q)) + std::abs(qGreen(p) - qGreen(q)) + std::abs(qBlue(p) - qBlue(q));
        }
    return sum / (3.0 * a.width() * a.height());
}

// The share of pixels whose grey differs by more than a quarter of the scale: a figure or a pip
// that one picture has and the other lacks.
double shareOfDifferentPixels(const QImage &a, const QImage &b)
{
    int different = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            different += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) > 64;
    return different / (double(a.width()) * a.height());
}

// The detail of a picture finer than two pixels: how far each pixel's grey strays from the mean
// of its square of 2 x 2 pixels. A picture enlarged twice by repeating its pixels has none,
// one enlarged smoothly a little.
double fineDetail(const QImage &picture)
{
    double sum = 0;
    for (int y = 0; y + 1 < picture.height(); y += 2)
        for (int x = 0; x + 1 < picture.width(); x += 2) {
            const int g[4] = {qGray(picture.pixel(x, y)), qGray(picture.pixel(x + 1, y)),
                              qGray(picture.pixel(x, y + 1)), qGray(picture.pixel(x + 1, y + 1))};
            const double mean = (g[0] + g[1] + g[2] + g[3]) / 4.0;
            for (int v : g)
                sum += (v - mean) * (v - mean);
        }
    return sum / (double(picture.width()) * picture.height());
}

// Where every window of the game and every one of its controls stands, one to a line, as
// "Form1 0 0 966 628" for a window's size and "Form1.Command5 16 256 105 97" for a control.
QStringList placesOfEverything()
{
    GameRun run;
    QStringList places;
    auto line = [](const QString &name, const QRect &r) {
        return QStringLiteral("%1 %2 %3 %4 %5").arg(name).arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
    };
    for (const forms::FormLayout &layout : {quindora::boardLayout(), quindora::helpLayout(),
                                            quindora::statisticsLayout(), quindora::titleLayout()}) {
        forms::Form &form = run.window(layout.name);
        run.runtime().show(layout.name);
        places << line(layout.name, QRect(QPoint(0, 0), form.size()));
        for (const forms::Control &control : layout.controls)
            places << line(layout.name + u'.' + control.name, form.place(control.name));
    }
    return places;
}

bool scaledByTwo() { return qApp->devicePixelRatio() == 2; }

// The relative luminance of a colour, as contrast ratios are worked out.
double luminance(QColor c)
{
    auto linear = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

// These three accept near matches with strict bounds: (240, 20, 20) counts as red, (230, 0, 0)
// does not.
bool isRed(QRgb c) { return qRed(c) > 230 && qGreen(c) < 30 && qBlue(c) < 30; }
bool isWhite(QRgb c) { return qRed(c) > 225 && qGreen(c) > 225 && qBlue(c) > 225; }
bool isBlack(QRgb c) { return qRed(c) < 25 && qGreen(c) < 25 && qBlue(c) < 25; }

} // namespace

class PicturesTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void loadsAtItsSize_data();
    void loadsAtItsSize();
    void twiceSizeFromOneAndAHalf_data();
    void twiceSizeFromOneAndAHalf();
    void desktopIconHasATransparentGround();
    void missingPictureStopsTheProgramNamingIt_data();
    void missingPictureStopsTheProgramNamingIt();
    void sixSidedFaceShowsItsPips_data();
    void sixSidedFaceShowsItsPips();
    void twelveSidedFaceShowsItsFigure_data();
    void twelveSidedFaceShowsItsFigure();
    void twelveSidedDieShowsReadableFigures();
    void jogarDieTumblesInSevenFrames_data();
    void jogarDieTumblesInSevenFrames();
    void twiceSizeShowsTheSamePicture_data();
    void twiceSizeShowsTheSamePicture();
    void titleReadsOnItsPicture();
    void scaledWindowShowsFinerPictures_data();
    void scaledWindowShowsFinerPictures();
    void scaledControlsKeepTheirPlaces();
    void bitmapsAreUncompressed24Bit_data();
    void bitmapsAreUncompressed24Bit();
    void backArrowHasAWhiteGround();
};

// Run again as a child with QUINDORA_LOAD_PICTURE set, the program loads that one picture first,
// or, with QUINDORA_REQUIRE_PICTURE, checks it as a window does when it is made.
// With QUINDORA_PRINT_PLACES set, it prints where every control of every window stands, and
// runs no test.
void PicturesTest::initTestCase()
{
    if (qEnvironmentVariableIsSet("QUINDORA_PRINT_PLACES")) {
        QTextStream(stdout) << placesOfEverything().join(u'\n') << '\n';
        QSKIP("only the places were asked for");
    }
    if (const QString name = qEnvironmentVariable("QUINDORA_LOAD_PICTURE"); !name.isEmpty())
        forms::picture(name);
    if (const QString name = qEnvironmentVariable("QUINDORA_REQUIRE_PICTURE"); !name.isEmpty())
        forms::requirePicture(name);
}

void PicturesTest::loadsAtItsSize_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    for (const auto &[name, size] : allPictures())
        QTest::newRow(qPrintable(name)) << name << size;
}

// On a screen that enlarges windows twice, the picture has twice the pixels and says so, so
// that it covers the same place on the window.
void PicturesTest::loadsAtItsSize()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    const int ratio = scaledByTwo() ? 2 : 1;
    const QPixmap pixmap = forms::picture(name, qApp->devicePixelRatio());
    QCOMPARE(pixmap.size(), size * ratio);
    QCOMPARE(pixmap.devicePixelRatio(), qreal(ratio));
    QCOMPARE(pixmap.deviceIndependentSize().toSize(), size);
    QCOMPARE(forms::pictureSize(name), size);
}

void PicturesTest::twiceSizeFromOneAndAHalf_data()
{
    QTest::addColumn<qreal>("screen");
    QTest::addColumn<qreal>("picture");
    QTest::newRow("1") << 1.0 << 1.0;
    QTest::newRow("1.25") << 1.25 << 1.0;
    QTest::newRow("1.5") << 1.5 << 2.0;
    QTest::newRow("2") << 2.0 << 2.0;
    QTest::newRow("3") << 3.0 << 2.0;
}

// Each window asks for its screen's ratio: a screen beside another may enlarge less.
void PicturesTest::twiceSizeFromOneAndAHalf()
{
    QFETCH(qreal, screen);
    QFETCH(qreal, picture);
    const QPixmap face = forms::picture(QStringLiteral("face-a-7.bmp"), screen);
    QCOMPARE(face.devicePixelRatio(), picture);
    QCOMPARE(face.deviceIndependentSize().toSize(), QSize(89, 80));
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

// Player A's die at rest: the 1 facing the viewer and 2, 3, 6, 9 and 12 around it, each figure
// a white shape on the red at least 8 pixels across both ways, big enough to read.
void PicturesTest::twelveSidedDieShowsReadableFigures()
{
    const QImage die = builtIn(QStringLiteral("dodecahedron.jpg"));
    std::vector<QRect> figures;
    const auto white = [](QRgb c) { return qRed(c) > 200 && qGreen(c) > 170 && qBlue(c) > 170; };
    for (const Region &r : regions(die, white, true))
        if (!r.touchesEdge && r.size > 12) // not the white ground around the die, nor a speck
            figures.push_back(r.box);
    QCOMPARE(int(figures.size()), 7); // the digits of 1, 2, 3, 6, 9 and 12
    for (const QRect &figure : figures)
        QVERIFY2(figure.width() >= 8 && figure.height() >= 8,
                 qPrintable(QStringLiteral("a figure of %1 x %2 at %3, %4")
                                .arg(figure.width()).arg(figure.height()).arg(figure.x()).arg(figure.y())));
}

void PicturesTest::jogarDieTumblesInSevenFrames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("side");
    QTest::newRow("jogar.gif") << QStringLiteral("jogar.gif") << 50;
    QTest::newRow("jogar@2x.gif") << QStringLiteral("jogar@2x.gif") << 100;
}

void PicturesTest::jogarDieTumblesInSevenFrames()
{
    QFETCH(QString, name);
    QFETCH(int, side);
    QImageReader reader(QStringLiteral(":/pictures/") + name);
    QCOMPARE(reader.format(), QByteArray("gif"));
    QCOMPARE(reader.imageCount(), 7);
    QCOMPARE(reader.loopCount(), -1); // without end
    for (int frame = 0; frame < 7; ++frame) {
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
        QCOMPARE(image.size(), QSize(side, side));
        QCOMPARE(reader.nextImageDelay(), 200);
        for (const QPoint corner : {QPoint(0, 0), QPoint(side - 1, 0), QPoint(0, side - 1), QPoint(side - 1, side - 1)})
            QCOMPARE(qAlpha(image.pixel(corner)), 0);
        QVERIFY2(qAlpha(image.pixel(side / 2, side / 2)) == 255, "the die itself is opaque");
    }
}

void PicturesTest::twiceSizeShowsTheSamePicture_data()
{
    loadsAtItsSize_data();
}

// Made smaller again, the picture at twice the size is the picture at its own size, give or
// take the softening of its edges.
void PicturesTest::twiceSizeShowsTheSamePicture()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    const QImage own = builtIn(name), twice = builtIn(twiceSizeName(name));
    QCOMPARE(own.size(), size);
    QCOMPARE(twice.size(), size * 2);
    const QImage smaller = twice.scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const double difference = meanDifference(smaller, own), different = shareOfDifferentPixels(smaller, own);
    QVERIFY2(difference < 6, qPrintable(QStringLiteral("they differ by %1 on average").arg(difference)));
    QVERIFY2(different < 0.01, qPrintable(QStringLiteral("%1% of the pixels differ").arg(100 * different)));
}

// The window's yellow title, drawn straight on the picture, stands out from the ground behind
// every one of its letters by a contrast of at least 3 to 1.
void PicturesTest::titleReadsOnItsPicture()
{
    GameRun run;
    forms::Form &title = run.window(Title);
    const QString label = QStringLiteral("Label1");
    const QFontMetrics metrics(title.controlFont(label));
    const QRect text = metrics.boundingRect(title.place(label), int(Qt::AlignTop | Qt::AlignLeft),
                                            title.caption(label));
    const QImage ground = builtIn(QStringLiteral("title.jpg"));
    const double yellow = luminance(Qt::yellow);
    double lowest = 21;
    for (int y = text.top(); y <= text.bottom() + 2; ++y) // the underline too
        for (int x = text.left(); x <= text.right(); ++x)
            lowest = std::min(lowest, (yellow + 0.05) / (luminance(ground.pixelColor(x, y)) + 0.05));
    QVERIFY2(lowest >= 3, qPrintable(QStringLiteral("a contrast of only %1 to 1").arg(lowest)));
}

void PicturesTest::scaledWindowShowsFinerPictures_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("afterAThrow");
    for (const char *idle : {"Picture25", "Picture26", "Picture27", "Image4"})
        QTest::newRow(idle) << QString::fromLatin1(idle) << false;
    for (const char *face : {"Picture7", "Picture15", "Picture23"}) // a throw of 7, 3 and 5
        QTest::newRow(face) << QString::fromLatin1(face) << true;
    QTest::newRow("Image3") << QStringLiteral("Image3") << false; // the tie's banner
}

// At a scale of 2 the board shows each picture at twice its pixels, where the picture of its
// own size would stand: the grab there is the larger picture, with detail finer than the
// smaller picture enlarged can show.
void PicturesTest::scaledWindowShowsFinerPictures()
{
    if (!scaledByTwo())
        QSKIP("needs QT_SCALE_FACTOR=2: the tst_pictures_scaled run");
    QFETCH(QString, control);
    QFETCH(bool, afterAThrow);
    GameRun run;
    run.play();
    if (afterAThrow) {
        run.dice().push(7, 3, 5);
        run.click(Board, QStringLiteral("Command2"));
    }
    forms::Form &board = run.window(Board);
    if (!board.shows(control))
        board.setControlVisible(control, true);

    const forms::FormLayout layout = quindora::boardLayout();
    const auto found = std::find_if(layout.controls.begin(), layout.controls.end(),
                                    [&](const forms::Control &c) { return c.name == control; });
    QVERIFY(found != layout.controls.end());
    const bool boxed = found->kind == forms::ControlKind::PictureBox;
    const QRect place = board.place(control);
    const QRect inside = boxed ? place.adjusted(2, 2, -2, -2) : place;
    const QRect seen = QRect(inside.topLeft(), forms::pictureSize(found->picture)) & inside & board.rect();

    const QImage grab = board.grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(grab.size(), board.size() * 2);
    const QRect onPicture(QPoint(0, 0), seen.size() * 2);
    const QImage shown = grab.copy(QRect(seen.topLeft() * 2, seen.size() * 2));
    const QImage twice = builtIn(twiceSizeName(found->picture)).copy(onPicture);
    const QImage own = builtIn(found->picture);
    const double difference = meanDifference(shown, twice);
    QVERIFY2(difference < 2, qPrintable(QStringLiteral("the board differs from the picture by %1").arg(difference)));
    double enlarged = 0;
    for (Qt::TransformationMode mode : {Qt::FastTransformation, Qt::SmoothTransformation})
        enlarged = std::max(enlarged,
                            fineDetail(own.scaled(own.size() * 2, Qt::IgnoreAspectRatio, mode).copy(onPicture)));
    const double detail = fineDetail(shown);
    QVERIFY2(detail > 2 * enlarged, qPrintable(QStringLiteral("detail %1, enlarged %2").arg(detail).arg(enlarged)));
}

// Scaled by 2, every window and every control stands where it stands unscaled, in the
// window's own units: a run without the scale says where that is.
void PicturesTest::scaledControlsKeepTheirPlaces()
{
    if (!scaledByTwo())
        QSKIP("needs QT_SCALE_FACTOR=2: the tst_pictures_scaled run");
    QProcess unscaled;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QUINDORA_PRINT_PLACES"), QStringLiteral("1"));
    environment.remove(QStringLiteral("QT_SCALE_FACTOR"));
    unscaled.setProcessEnvironment(environment);
    unscaled.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(unscaled.waitForFinished(30000));
    QCOMPARE(unscaled.exitCode(), 0);
    const QStringList expected = QString::fromUtf8(unscaled.readAllStandardOutput())
                                     .split(u'\n', Qt::SkipEmptyParts)
                                     .filter(QRegularExpression(QStringLiteral("^Form\\d")));
    QCOMPARE(placesOfEverything(), expected);
}

void PicturesTest::bitmapsAreUncompressed24Bit_data()
{
    QTest::addColumn<QString>("name");
    QStringList names{"banner-a.bmp", "banner-b.bmp", "banner-tie.bmp"};
    for (int v = 1; v <= 12; ++v)
        names << QStringLiteral("face-a-%1.bmp").arg(v);
    for (int v = 1; v <= 6; ++v)
        names << QStringLiteral("face-b-%1.bmp").arg(v);
    for (const QString &name : names) {
        QTest::newRow(qPrintable(name)) << name;
        QTest::newRow(qPrintable(twiceSizeName(name))) << twiceSizeName(name);
    }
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
