// The pictures: every picture the game reads from its folder is there in the
// built game folder and decodes as the kind of file its name says, and the
// program's own pictures reach the screens.
#include "support/controls.h"
#include "support/harness.h"

#include "ui/kit/controls.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QPixmap>
#include <QTemporaryDir>

using namespace screen;

namespace {

struct GamePicture {
    const char* path;  // as the game names it, folders by backslash
    QSize box;         // the box that shows it, in pixels
};

const GamePicture gamePictures[] = {
    {"logos\\001\\001.jpg", {163, 230}},  {"logos\\002\\001.jpg", {163, 230}},
    {"logos\\003\\003.jpg", {163, 230}},  {"logos\\004\\004.jpg", {163, 230}},
    {"brännare\\000.gif", {303, 359}},    {"brännare\\001.gif", {303, 359}},
    {"brännare\\002.gif", {303, 359}},    {"brännare\\003.gif", {303, 359}},
    {"brännare\\004.jpg", {303, 359}},    {"bilder\\spritaffär.gif", {303, 359}},
    {"bilder\\mäskrummet.gif", {303, 359}}, {"bilder\\sprit.gif", {303, 359}},
    {"bilder\\bank.gif", {303, 359}},     {"bilder\\bank01.gif", {137, 225}},
    {"bilder\\bank02.gif", {137, 225}},   {"bilder\\bank03.gif", {137, 225}},
};

// A drawing, not a flat placeholder: count distinct colours on a coarse grid.
int coloursIn(const QImage& image)
{
    QSet<QRgb> seen;
    for (int y = 0; y < image.height(); y += 4)
        for (int x = 0; x < image.width(); x += 4) seen.insert(image.pixel(x, y));
    return static_cast<int>(seen.size());
}

}  // namespace

TEST(Pictures, EveryGamePictureIsInTheBuiltGameFolderAndDecodes)
{
    const QDir folder(QString::fromUtf8(DRANKBARONEN_GAME_DIR));
    QSet<QByteArray> seenFiles;
    for (const GamePicture& picture : gamePictures) {
        const QString gamePath = QString::fromUtf8(picture.path);
        SCOPED_TRACE(gamePath.toStdString());
        const QString file = folder.filePath(QString(gamePath).replace(QLatin1Char('\\'), QLatin1Char('/')));
        ASSERT_TRUE(QFileInfo::exists(file));

        QImageReader reader(file);
        reader.setDecideFormatFromContent(true);
        const QByteArray expected = gamePath.endsWith(QStringLiteral(".gif")) ? "gif" : "jpeg";
        EXPECT_EQ(reader.format(), expected);
        const QImage image = reader.read();
        ASSERT_FALSE(image.isNull()) << reader.errorString().toStdString();
        EXPECT_EQ(image.size(), picture.box);
        EXPECT_GT(coloursIn(image), 8);

        QFile bytes(file);
        ASSERT_TRUE(bytes.open(QIODevice::ReadOnly));
        seenFiles.insert(bytes.readAll());
    }
    // Every picture shows its own subject: no two files are the same.
    EXPECT_EQ(seenFiles.size(), static_cast<qsizetype>(std::size(gamePictures)));
}

TEST(Pictures, EveryGamePictureHasASharpOneAtTwiceItsSize)
{
    const QDir folder(QString::fromUtf8(DRANKBARONEN_GAME_DIR));
    for (const GamePicture& picture : gamePictures) {
        QString sharp = QString::fromUtf8(picture.path).replace(QLatin1Char('\\'), QLatin1Char('/'));
        sharp.insert(sharp.lastIndexOf(u'.'), QStringLiteral("@2x"));
        SCOPED_TRACE(sharp.toStdString());
        QImageReader reader(folder.filePath(sharp));
        reader.setDecideFormatFromContent(true);
        EXPECT_EQ(reader.format(), sharp.endsWith(QStringLiteral(".gif")) ? "gif" : "jpeg");
        const QImage image = reader.read();
        ASSERT_FALSE(image.isNull()) << reader.errorString().toStdString();
        EXPECT_EQ(image.size(), picture.box * 2);
        EXPECT_GT(coloursIn(image), 8);
    }
}

using ProgramPictures = GameTest;

TEST_F(ProgramPictures, CompiledInPicturesReachTheScreens)
{
    start();
    const struct {
        const char* resource;
        QSize size;
    } own[] = {
        {":/assets/menu_background.jpg", {800, 600}}, {":/assets/game_background.png", {800, 600}},
        {":/assets/spela_vidare_disabled.png", {109, 53}}, {":/assets/customer.png", {100, 152}},
        {":/assets/icon.png", {256, 256}}, {":/assets/window_icon.png", {48, 48}},
    };
    for (const auto& picture : own) {
        SCOPED_TRACE(picture.resource);
        const QImage image(QString::fromLatin1(picture.resource));
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), picture.size);
        EXPECT_GT(coloursIn(image), 2);
    }
    // The main menu's background is on show.
    auto* background = form(kMainMenu)->findChild<QLabel*>(QStringLiteral("Image1"));
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(background->pixmap().size(), QSize(800, 600));
    EXPECT_FALSE(form(kMainMenu)->windowIcon().isNull());
}

// The program's own pictures, shown without a decoder, are exactly the
// pixels of their files; the main menu's background on screen too, its flat
// lower part filled rather than read.
TEST_F(ProgramPictures, CompiledInPicturesShowTheirFilesPixelForPixel)
{
    start();
    const char* own[] = {":/assets/menu_background.jpg", ":/assets/game_background.png",
                         ":/assets/spela_vidare_disabled.png", ":/assets/customer.png",
                         ":/assets/window_icon.png"};
    for (const char* resource : own) {
        SCOPED_TRACE(resource);
        // As a pixmap holds them: premultiplied.
        const QImage file =
            QImage(QString::fromLatin1(resource)).convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QImage shown = ui::programPicture(QString::fromLatin1(resource)).toImage().convertToFormat(
            QImage::Format_ARGB32_Premultiplied);
        ASSERT_EQ(shown.size(), file.size());
        EXPECT_TRUE(shown == file);
    }
    auto* background = form(kMainMenu)->findChild<QLabel*>(QStringLiteral("Image1"));
    ASSERT_NE(background, nullptr);
    const QImage drawn = background->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage file = QImage(QStringLiteral(":/assets/menu_background.jpg")).convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(drawn.size(), file.size());
    EXPECT_TRUE(drawn == file);
}

// Each picture is read with the decoder its name calls for; a file of
// another kind than its name says (a PNG saved as a portrait's .jpg) still
// shows.
TEST_F(ProgramPictures, APortraitOfAnotherKindThanItsNameStillShows)
{
    ASSERT_TRUE(QDir(gameFolder()).mkpath(QStringLiteral("logos/003")));
    QImage png(163, 230, QImage::Format_RGB32);
    png.fill(QColor(200, 30, 40));
    ASSERT_TRUE(png.save(gameFolder() + QStringLiteral("/logos/003/003.jpg"), "PNG"));
    start();
    click(kMainMenu, kMenuNewGame);
    auto* portrait = control<QLabel>(kIdentityScreen, kIdentityPortrait);
    ASSERT_NE(portrait, nullptr);
    EXPECT_EQ(portrait->property("picturePath").toString(), QStringLiteral("logos\\003\\003.jpg"));
    ASSERT_FALSE(portrait->pixmap().isNull());
    EXPECT_EQ(portrait->pixmap().toImage().pixel(80, 110), qRgb(200, 30, 40));
}

TEST(Pictures, AScreenAboveRatioOneGetsTheSharpCopies)
{
    const QDir folder(QString::fromUtf8(DRANKBARONEN_GAME_DIR));
    struct Case {
        QString file;
        QSize size;
    };
    const Case cases[] = {
        {folder.filePath(QStringLiteral("bilder/bank01.gif")), {137, 225}},
        {folder.filePath(QStringLiteral("logos/003/003.jpg")), {163, 230}},
        {QStringLiteral(":/assets/menu_background.jpg"), {800, 600}},
        {QStringLiteral(":/assets/game_background.png"), {800, 600}},
        {QStringLiteral(":/assets/spela_vidare_disabled.png"), {109, 53}},
        {QStringLiteral(":/assets/customer.png"), {100, 152}},
        {QStringLiteral(":/assets/window_icon.png"), {48, 48}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        const QPixmap plain = ui::pictureFor(c.file, 1.0);
        EXPECT_EQ(plain.size(), c.size);
        EXPECT_EQ(plain.devicePixelRatio(), 1.0);
        const QPixmap sharp = ui::pictureFor(c.file, 2.0);
        EXPECT_EQ(sharp.size(), c.size * 2);
        EXPECT_EQ(sharp.devicePixelRatio(), 2.0);
        EXPECT_EQ(sharp.deviceIndependentSize().toSize(), c.size);
    }
    // A picture without a sharp copy is shown as it is.
    QTemporaryDir scratch;
    const QString lone = scratch.filePath(QStringLiteral("ensam.jpg"));
    ASSERT_TRUE(QImage(10, 10, QImage::Format_RGB32).save(lone, "jpeg"));
    EXPECT_EQ(ui::pictureFor(lone, 2.0).size(), QSize(10, 10));
    EXPECT_EQ(ui::pictureFor(lone, 2.0).devicePixelRatio(), 1.0);
}
