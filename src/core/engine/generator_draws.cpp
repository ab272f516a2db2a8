// The draws of the problem generator: the columns of a problem, the answer
// squares and the formula choices (see generator.h).
#include "engine/generator.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/catalogue.h"

namespace duo {

namespace generator {

namespace {

// One column's range of values: Int(k * R) + m; k = 0 is the fixed 0 of
// column 4, which takes no draw.
struct Range {
    int k, m;
};

constexpr std::array<Range, 8> normal_ranges = {{{6, -9}, {6, -9}, {3, -3}, {0, 0}, {4, 1}, {4, 1}, {5, 5}, {5, 5}}};
constexpr std::array<Range, 8> small_ranges = {{{3, -5}, {3, -5}, {2, -2}, {0, 0}, {2, 1}, {2, 1}, {3, 3}, {3, 3}}};

int draw_in(Platform& platform, Range r) { return r.k == 0 ? r.m : draw(platform, r.k, r.m); }

void redraw_small(Platform& platform, std::array<int, 8>& values) {
    for (int i = 0; i < 8; ++i) values[i] = draw_in(platform, small_ranges[i]);
}

// The y values in a random order: positions are drawn until every one is
// taken. A random source that keeps repeating itself cannot stall the
// click: after 1000 draws the untaken values follow in their own order.
void shuffle(Platform& platform, std::array<int, 8>& values) {
    std::array<bool, 8> taken{};
    std::array<int, 8> shuffled{};
    int n = 0;
    for (int d = 0; d < 1000 && n < 8; ++d) {
        const int pos = draw(platform, 8, 0);
        if (!taken[pos]) {
            taken[pos] = true;
            shuffled[n++] = values[pos];
        }
    }
    for (int pos = 0; n < 8; ++pos)
        if (!taken[pos]) shuffled[n++] = values[pos];
    values = shuffled;
}

}  // namespace

int draw(Platform& platform, int k, int m) {
    const int i = static_cast<int>(std::floor(k * platform.random()));
    return std::clamp(i, 0, k - 1) + m;
}

Columns draw_columns(Platform& platform, int family, bool& cube_on_x) {
    Columns c;
    for (int i = 0; i < 8; ++i) {
        c.x[i] = draw_in(platform, normal_ranges[i]);
        c.y[i] = draw_in(platform, normal_ranges[i]);
    }
    if (family >= 13 && family <= 16) {
        cube_on_x = draw(platform, 2, 1) != 2;
        redraw_small(platform, cube_on_x ? c.x : c.y);
    }
    if (family == 20 || family == 21) {
        redraw_small(platform, c.x);
        redraw_small(platform, c.y);
    }
    shuffle(platform, c.y);

    // Columns by x ascending; two columns with the same x by y.
    std::array<std::pair<int, int>, 8> columns;
    for (int i = 0; i < 8; ++i) columns[i] = {c.x[i], c.y[i]};
    std::sort(columns.begin(), columns.end());
    for (int i = 0; i < 8; ++i) std::tie(c.x[i], c.y[i]) = columns[i];
    for (int i = 0; i + 1 < 8; ++i)
        if (c.x[i] == c.x[i + 1] && c.y[i] == c.y[i + 1]) c.y[i + 1] += 1;
    return c;
}

std::array<int, 5> build_answer_choices(Platform& platform, int correct_answer, int z_range) {
    const int position = draw(platform, 5, 1);
    std::array<int, 5> choices{};
    for (int m = 1; m <= 5; ++m) {
        const int offset = m - position;
        // A fifth of the spread per place: offsets are multiples of 0.2, so
        // none lies halfway between two whole numbers.
        const long step = z_range > 5 ? std::lround(z_range * offset / 5.0) : offset;
        choices[m - 1] = correct_answer + static_cast<int>(step);
    }
    return choices;
}

std::array<int, 5> insert_decoy_choice(Platform& platform, int correct_answer, int decoy_value) {
    int position = draw(platform, 5, 1);
    // Leave room for the decoy on its side of the answer.
    if (decoy_value < correct_answer && position == 1) position = 2;
    if (decoy_value >= correct_answer && position == 5) position = 4;
    std::array<int, 6> ch{};  // 1..5
    for (int m = 1; m <= 5; ++m) ch[m] = correct_answer + 2 * (m - position);
    if (decoy_value < ch[1]) ch[1] = decoy_value;
    if (decoy_value > ch[5]) ch[5] = decoy_value;
    for (int m = 1; m <= 4; ++m)
        if (m != position && ch[m] < decoy_value && decoy_value < ch[m + 1]) ch[m] = decoy_value;
    return {ch[1], ch[2], ch[3], ch[4], ch[5]};
}

std::array<int, 5> formula_choices(Platform& platform, int formula_number, int last_formula) {
    last_formula = std::clamp(last_formula, 1, catalogue::formula_count);
    std::array<bool, catalogue::formula_count + 1> chosen{};
    chosen[formula_number] = true;
    int wrong = 0;
    for (int d = 0; d < 1000 && wrong < 4; ++d) {
        const int n = draw(platform, last_formula, 1);
        if (!chosen[n]) {
            chosen[n] = true;
            ++wrong;
        }
    }
    // Only a random source that keeps repeating itself gets here.
    for (int n = 1; n <= last_formula && wrong < 4; ++n)
        if (!chosen[n]) {
            chosen[n] = true;
            ++wrong;
        }
    std::array<int, 5> choices{};
    int k = 0;
    for (int n = 1; n <= catalogue::formula_count && k < 5; ++n)
        if (chosen[n]) choices[k++] = n;
    return choices;
}

}  // namespace generator

}  // namespace duo
