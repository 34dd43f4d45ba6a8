/*
 * Draws a study as an SVG picture with two plots side by side, one curve for each of the two
 * cohorts. chart writes the frame and the legend; draw adds a plot in a group shifted to its
 * place, so its coordinates start at the plot's own corner. SVG has y running downward, so heights
 * are turned over on the way.
 */
#include <fmt/format.h>

#include <cmath>

#include "pacing/report.h"

namespace wren {
namespace {

constexpr int PlotWidth = 380;
constexpr int PlotHeight = 260;
constexpr const char* Gold = "#E2BC6B";
constexpr const char* Jade = "#4FC3A8";

// The function and the label format let one draw serve both a linear and a logarithmic scale.
struct Plot {
    const char* title;
    int left;
    double (*height)(const Standing&);
    // The height between two grid lines, and the format of their labels.
    int gridStep;
    const char* gridLabel;
};

// The second plot's heights are powers of ten, so a step of 3 is a factor of 1000 and the label
// 1e6 means a million. The rate must be above 0 for its logarithm to be finite.
constexpr Plot Plots[] = {
    {"Level", 60, [](const Standing& standing) { return standing.level; }, 500, "{}"},
    {"Coins a second", 520, [](const Standing& standing) { return std::log10(standing.coinsASecond); }, 3, "1e{}"}};

// The text goes into the markup as it is, so it must not contain characters such as < or &.
std::string label(double x, double y, std::string_view anchor, std::string_view text, const char* colour = "#A9B4BE") {
    return fmt::format(R"(<text x="{:.0f}" y="{:.0f}" text-anchor="{}" fill="{}">{}</text>)"
                       "\n",
                       x, y, anchor, colour, text);
}

std::string draw(const Plot& plot, const Study& study) {
    // The scale comes from the reference's last day, rounded up to a grid line: a level of 1730
    // with steps of 500 gives 2000. A higher value elsewhere would leave the plot at the top.
    const double top = plot.gridStep * std::ceil(plot.height(study.reference.at(DaysPlayed * Day)) / plot.gridStep);
    // The leading 1.0 makes the division one of doubles; with integers the points would snap to
    // whole units.
    const auto x = [](int day) { return 1.0 * day * PlotWidth / DaysPlayed; };
    // Height 0 lies at 260, the bottom, and the top height at 0.
    const auto y = [&](double height) { return PlotHeight * (1 - height / top); };

    std::string svg =
        fmt::format("<g transform=\"translate({} 50)\">\n", plot.left) + label(0, -20, "start", plot.title, "#F2EBDA");
    for (int height = 0; height <= top; height += plot.gridStep)
        svg += fmt::format("<path d=\"M0 {:.0f}h{}\" stroke=\"#2C3C4E\"/>\n", y(height), PlotWidth) +
               label(-8, y(height) + 5, "end", fmt::format(fmt::runtime(plot.gridLabel), height));
    for (int day = 0; day <= DaysPlayed; day += 30)
        svg += label(x(day), PlotHeight + 22, "middle", fmt::format("day {}", day));
    // The reference is drawn last and so lies over the other curve where they meet.
    for (const auto& [cohort, colour] : {std::pair{&study.withoutAdverts, Jade}, {&study.reference, Gold}}) {
        std::string points;
        for (int day = 0; day <= DaysPlayed; ++day)
            points += fmt::format("{:.1f},{:.1f} ", x(day), y(plot.height(cohort->at(day * Day))));
        svg += fmt::format(R"(<polyline points="{}" fill="none" stroke="{}" stroke-width="2.5"/>)"
                           "\n",
                           points, colour);
    }
    return svg + "</g>\n";
}

}  // namespace

std::string chart(const Study& study) {
    std::string svg =
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="940" height="385" font-family="sans-serif" font-size="14">
<rect width="940" height="385" rx="8" fill="#121B26"/>
)";
    for (const Plot& plot : Plots) svg += draw(plot, study);
    // The two legends meet around 470, the middle of the picture: one ends at 455 and the other
    // starts at 485. Each has the colour of its curve.
    return svg + label(455, 366, "end", "— five adverts a visit", Gold) +
           label(485, 366, "start", "— no adverts", Jade) + "</svg>\n";
}

}  // namespace wren
