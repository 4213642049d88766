// The game for every eye: the worth chart's lines differ by their dash and
// are named, in colours that stand out from the paper for every common kind
// of colour vision; the focus frame and the days left stay readable in the
// light, the dark and the high-contrast desktop themes.
#include "support/controls.h"
#include "support/harness.h"
#include "ui/kit/focus_ring.h"
#include "ui/kit/form.h"
#include "ui/kit/worth_chart.h"
#include "ui/language.h"

#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QPushButton>
#include <QStyle>
#include <array>
#include <cmath>
#include <set>

using namespace screen;

namespace {

using ui::WorthChart;
using Kind = WorthChart::LineKind;

// ---- Colour vision --------------------------------------------------------

// How a colour looks to an eye without one kind of cone (protanopia,
// deuteranopia, tritanopia: the common kinds of colour blindness at their
// strongest), by the simulation of Machado, Oliveira and Fernandes (2009),
// which works on linear light.
using Matrix = std::array<std::array<double, 3>, 3>;
struct Vision {
    const char* name;
    Matrix matrix;
};
const Vision kVisions[] = {
    {"normal", {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
    {"protanopia", {{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}}},
    {"deuteranopia", {{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}}},
    {"tritanopia", {{{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}}},
};

QColor seenBy(const Vision& vision, const QColor& colour)
{
    const auto linear = [](double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); };
    const auto gamma = [](double c) {
        c = std::clamp(c, 0.0, 1.0);
        return c <= 0.0031308 ? c * 12.92 : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
    };
    const std::array<double, 3> in{linear(colour.redF()), linear(colour.greenF()), linear(colour.blueF())};
    std::array<double, 3> out{};
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) out[row] += vision.matrix[row][column] * in[column];
    return QColor::fromRgbF(float(gamma(out[0])), float(gamma(out[1])), float(gamma(out[2])));
}

TEST(Legibility, ContrastIsReckonedAsForReadableText)
{
    EXPECT_NEAR(ui::contrast(Qt::black, Qt::white), 21.0, 1e-9);
    EXPECT_NEAR(ui::contrast(QColor(0x76, 0x76, 0x76), Qt::white), 4.54, 0.01);
    EXPECT_NEAR(ui::contrast(Qt::red, Qt::red), 1.0, 1e-9);
    // Pushed away from the background as little as it takes, never past it.
    const QColor blue(0x30, 0x8c, 0xc6);
    EXPECT_EQ(ui::standingOut(blue, Qt::black, 4.5).rgb(), blue.rgb());
    const QColor darker = ui::standingOut(blue, Qt::white, 7.0);
    EXPECT_GE(ui::contrast(darker, Qt::white), 7.0);
    EXPECT_LT(ui::contrast(darker, Qt::white), 8.0);
    EXPECT_GE(ui::contrast(ui::standingOut(QColor(0xc0, 0x10, 0x10), QColor(0x20, 0x20, 0x20), 7.0),
                           QColor(0x20, 0x20, 0x20)),
              7.0);
    // Nothing reaches 19:1 on mid grey: the better of black and white.
    EXPECT_EQ(ui::standingOut(blue, QColor(0x77, 0x77, 0x77), 19.0).rgb(), QColor(Qt::black).rgb());
    EXPECT_EQ(ui::standingOut(blue, QColor(0x70, 0x70, 0x70), 19.0).rgb(), QColor(Qt::white).rgb());
}

// ---- The worth chart ------------------------------------------------------

TEST(Legibility, TheChartsLinesDifferByDashAndStandOutForEveryColourVision)
{
    const Kind kinds[] = {Kind::Worth, Kind::Year, Kind::Top, Kind::Floor, Kind::Zero};
    std::set<Qt::PenStyle> dashes;
    for (Kind kind : kinds) {
        const WorthChart::Line line = WorthChart::line(kind);
        SCOPED_TRACE(int(kind));
        EXPECT_TRUE(dashes.insert(line.dash).second) << "two kinds of line share a dash";
        for (const Vision& vision : kVisions)
            EXPECT_GE(ui::contrast(seenBy(vision, line.colour), seenBy(vision, WorthChart::paper())), 3.0)
                << vision.name;
    }
    // The legend names the worth and the years, in the language shown.
    EXPECT_EQ(WorthChart::line(Kind::Worth).label, QStringLiteral("Förmögenhet"));
    EXPECT_FALSE(WorthChart::line(Kind::Year).label.isEmpty());
    ui::installLanguage(QStringLiteral("en"));
    EXPECT_EQ(WorthChart::line(Kind::Worth).label, QStringLiteral("Worth"));
    EXPECT_EQ(WorthChart::line(Kind::Year).label, QStringLiteral("New year"));
    ui::installLanguage(QStringLiteral("sv"));
}

// The chart as drawn: the legend at its head shows a piece of the worth's
// line, and the worth's line runs below it, in a chart of two years.
TEST(Legibility, TheChartDrawsItsLegendAboveTheLines)
{
    WorthChart chart(nullptr);
    chart.resize(640, 160);
    std::vector<std::int64_t> worth;
    for (int day = 0; day < 500; ++day) worth.push_back(7000 + day * 40);
    chart.setDays(worth, 135, 2001);
    QImage picture(chart.size(), QImage::Format_RGB32);
    chart.render(&picture);
    const QColor blue = WorthChart::line(Kind::Worth).colour;
    const auto worthPixels = [&](int top, int bottom) {
        int found = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = 0; x < picture.width(); ++x) {
                const QColor pixel = picture.pixelColor(x, y);
                found += std::abs(pixel.red() - blue.red()) + std::abs(pixel.green() - blue.green()) +
                             std::abs(pixel.blue() - blue.blue()) < 40;
            }
        return found;
    };
    const int head = QFontMetrics(chart.font()).height();
    EXPECT_GT(worthPixels(0, head), 10);                        // the legend's piece
    EXPECT_GT(worthPixels(head + 8, picture.height()), 300);    // the line over 500 days
}

// ---- The desktop's themes -------------------------------------------------

QPalette themed(QColor window, QColor text, QColor button, QColor base, QColor highlight, QColor highlighted)
{
    QPalette palette(button, window);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Window, window);
        palette.setColor(group, QPalette::WindowText, text);
        palette.setColor(group, QPalette::Button, button);
        palette.setColor(group, QPalette::ButtonText, text);
        palette.setColor(group, QPalette::Base, base);
        palette.setColor(group, QPalette::Text, text);
        palette.setColor(group, QPalette::Highlight, highlight);
        palette.setColor(group, QPalette::HighlightedText, highlighted);
    }
    return palette;
}

struct Theme {
    const char* name;
    QPalette palette;
};

std::vector<Theme> themes()
{
    return {
        {"light", QApplication::style()->standardPalette()},
        {"dark", themed(QColor(0x2d, 0x2d, 0x2d), QColor(0xf0, 0xf0, 0xf0), QColor(0x3c, 0x3c, 0x3c),
                        QColor(0x1e, 0x1e, 0x1e), QColor(0x3d, 0x7b, 0xd9), Qt::white)},
        {"dark, pale selection", themed(QColor(0x20, 0x20, 0x20), QColor(0xe0, 0xe0, 0xe0), QColor(0x30, 0x30, 0x30),
                                        QColor(0x10, 0x10, 0x10), QColor(0xa0, 0xc8, 0xff), Qt::black)},
        {"high contrast, black", themed(Qt::black, Qt::white, Qt::black, Qt::black, QColor(0x1a, 0xeb, 0xff), Qt::black)},
        {"high contrast, white", themed(Qt::white, Qt::black, Qt::white, Qt::white, QColor(0x37, 0x00, 0x6e), Qt::white)},
    };
}

// The most a pixel of the row from `from` to `to` (exclusive) stands out
// from a colour.
double standsOut(const QImage& picture, int y, int from, int to, const QColor& against)
{
    double most = 1;
    for (int x = from; x < to; ++x) most = std::max(most, ui::contrast(picture.pixelColor(x, y), against));
    return most;
}

class ThemedForm : public GameTest {
protected:
    void TearDown() override
    {
        QApplication::setPalette(QApplication::style()->standardPalette());
        GameTest::TearDown();
    }
};

// The frame round the focused button stands out from what lies outside it
// and from the button inside it, on a form of the theme's own colour and on
// forms with a light or a dark picture behind, as the game's have.
TEST_F(ThemedForm, TheFocusFrameShowsInEveryTheme)
{
    ui::drawFocusRings();
    for (const QColor& picture : {QColor(), QColor(0xd6, 0xd3, 0xcc), QColor(0x20, 0x18, 0x30)}) {
        ui::Form form("Probe", QStringLiteral("Probe"), 4500, 3000, ui::TitleBar::None);
        if (picture.isValid()) {
            QPixmap background(form.size());
            background.fill(picture);
            form.setBackground(background);
        }
        auto* button = new QPushButton(QStringLiteral("Nytt spel"), &form);
        button->setGeometry(60, 60, 150, 40);
        form.show();
        form.activateWindow();
        processEvents();
        button->setFocus(Qt::TabFocusReason);
        processEvents();
        QWidget* ring = form.findChild<QWidget*>(QStringLiteral("FocusRing"));
        ASSERT_NE(ring, nullptr);
        ASSERT_TRUE(ring->isVisible());
        for (const Theme& theme : themes()) {
            SCOPED_TRACE(std::string(theme.name) + (picture.isValid() ? " on " + picture.name().toStdString() : ""));
            QApplication::setPalette(theme.palette);
            processEvents();
            const QImage shot = form.grab().toImage();
            const int y = button->geometry().center().y();
            const QColor outside = shot.pixelColor(ring->geometry().left() - 3, y);
            const QColor inside = shot.pixelColor(button->geometry().left() + 4, y);
            const int from = ring->geometry().left();
            const int to = button->geometry().left();
            EXPECT_GE(standsOut(shot, y, from, to, outside), 3.0);
            EXPECT_GE(standsOut(shot, y, from, to, inside), 3.0);
        }
        form.hide();
    }
}

// The days left, on the game screen's picture: readable in every theme, in
// the first days and in the last, and after the theme changes while the
// game is on.
TEST_F(ThemedForm, TheDaysLeftReadInEveryTheme)
{
    startNewGame();
    defaultDraw = 0.5;
    auto* line = control<QLabel>(kGameScreen, kDaysLeft);
    ASSERT_NE(line, nullptr);
    // The line as the game screen shows it, over the screen's picture.
    const auto textStandsOut = [line] {
        const QImage shot = line->window()->grab(line->geometry()).toImage();
        const QColor ground = shot.pixelColor(1, 1);
        double most = 1;
        for (int y = 0; y < shot.height(); ++y) most = std::max(most, standsOut(shot, y, 0, shot.width(), ground));
        return most;
    };
    for (bool last : {false, true}) {
        if (last) {
            currentGame().gameYears = 1;
            currentGame().year = 2000;
            currentGame().day = 340;
            click(kGameScreen, kNextDay);
            ASSERT_TRUE(line->text().startsWith(QStringLiteral("! "))) << line->text().toStdString();
        }
        for (const Theme& theme : themes()) {
            SCOPED_TRACE(std::string(theme.name) + (last ? ", the last days" : ""));
            QApplication::setPalette(theme.palette);
            processEvents();
            EXPECT_GE(textStandsOut(), 4.5);
        }
    }
}

}  // namespace
